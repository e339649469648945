#pragma once

#include "view/ui/heartbox/HeartBoxButton.h"
#include "view/ui/hud/HudPart.h"

namespace velku {

// The right-top bar: the player's hearts, gold and cash and the experience booster's time left;
// its boxes open the free-charge screen, the booster shop and the heart feed.
class MainRightTopUI : public HudPart {
 public:
  static constexpr const char* LAYOUT = "main_righttop_config.json";

  MainRightTopUI();

  void update(const std::any& param = {}) override;
  void hasChanged() { update(); }
  bool isFeedRunning() const { return heartBox_.isRunning(); }

 private:
  void onTap(const std::string& id) override;

  HeartBoxButton heartBox_;
};

}  // namespace velku
