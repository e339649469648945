/*
 * Fills two step queues, one for buying a costume and one for the closing of the character room.
 * The constructors run nothing: the steps go in queue order once the batch is started, each
 * waiting until the one before has finished.
 */
#include "batch/costume/CostumeBatches.h"

#include "batch/error/HandleErrorTask.h"
#include "batch/item/ItemLedgerSteps.h"
#include "batch/item/ServerPageSteps.h"
#include "batch/levelup/LevelUpBatch.h"
#include "batch/splash/SplashSteps.h"
#include "batch/ui/UpdateHudUITasks.h"
#include "data/UserDataManager.h"
#include "data/vo/UserVO.h"

namespace velku {

namespace {

// Gives 0 while there is no user, so a batch can be built before one is loaded.
int playerLevel() {
  const UserPtr& user = UserDataManager::getInstance().user();
  return user ? user->level() : 0;
}

}  // namespace

PurchaseCostumeBatch::PurchaseCostumeBatch() {
  addBatchProcess(std::make_shared<ShowPageLoadingSplashView>());
  addBatchProcess(std::make_shared<CallPurchaseItemPageTask>());
  addBatchProcess(std::make_shared<LoseItemTask>());
  addBatchProcess(std::make_shared<GetItemTask>());
  addBatchProcess(std::make_shared<UpdateRightTopUITask>());
  addBatchProcess(std::make_shared<HandleErrorTask>());
  addBatchProcess(std::make_shared<HidePageLoadingSplashView>());
}

WearCostumeBatch::WearCostumeBatch() {
  addBatchProcess(std::make_shared<ShowPageLoadingSplashView>());
  addBatchProcess(std::make_shared<UpdateCostumeTask>());
  // The level is read while the batch is built, so one gained before the batch starts is not seen
  // here.
  addBatchProcess(std::make_shared<CheckBreadUnlockTask>(playerLevel()));
  addBatchProcess(std::make_shared<HandleErrorTask>());
  addBatchProcess(std::make_shared<HidePageLoadingSplashView>());
  addBatchProcess(std::make_shared<UpdateLeftTopUITask>());
}

}  // namespace velku
