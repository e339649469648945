/*
 * Signs the player in through the platform's game services, driven by events. execute() requests
 * the service and returns; the INITIALIZED event leads to onInitialized(), which takes a player
 * already signed in or calls signIn() and waits for success or failure. Each ending runs through
 * finishBatch(), which drops the listeners, because they capture this task as a raw pointer.
 */
#include "batch/startup/InitializeGooglePlayTask.h"

#include "data/UserDataManager.h"
#include "platform/core/Logger.h"
#include "platform/native/GameServices.h"
#include "service/FyberManager.h"
#include "service/GoogleServiceContext.h"
#include "tnk/TnkADManager.h"

namespace velku {

using platform::GameServiceKind;
using platform::GameServices;

void InitializeGooglePlayTask::execute() {
  GameServices& services = GameServices::getInstance();
  if (!services.isSupported()) return onSignInFailed();
  // Added before initializeService(), so that an event sent during that call is not missed.
  initializedListener_ = services.addEventListener(GameServices::INITIALIZED, [this](platform::Event&) { onInitialized(); });
  if (services.isServiceSupported(GameServiceKind::GooglePlayGames)) {
    const std::string clientId = GoogleServiceContext::googlePlayClientID_DEBUG();
    // Without a client id no service is initialized and no event would follow, so the step has to
    // end here itself.
    if (clientId.empty()) {
      platform::logInfo("game_services", "no sign-in: no client id is set");
      return onSignInFailed();
    }
    services.initializeService({GameServiceKind::GooglePlayGames, clientId, true});
  } else if (services.isServiceSupported(GameServiceKind::GameCenter)) {
    services.initializeService({GameServiceKind::GameCenter, "", false});
  } else {
    onSignInFailed();
  }
}

void InitializeGooglePlayTask::onInitialized() {
  GameServices& services = GameServices::getInstance();
  // Removed at the first event, so that a repeated INITIALIZED cannot start a second sign-in.
  services.removeEventListener(initializedListener_);
  if (services.isSignedIn()) return onSignedIn();
  signIn();
}

void InitializeGooglePlayTask::signIn() {
  GameServices& services = GameServices::getInstance();
  if (services.isSignedIn()) return;
  successListener_ = services.addEventListener(GameServices::SIGN_IN_SUCCESS, [this](platform::Event&) { onSignedIn(); });
  failListener_ = services.addEventListener(GameServices::SIGN_IN_FAIL, [this](platform::Event&) { onSignInFailed(); });
  services.signIn();
}

void InitializeGooglePlayTask::onSignedIn() {
  // Without a player object the user ids keep their earlier values, yet the step still finishes.
  if (auto player = GameServices::getInstance().player()) setUser(player->id);
  finishBatch();
}

void InitializeGooglePlayTask::onSignInFailed() {
  setUser(FAILED_SIGN_IN_UID);
  finishBatch();
}

void InitializeGooglePlayTask::setUser(const std::string& id) {
  UserDataManager::getInstance().user()->setUid(id);
  TnkADManager::getInstance().setUserName(id);
  FyberManager::getInstance().setUserId(id);
}

void InitializeGooglePlayTask::finishBatch() {
  GameServices& services = GameServices::getInstance();
  // Some ids may be 0, as on an unsupported platform where no listener was added, or already
  // removed by onInitialized(). The listeners go before the base class ends the step, so no later
  // sign-in event reaches it.
  for (platform::ListenerId id : {initializedListener_, successListener_, failListener_}) services.removeEventListener(id);
  AbstractBatchTask::finishBatch();
}

}  // namespace velku
