/*
 * Puts together the batches for a freezer's materials: ordering, harvesting, clearing, finishing
 * at once and reviving. Each starts the gauge first and stops it last, so the work is done while
 * the gauge runs and the batch ends when it is full. The steps pass their outcome along in
 * "result", so their order decides what is saved and shown.
 */
#include "batch/production/MaterialBatches.h"

#include "batch/error/HandleErrorTask.h"
#include "batch/item/ItemLedgerSteps.h"
#include "batch/map/GaugeSteps.h"
#include "batch/production/MachineSaveSteps.h"
#include "batch/quest/QuestProgressSteps.h"
#include "batch/ui/UpdateHudUITasks.h"
#include "data/constants/QuestTargetKey.h"

namespace velku {

void MaterialOrderTask::execute() {
  // Without an order under that key the freezer is left alone, and the batch still goes on.
  if (const auto order = batchParam()->get<MaterialOrderVO>(BatchParameterType::MATERIAL)) freezer_->startDelivering(order);
  finishBatch();
}

MaterialOrderBatch::MaterialOrderBatch(const FreezerPtr& freezer) {
  addBatchProcess(std::make_shared<StartGaugeTask>());
  addBatchProcess(std::make_shared<MaterialOrderTask>(freezer));
  addBatchProcess(std::make_shared<UpdateMaterialQuestStatusTask>(QuestTargetKey::MATERIAL_BUILD));
  addBatchProcess(std::make_shared<CallFreezerStartPageTask>(freezer));
  addBatchProcess(std::make_shared<LoseItemTask>());
  addBatchProcess(std::make_shared<UpdateRightTopUITask>());
  addBatchProcess(std::make_shared<DrawFadeEffectTask>());
  // The save follows the delivery start and the payment, so the slot holds the freezer as both
  // left it. It is skipped when "result" is false and never sets "result", so the error step after
  // it sees the outcome of the earlier steps.
  addBatchProcess(std::make_shared<SaveAllFreezerDataTask>());
  addBatchProcess(std::make_shared<HandleErrorTask>());
  addBatchProcess(std::make_shared<StopGaugeTask>());
}

MaterialHarvestBatch::MaterialHarvestBatch(const FreezerPtr& freezer) {
  addBatchProcess(std::make_shared<StartGaugeTask>());
  addBatchProcess(std::make_shared<MaterialHarvestTask>(freezer));
  addBatchProcess(std::make_shared<UpdateMaterialQuestStatusTask>(QuestTargetKey::MATERIAL_HARVEST));
  addBatchProcess(std::make_shared<CallFreezerHarvestPageTask>(freezer));
  addBatchProcess(std::make_shared<MaterialHarvestPostActionTask>(freezer));
  // The grant comes before the material and experience displays are refreshed, so that they can
  // show the new amounts.
  addBatchProcess(std::make_shared<GetItemTask>());
  addBatchProcess(std::make_shared<UpdateMaterialUITask>());
  addBatchProcess(std::make_shared<UpdateExpUITask>());
  addBatchProcess(std::make_shared<PopOutItemTask>());
  addBatchProcess(std::make_shared<DrawFadeEffectTask>());
  // Saving before the gauge stops means the harvested state is stored without waiting for the rest
  // of the gauge.
  addBatchProcess(std::make_shared<SaveAllFreezerDataTask>());
  addBatchProcess(std::make_shared<HandleErrorTask>());
  addBatchProcess(std::make_shared<StopGaugeTask>());
}

MaterialClearBatch::MaterialClearBatch(const FreezerPtr& freezer) {
  addBatchProcess(std::make_shared<StartGaugeTask>());
  addBatchProcess(std::make_shared<MaterialClearTask>(freezer));
  addBatchProcess(std::make_shared<CallFreezerUpdatePageTask>(freezer));
  addBatchProcess(std::make_shared<SaveAllFreezerDataTask>());
  addBatchProcess(std::make_shared<StopGaugeTask>());
}

MaterialCompleteImmediatelyBatch::MaterialCompleteImmediatelyBatch(const FreezerPtr& freezer) {
  addBatchProcess(std::make_shared<StartGaugeTask>());
  // The backup must come before the completion changes the freezer, or there would be no earlier
  // state to go back to.
  addBatchProcess(std::make_shared<BackupFreezerStateTask>(freezer));
  addBatchProcess(std::make_shared<MaterialCompleteImmediatelyTask>(freezer));
  addBatchProcess(std::make_shared<CallFreezerCompleteImmediatelyPageTask>(freezer));
  addBatchProcess(std::make_shared<LoseItemTask>());
  addBatchProcess(std::make_shared<UpdateRightTopUITask>());
  // The rollback stands after the payment, whose result decides it, and before the save, so a
  // restored state is what any later write of the slot contains.
  addBatchProcess(std::make_shared<RollbackFreezerStateTask>(freezer));
  addBatchProcess(std::make_shared<SaveAllFreezerDataTask>());
  addBatchProcess(std::make_shared<HandleErrorTask>());
  addBatchProcess(std::make_shared<StopGaugeTask>());
}

// The freezer's own slot follows the stray one, so that a paid revive outlives a restart; a
// refused payment is reported.
MaterialReviveBatch::MaterialReviveBatch(const FreezerPtr& freezer) {
  addBatchProcess(std::make_shared<StartGaugeTask>());
  // Here the payment comes before the freezer is changed, and no backup is taken.
  addBatchProcess(std::make_shared<LoseItemTask>());
  addBatchProcess(std::make_shared<MaterialReviveTask>(freezer));
  addBatchProcess(std::make_shared<SaveFreezerStateTask>(freezer));
  addBatchProcess(std::make_shared<SaveAllFreezerDataTask>());
  addBatchProcess(std::make_shared<HandleErrorTask>());
  addBatchProcess(std::make_shared<StopGaugeTask>());
}

}  // namespace velku
