#pragma once

#include <functional>

#include "view/ui/AbstractPopup.h"

namespace velku {

// The free-experience notice: the offer wall for experience, whose balance is spent as experience
// when the wall closes, and the way to the booster store. It acts when a touch begins.
class EventExpPopup : public AbstractPopup {
 public:
  static constexpr const char* LAYOUT = "expNotice_config.json";
  static constexpr const char* WALL_TITLE = "경험치 충전소";
  static constexpr const char* FOLLOW_UP = "추가로 다른 무료 경험치 충전소를 이용하시겠습니까?";

  explicit EventExpPopup(std::function<void()> onLeave = {});

  // What the wall's close does: the free-experience chain for a positive balance, then always the
  // question about the second wall.
  static void onWallClosed();

 protected:
  void onClick(UICompEvent& event) override;

 private:
  static void askForTheSecondWall();
};

}  // namespace velku
