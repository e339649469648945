#pragma once

#include "view/ui/hud/HudPart.h"

namespace velku {

// The right-top bar: the player's hearts, gold and cash and the experience booster's time left;
// its boxes open the free-charge screen, the booster shop and the heart feed.
class MainRightTopUI : public HudPart {
 public:
  static constexpr const char* LAYOUT = "main_righttop_config.json";
  static constexpr const char* FEED_COOLDOWN_TEXT = "#UI_TEXT_000135";

  MainRightTopUI();

  void update(const std::any& param = {}) override;
  void hasChanged() { update(); }
  bool isFeedRunning() const { return feedRunning_; }

 private:
  void onTap(const std::string& id) override;
  void startHeartFeed();

  bool feedRunning_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velku
