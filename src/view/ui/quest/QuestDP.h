#pragma once

#include <memory>

#include "data/vo/QuestVO.h"
#include "platform/anim/Juggler.h"
#include "view/ui/AbstractDP.h"
#include "view/ui/TouchPath.h"
#include "view/ui/quest/HeldPicture.h"

namespace platform {
class Tween;
}

namespace velku {

class QuestPopup;

// A quest's icon in the HUD's quest column. It shows one mark at a time, complete before new
// before progressed, each wobbling for MARK_SECONDS before its flag is cleared. A tap receives a
// triggered quest or opens the detail of a received or complete one.
class QuestDP : public AbstractDP {
 public:
  static constexpr const char* LAYOUT = "quest_dp_config.json";
  static constexpr double MARK_SECONDS = 9;
  static constexpr double WOBBLE_SECONDS = 0.7;
  static constexpr float WOBBLE_DISTANCE = 10;

  explicit QuestDP(QuestPtr quest);

  void update(const std::any& param = {}) override;
  // The icon never shows a tutorial marker.
  void checkIndication() override {}

  const QuestPtr& quest() const { return quest_; }
  // The id of the mark on show ("" for none).
  const std::string& shownMark() const { return shownMark_; }
  void tap();

 protected:
  void onTouch(platform::TouchEvent& event) override;
  void onClick(UICompEvent&) override {}
  void onDispose() override;

 private:
  void animateMark(const std::string& id);
  void stopMark();
  void endMark();
  void openDetail();

  QuestPtr quest_;
  HeldPicture icon_;
  std::shared_ptr<QuestPopup> popup_;
  TouchPath path_;
  std::string shownMark_;
  float markX_ = 0;
  std::shared_ptr<platform::Tween> wobble_;
  platform::JugglerId markEnd_ = 0;
  // Lets a mark's timer or a closing detail find the icon gone.
  std::shared_ptr<QuestDP*> self_ = std::make_shared<QuestDP*>(this);
};

}  // namespace velku
