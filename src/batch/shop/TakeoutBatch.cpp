/*
 * Lists the steps of a tapped take-out and defines the sale step among them. The sale stands
 * before the save, so that the stored count is the lowered one. The payout steps close the list
 * and carry the success hook.
 */
#include "batch/shop/TakeoutBatch.h"

#include "batch/map/GaugeSteps.h"
#include "batch/production/MachineSaveSteps.h"
#include "batch/production/StandBatches.h"
#include "batch/quest/QuestProgressSteps.h"
#include "batch/shop/BasicShopManagementBatch.h"
#include "data/constants/BatchParameterType.h"

namespace velku {

void TakeoutStandTask::execute() {
  const StandPtr stand = batchParam()->get<Stand>(BatchParameterType::STAND);
  // The count is tested first: 1 piece goes to 0, and a further run leaves 0.
  if (stand && stand->bread() && stand->bread()->cnt() > 0) {
    stand->bread()->setCnt(stand->bread()->cnt() - 1);
    stand->updateSellTime();
  }
  finishBatch();
}

TakeoutBatch::TakeoutBatch(const StandPtr& stand, std::function<void()> onSuccess) {
  addBatchProcess(std::make_shared<StartGaugeTask>());
  addBatchProcess(std::make_shared<TakeoutStandTask>());
  // The stand's new count is kept like every other change of a stand.
  addBatchProcess(std::make_shared<SaveAllStandDataTask>());
  addBatchProcess(std::make_shared<UpdateTakeOutQuestStatusTask>());
  addBatchProcess(std::make_shared<CallShopManagementPageTask>());
  addBatchProcess(std::make_shared<RollbackStandStateTask>(stand));
  addChorePayoutSteps(*this, std::move(onSuccess));
}

}  // namespace velku
