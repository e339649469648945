/*
 * Runs the two empty sign-out steps between showing and hiding the page-loading splash, then wipes
 * the local save module and sets "result" true before the base class handles completion.
 */
#include "batch/logout/LogoutSteps.h"

#include "batch/splash/SplashSteps.h"
#include "data/constants/BatchParameterType.h"
#include "data/storage/DataLinkageManager.h"

namespace velku {

KakaoLogoutBatch::KakaoLogoutBatch() {
  addBatchProcess(std::make_shared<ShowPageLoadingSplashView>());
  addBatchProcess(std::make_shared<KakaoLogoutTask>());
  addBatchProcess(std::make_shared<UserLogoutTask>());
  addBatchProcess(std::make_shared<HidePageLoadingSplashView>());
}

void KakaoLogoutBatch::batchAllComplete() {
  DataLinkageManager::getInstance().localModule().wipe();
  param()->set(BatchParameterType::RESULT, true);
  BatchProcessManager::batchAllComplete();
}

}  // namespace velku
