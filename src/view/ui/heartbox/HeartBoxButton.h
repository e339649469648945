#pragma once

#include <memory>

namespace velku {

// What a heart-box button does when tapped (the HUD's, the shops', the character room's): while
// its own heart box runs, nothing; before the cooldown since "heart_feed" has passed, a toast;
// otherwise it starts InviteFriendFeedBatch through the HUD hooks.
class HeartBoxButton {
 public:
  static constexpr const char* COOLDOWN_TEXT = "#UI_TEXT_000135";

  // Serves HudHooks::startBatch("InviteFriendFeedBatch").
  static void install();

  void tap();
  bool isRunning() const { return running_; }

 private:
  bool running_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velku
