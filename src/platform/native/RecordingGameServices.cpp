/*
 * Signs in as the player id found in PLAYER_SETTING, read anew at each attempt; an empty id fails,
 * and player() then returns nothing.
 */
#include "platform/native/RecordingGameServices.h"

#include "platform/core/Settings.h"

namespace platform {

void RecordingGameServicesBackend::signIn(std::function<void(bool)> done) {
  playerId_ = Settings::getInstance().get(PLAYER_SETTING);
  signedIn_ = !playerId_.empty();
  done(signedIn_);
}

std::optional<GameServicesPlayer> RecordingGameServicesBackend::player() const {
  if (!signedIn_) return std::nullopt;
  return GameServicesPlayer{playerId_, playerId_, playerId_};
}

}  // namespace platform
