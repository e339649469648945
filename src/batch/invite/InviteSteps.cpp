/*
 * Runs what follows an invitation as one chain in which "letter" is the hand-over slot: a step
 * fills it, and the SendLetterTask after it delivers what it finds there. InviteEventTask refills
 * the slot halfway, so the same sending step appears twice in InviteFriendBatch.
 */
#include "batch/invite/InviteSteps.h"

#include "batch/error/HandleErrorTask.h"
#include "batch/letter/LetterSteps.h"
#include "data/TextDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/invite/InviteDataManager.h"
#include "data/letter/LetterConst.h"
#include "data/letter/LetterVO.h"
#include "util/LogTag.h"
#include "util/Logger.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {

LoadKakaoInviteTask::LoadKakaoInviteTask()
    : LoadTableTask(
          package(InviteDataManager::TABLE),
          [](const nlohmann::json& table) { InviteDataManager::getInstance().loadFromJson(table); },
          [] { Logger::writeLog(LogTag::DATA_LOAD, "no invitation table: there are no invitation milestones"); }) {}

void FriendInviteRewardSuccessTask::execute() {
  const BatchParamPtr param = batchParam();
  if (param->get<bool>(BatchParameterType::RESULT) == true && param->get<LetterVO>(BatchParameterType::LETTER))
    ToastPopup::showText(TEXT);
  finishBatch();
}

void InviteEventTask::execute() {
  const BatchParamPtr param = batchParam();
  // Clears the letter that the first SendLetterTask has already handled; left in place, it would
  // be delivered a second time when no milestone matches.
  param->remove(BatchParameterType::LETTER);
  const InviteDataManager& invites = InviteDataManager::getInstance();
  for (const InviteRewardPtr& milestone : invites.eventInviteRewards()) {
    // The count must equal the milestone, not just pass it: for a milestone of 10, a count of 10
    // yields the letter and 11 does not.
    if (milestone->numInvites() != invites.eventInvite()) continue;
    LetterPtr letter = LetterVO::fromGame(TextDataManager::getInstance().getText(MESSAGE));
    letter->setAttachment(ItemVO::makeAmount(milestone->rewards()->code(), milestone->rewards()->cnt()));
    param->set(BatchParameterType::LETTER, std::move(letter));
    break;
  }
  finishBatch();
}

InviteFriendBatch::InviteFriendBatch() {
  addBatchProcess(std::make_shared<SaveNumInvitesTask>());
  addBatchProcess(std::make_shared<SendLetterTask>(LetterAttachmentOrigin::EVENT));
  // Must run before InviteEventTask, which removes the "letter" this toast depends on.
  addBatchProcess(std::make_shared<FriendInviteRewardSuccessTask>());
  addBatchProcess(std::make_shared<InviteEventTask>());
  addBatchProcess(std::make_shared<SendLetterTask>(LetterAttachmentOrigin::EVENT));
  addBatchProcess(std::make_shared<HandleErrorTask>());
}

}  // namespace velku
