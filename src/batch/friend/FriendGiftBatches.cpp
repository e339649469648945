/*
 * Builds the two gift chains, for the daily box and for the bought present. Their steps talk
 * through the shared parameters, where a false RESULT and an ERROR entry mark a failure for the
 * steps that follow.
 */
#include "batch/friend/FriendGiftBatches.h"

#include "batch/error/HandleErrorTask.h"
#include "batch/item/ItemLedgerSteps.h"
#include "batch/quest/QuestProgressSteps.h"
#include "batch/quest/QuestSharedSteps.h"
#include "batch/splash/SplashSteps.h"
#include "batch/ui/UpdateHudUITasks.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/GameErrorCode.h"
#include "data/constants/GameErrorVO.h"

namespace velku {

void SendPresentToFriendTask::execute() {
  BatchParam& param = *batchParam();
  param.set(BatchParameterType::RESULT, false);
  // The error is stored along with the false result, so that HandleErrorTask, later in the chain,
  // knows what to show.
  param.set(BatchParameterType::ERROR, std::make_shared<GameErrorVO>(GameErrorCode::CONNECTION_ERROR));
  finishBatch();
}

SendFriendBoxBatch::SendFriendBoxBatch() {
  addBatchProcess(std::make_shared<SendFriendBoxTask>());
  addBatchProcess(std::make_shared<UpdateSendBoxQuestStatusTask>());
  addBatchProcess(std::make_shared<SaveArchiveDataTask>());
  addBatchProcess(std::make_shared<HandleErrorTask>());
}

// Sending comes before LoseItemTask, so the failure is already recorded when the cash step is
// reached. The loading splash is hidden last, after the error step.
SendPresentToFriendBatch::SendPresentToFriendBatch() {
  addBatchProcess(std::make_shared<ShowPageLoadingSplashView>());
  addBatchProcess(std::make_shared<SendPresentToFriendTask>());
  addBatchProcess(std::make_shared<LoseItemTask>(true));
  addBatchProcess(std::make_shared<UpdateRightTopUITask>());
  addBatchProcess(std::make_shared<HandleErrorTask>());
  addBatchProcess(std::make_shared<HidePageLoadingSplashView>());
}

}  // namespace velku
