/*
 * Closes a fever round: the gains are booked, the fever flag is cleared and listeners told, and
 * the reward popup comes last. params() packs the reward into the batch parameters that the steps
 * read.
 */
#include "batch/fever/EndFeverBatch.h"

#include "batch/item/ItemLedgerSteps.h"
#include "batch/item/ServerPageSteps.h"
#include "batch/ui/UpdateHudUITasks.h"
#include "data/GameStateManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/GameConstants.h"
#include "data/constants/ItemCode.h"
#include "data/event/GameStateEvent.h"
#include "data/event/PopupEvent.h"
#include "view/ui/RootUI.h"
#include "view/ui/fever/FeverRewardPopup.h"

namespace velku {

void FeverPostTask::execute() {
  // Cleared before the event goes out, so listeners that check the flag already find the fever
  // over.
  GameConstants::IS_FEVER = false;
  GameStateEvent ended(GameStateEvent::FEVER_ENDED);
  GameStateManager::getInstance().dispatchEvent(ended);
  finishBatch();
}

std::vector<ItemPtr> ShowFeverRewardPopupTask::shownRewards(const BatchParam& param) {
  std::vector<ItemPtr> shown;
  if (const auto* gains = ItemGains::of(param))
    for (const ItemPtr& gain : *gains)
      if (gain && gain->cnt() > 0) shown.push_back(gain);
  return shown;
}

void ShowFeverRewardPopupTask::execute() {
  const BatchParamPtr param = batchParam();
  // A missing result counts as failure here, and params() sets none, so the popup depends on the
  // result being set to true along the way.
  if (!param || !param->getOr(BatchParameterType::RESULT, false)) return finishBatch();
  const auto popup = std::make_shared<FeverRewardPopup>(shownRewards(*param));
  popup->addEventListener(PopupEvent::HIDE_POPUP, [this](platform::Event&) { finishBatch(); });
  // If the layer does not take the popup, the step finishes here instead of waiting for a close
  // event.
  if (!RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, popup)) finishBatch();
}

EndFeverBatch::EndFeverBatch() {
  addBatchProcess(std::make_shared<GetItemTask>());
  addBatchProcess(std::make_shared<CallGetGoldPageTask>());
  addBatchProcess(std::make_shared<CallGetHeartPageTask>());
  addBatchProcess(std::make_shared<FeverPostTask>());
  addBatchProcess(std::make_shared<UpdateRightTopUITask>());
  addBatchProcess(std::make_shared<ShowFeverRewardPopupTask>());
}

BatchParamPtr EndFeverBatch::params(const FeverReward& reward) {
  auto param = std::make_shared<BatchParam>();
  // Both amounts are stored even when zero; shownRewards() filters them for display only.
  ItemGains::set(*param, {ItemVO::makeAmount(ItemCode::GOLD, reward.gold), ItemVO::makeAmount(ItemCode::HEART, reward.hearts)});
  param->set(BatchParameterType::ACTION_DESC, DESC);
  return param;
}

}  // namespace velku
