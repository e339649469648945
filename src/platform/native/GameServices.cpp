#include "platform/native/GameServices.h"

namespace platform {

void GameServices::initializeService(const GameServiceDescription& description) {
  backend_->initializeService(description, [this] { dispatchEventWith(INITIALIZED); });
}

void GameServices::signIn() {
  backend_->signIn([this](bool signedIn) { dispatchEventWith(signedIn ? SIGN_IN_SUCCESS : SIGN_IN_FAIL); });
}

}  // namespace platform
