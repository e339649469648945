/*
 * Builds the stand's batches: harvest of the takings, clearing, instant completion and a plain
 * save after a change. It also holds the step by which a stand takes over bread from the oven's
 * harvest. Where a change may have to be undone, a backup comes before it, and the rollback step
 * stands ahead of the save. All batches run between the start and the stop of the gauge.
 */
#include "batch/production/StandBatches.h"

#include "batch/error/HandleErrorTask.h"
#include "batch/item/ItemLedgerSteps.h"
#include "batch/map/GaugeSteps.h"
#include "batch/production/MachineSaveSteps.h"
#include "batch/quest/QuestProgressSteps.h"
#include "batch/quest/QuestSharedSteps.h"
#include "batch/ui/UpdateHudUITasks.h"
#include "data/asset/SoundPlayer.h"

namespace velku {

void StandStartSellingTask::execute() {
  // Without "bread" the stand keeps what it has, though the drop sound still plays and the step
  // still finishes.
  if (const BreadPtr bread = batchParam()->get<BreadVO>(BatchParameterType::BREAD)) stand_->startSelling(bread);
  SoundPlayer::playSound(Stand::DROP_SOUND);
  finishBatch();
}

StandHarvestBatch::StandHarvestBatch(const StandPtr& stand) {
  addBatchProcess(std::make_shared<StartGaugeTask>());
  // The bread is read while the batch is being built, before StandHarvestTask runs, so the quest
  // step knows what was sold even if the harvest empties the stand. The stand must therefore not
  // be null here.
  addBatchProcess(std::make_shared<UpdateStandQuestStatusTask>(stand->bread()));
  addBatchProcess(std::make_shared<StandHarvestTask>(stand));
  addBatchProcess(std::make_shared<CallStandHarvestPageTask>(stand));
  addBatchProcess(std::make_shared<GetItemTask>());
  addBatchProcess(std::make_shared<UpdateRightTopUITask>());
  addBatchProcess(std::make_shared<UpdateExpUITask>());
  addBatchProcess(std::make_shared<PopOutItemTask>());
  addBatchProcess(std::make_shared<SaveAllStandDataTask>());
  addBatchProcess(std::make_shared<DrawFadeEffectTask>());
  addBatchProcess(std::make_shared<StopGaugeTask>());
}

StandClearBatch::StandClearBatch(const StandPtr& stand) {
  addBatchProcess(std::make_shared<StartGaugeTask>());
  // Has to precede StandClearTask, which acts whatever "result" holds; the rollback step needs the
  // state from before the clearing.
  addBatchProcess(std::make_shared<BackupStandStateTask>(stand));
  addBatchProcess(std::make_shared<StandClearTask>(stand));
  addBatchProcess(std::make_shared<CallStandUpdatePageTask>(stand));
  addBatchProcess(std::make_shared<RollbackStandStateTask>(stand));
  addBatchProcess(std::make_shared<SaveArchiveDataTask>());
  addBatchProcess(std::make_shared<SaveAllStandDataTask>());
  addBatchProcess(std::make_shared<HandleErrorTask>());
  addBatchProcess(std::make_shared<StopGaugeTask>());
}

StandCompleteImmediatelyBatch::StandCompleteImmediatelyBatch(const StandPtr& stand) {
  addBatchProcess(std::make_shared<StartGaugeTask>());
  addBatchProcess(std::make_shared<BackupStandStateTask>(stand));
  addBatchProcess(std::make_shared<StandCompleteImmediatelyTask>(stand));
  addBatchProcess(std::make_shared<CallStandCompleteImmediatelyPageTask>(stand));
  addBatchProcess(std::make_shared<LoseItemTask>());
  addBatchProcess(std::make_shared<UpdateRightTopUITask>());
  // Placed after the payment, so its outcome is already known when the rollback step runs. The
  // save comes later still and writes the settled state.
  addBatchProcess(std::make_shared<RollbackStandStateTask>(stand));
  addBatchProcess(std::make_shared<HandleErrorTask>());
  addBatchProcess(std::make_shared<SaveAllStandDataTask>());
  addBatchProcess(std::make_shared<StopGaugeTask>());
}

// No step here changes the stand: the change was made before the batch started, and the batch
// reports it and saves it.
UpdateStandDataBatch::UpdateStandDataBatch(const StandPtr& stand) {
  addBatchProcess(std::make_shared<StartGaugeTask>());
  addBatchProcess(std::make_shared<CallStandUpdatePageTask>(stand));
  addBatchProcess(std::make_shared<SaveAllStandDataTask>());
  addBatchProcess(std::make_shared<SaveArchiveDataTask>());
  addBatchProcess(std::make_shared<HandleErrorTask>());
  addBatchProcess(std::make_shared<StopGaugeTask>());
}

}  // namespace velku
