/*
 * Starts the platform services one after another through small steps that share no data. Each step
 * makes its calls and finishes in the same run, so an answer that comes later, such as a
 * permission decision, does not hold up the batch. A service that is unsupported or not configured
 * is passed over.
 */
#include "batch/startup/InitANEMacro.h"

#include "ad/ADMobManager.h"
#include "platform/core/Logger.h"
#include "platform/native/GameServices.h"
#include "platform/native/Permissions.h"
#include "service/FyberManager.h"
#include "service/GoogleServiceContext.h"
#include "service/LocalNotificationManager.h"
#include "tnk/TnkADManager.h"

namespace velku {

namespace {

// The network state is the one permission the game uses; it needs no prompt.
constexpr const char* NETWORK_STATE = "android.permission.ACCESS_NETWORK_STATE";

}  // namespace

InitANEMacro::InitANEMacro() {
  addBatchProcess(std::make_shared<InitGoogleServieTask>());
  addBatchProcess(std::make_shared<InitGooglePermissionServieTask>());
  addBatchProcess(std::make_shared<InitLocalNotification>());
  addBatchProcess(std::make_shared<InitADMobTask>());
  addBatchProcess(std::make_shared<InitIgaworksTask>());
  addBatchProcess(std::make_shared<InitFyberTask>());
  addBatchProcess(std::make_shared<InitTNKTask>());
  addBatchProcess(std::make_shared<InitTapJoyTask>());
  // By this second run the player may have answered; the request is repeated only if the
  // permission is still not granted.
  addBatchProcess(std::make_shared<InitGooglePermissionServieTask>());
}

void InitGoogleServieTask::execute() {
  platform::GameServices& services = platform::GameServices::getInstance();
  if (services.isSupported()) {
    // Without a client id the extension stays off and a log line says so. The step finishes in
    // either case.
    if (GoogleServiceContext::googlePlayClientID().empty()) {
      platform::logInfo("game_services", "extension not started: no client id is set");
    } else {
      services.initializeExtension();
    }
  }
  finishBatch();
}

void InitGooglePermissionServieTask::execute() {
  using platform::PermissionStatus;
  platform::Permissions& permissions = platform::PermissionService::getInstance().backend();
  permissions.initialize();
  if (permissions.isSupported()) {
    permissions.declare({NETWORK_STATE});
    // The listener ignores the answer, as nothing here depends on it.
    permissions.addChangeListener([](PermissionStatus) {});
    if (permissions.status() != PermissionStatus::Authorised) permissions.request();
  }
  finishBatch();
}

void InitLocalNotification::execute() {
  LocalNotificationManager::getInstance().startApplication();
  finishBatch();
}

void InitADMobTask::execute() {
  ADMobManager& admob = ADMobManager::getInstance();
  admob.startApplication();
  admob.preloadInterstitialAd();
  finishBatch();
}

void InitFyberTask::execute() {
  // Called just to construct the singleton; the returned reference is not needed.
  FyberManager::getInstance();
  finishBatch();
}

void InitTNKTask::execute() {
  TnkADManager& tnk = TnkADManager::getInstance();
  // The extension is started before the balance, the shortcut and the advert are asked of it.
  tnk.startApplication();
  tnk.getCurrencyBalance();
  tnk.addShortCut();
  tnk.prepareInterstitialAd(TnkADManager::ENDING_AD);
  finishBatch();
}

}  // namespace velku
