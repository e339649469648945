/*
 * Chains the rewards for touching a customer: the page steps come first, then the credit, the HUD,
 * the pop-outs and the error report. Unlike a shop chore it has no gauge, and it uses the
 * completion hook to queue a quest check.
 */
#include "batch/shop/CustomerTouchRewardBatch.h"

#include "batch/error/HandleErrorTask.h"
#include "batch/item/ItemLedgerSteps.h"
#include "batch/item/ServerPageSteps.h"
#include "batch/map/GaugeSteps.h"
#include "batch/ui/UpdateHudUITasks.h"
#include "data/QuestDataManager.h"

namespace velku {

CustomerTouchRewardBatch::CustomerTouchRewardBatch() {
  addBatchProcess(std::make_shared<CallGetCashPageTask>());
  addBatchProcess(std::make_shared<CallGetExpPageTask>());
  addBatchProcess(std::make_shared<CallGetGoldPageTask>());
  addBatchProcess(std::make_shared<CallGetHeartPageTask>());
  addBatchProcess(std::make_shared<CallGetMaterialPageTask>());
  // The credit follows all the page steps and precedes the HUD steps, so these show the new
  // amounts.
  addBatchProcess(std::make_shared<GetItemTask>());
  addBatchProcess(std::make_shared<UpdateRightTopUITask>());
  addBatchProcess(std::make_shared<UpdateLeftTopUITask>());
  addBatchProcess(std::make_shared<PopOutItemTask>());
  addBatchProcess(std::make_shared<DrawFadeEffectTask>());
  addBatchProcess(std::make_shared<HandleErrorTask>());
}

void CustomerTouchRewardBatch::batchAllComplete() { QuestDataManager::getInstance().pushQuestClearCheckToQueue(); }

}  // namespace velku
