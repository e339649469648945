/*
 * Forwards initialisation and sign-in to the backend, a recording one until setBackend() installs
 * another, and turns its callbacks into plain events sent from this object.
 */
#include "platform/native/GameServices.h"

#include "platform/native/RecordingGameServices.h"

namespace platform {

GameServices::GameServices() : backend_(std::make_unique<RecordingGameServicesBackend>()) {}

void GameServices::initializeService(const GameServiceDescription& description) {
  backend_->initializeService(description, [this] { dispatchEventWith(INITIALIZED); });
}

void GameServices::signIn() {
  backend_->signIn([this](bool signedIn) { dispatchEventWith(signedIn ? SIGN_IN_SUCCESS : SIGN_IN_FAIL); });
}

}  // namespace platform
