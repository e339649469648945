#pragma once

#include <string>
#include <vector>

#include "platform/native/GameServices.h"

namespace platform {

// Game services on this machine: the sign-in succeeds only for the player that the setting
// "game_services_player" names (tests), otherwise it fails as on a device without the service.
// Achievements are kept in the order they were unlocked.
class RecordingGameServicesBackend : public NullGameServicesBackend {
 public:
  static constexpr const char* PLAYER_SETTING = "game_services_player";

  bool isSignedIn() const override { return signedIn_; }
  void signIn(std::function<void(bool)> done) override;
  std::optional<GameServicesPlayer> player() const override;
  void initializeExtension() override { extensionStarted_ = true; }
  bool supportsAchievements() const override { return true; }
  void unlockAchievement(const std::string& id) override { unlocked_.push_back(id); }

  bool extensionStarted() const { return extensionStarted_; }
  const std::vector<std::string>& unlocked() const { return unlocked_; }

 private:
  std::string playerId_;
  bool signedIn_ = false;
  bool extensionStarted_ = false;
  std::vector<std::string> unlocked_;
};

}  // namespace platform
