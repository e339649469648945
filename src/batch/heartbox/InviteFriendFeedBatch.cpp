/*
 * Chains a feed post, its heart reward, the stock change and the counter refresh, which pass
 * results along through the shared batch parameters.
 */
#include "batch/heartbox/InviteFriendFeedBatch.h"

#include "batch/ItemLists.h"
#include "batch/item/ItemLedgerSteps.h"
#include "batch/ui/UpdateHudUITasks.h"
#include "data/TextDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "view/ui/RootUI.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {

void SNSFeedTask::execute() { finishBatch(); }

void SetInviteRewardTask::execute() {
  const BatchParamPtr param = batchParam();
  // An absent "result" counts as false here, while GetItemTask stops only at an explicit false.
  // With no confirmed post, no "gain" is written, and GetItemTask finds no list to add.
  if (param->getOr<bool>(BatchParameterType::RESULT, false)) {
    if (auto hearts = ItemVO::makeAmount("MN00003", HEARTS)) {
      ItemLists::set(*param, BatchParameterType::GAIN, {std::move(hearts)});
      const std::string text = TextDataManager::getInstance().getText(REWARD_TEXT, {{"{1}", HEARTS}});
      RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, std::make_shared<ToastPopup>(text));
    }
  }
  finishBatch();
}

InviteFriendFeedBatch::InviteFriendFeedBatch() {
  addBatchProcess(std::make_shared<SNSFeedTask>());
  addBatchProcess(std::make_shared<SetInviteRewardTask>());
  addBatchProcess(std::make_shared<GetItemTask>());
  addBatchProcess(std::make_shared<UpdateRightTopUITask>());
}

}  // namespace velku
