/*
 * Runs a tapped shop chore from its gauge to its payout. The static start fills the parameters
 * that the steps read and launches the batch. The payout steps are a free function, so another
 * batch can append the same ending after its own page step.
 */
#include "batch/shop/BasicShopManagementBatch.h"

#include "batch/ItemLists.h"
#include "batch/error/HandleErrorTask.h"
#include "batch/item/ItemLedgerSteps.h"
#include "batch/map/GaugeSteps.h"
#include "batch/quest/QuestProgressSteps.h"
#include "batch/ui/UpdateHudUITasks.h"
#include "data/TextDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "view/gameobj/GameObject.h"

namespace velku {

void ShopManagementPostActionTask::execute() {
  // Success must be stated: an absent result counts as false here and skips the follow-up. The
  // step finishes either way, so the error report and the gauge's end still get their turn.
  if (batchParam()->getOr<bool>(BatchParameterType::RESULT, false) && onSuccess_) onSuccess_();
  finishBatch();
}

void addChorePayoutSteps(BatchProcessManager& batch, std::function<void()> onSuccess) {
  batch.addBatchProcess(std::make_shared<GetItemTask>());
  batch.addBatchProcess(std::make_shared<UpdateRightTopUITask>());
  batch.addBatchProcess(std::make_shared<UpdateExpUITask>());
  batch.addBatchProcess(std::make_shared<PopOutItemTask>());
  batch.addBatchProcess(std::make_shared<DrawFadeEffectTask>());
  batch.addBatchProcess(std::make_shared<ShopManagementPostActionTask>(std::move(onSuccess)));
  batch.addBatchProcess(std::make_shared<HandleErrorTask>());
  // Kept last because the batch ends with the gauge; a step added after it would run only once the
  // gauge is done.
  batch.addBatchProcess(std::make_shared<StopGaugeTask>());
}

BasicShopManagementBatch::BasicShopManagementBatch(std::function<void()> onSuccess, const std::string& questKey) {
  addBatchProcess(std::make_shared<StartGaugeTask>());
  addBatchProcess(std::make_shared<UpdateShopManageQuestStatusTask>(questKey));
  addBatchProcess(std::make_shared<CallShopManagementPageTask>());
  addChorePayoutSteps(*this, std::move(onSuccess));
}

void BasicShopManagementBatch::start(const std::shared_ptr<GameObject>& target, std::vector<ItemPtr> gains,
                                     const Chore& chore, std::function<void()> onSuccess, Callback completion) {
  auto param = std::make_shared<BatchParam>();
  param->set(BatchParameterType::TARGET, target);
  // The pop-out list is set first, while gains is still whole. The next line moves it away, so
  // swapping the two could leave nothing to pop out.
  ItemLists::set(*param, BatchParameterType::POPOUT, gains);
  ItemLists::set(*param, BatchParameterType::GAIN, std::move(gains));
  param->set(BatchParameterType::ACTION_DESC, chore.desc);
  param->set(BatchParameterType::GAUGE_TEXT, TextDataManager::getInstance().getText(chore.gaugeTextCode));
  std::make_shared<BasicShopManagementBatch>(std::move(onSuccess), chore.questKey)->startBatch(param, std::move(completion));
}

}  // namespace velku
