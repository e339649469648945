#pragma once

#include <string>

#include "batch/AbstractBatchTask.h"
#include "platform/events/EventDispatcher.h"

namespace velku {

// Start-up: signs in to the game services. The signed-in player's id becomes the user id and the
// offer walls' user; when the sign-in fails, or no game service is there, both become "test".
// Finishes once the outcome is known.
class InitializeGooglePlayTask : public AbstractBatchTask {
 public:
  static inline const std::string FAILED_SIGN_IN_UID = "test";

  void execute() override;
  // Starts a sign-in unless the player is signed in already.
  void signIn();

 protected:
  void finishBatch() override;

 private:
  void onInitialized();
  void onSignedIn();
  void onSignInFailed();
  static void setUser(const std::string& id);

  platform::ListenerId initializedListener_ = 0;
  platform::ListenerId successListener_ = 0;
  platform::ListenerId failListener_ = 0;
};

}  // namespace velku
