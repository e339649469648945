/*
 * Pays out an advertisement's reward as a chain of steps that share one parameter object. The
 * reward enters the item data before the save and HUD steps, and the congratulation comes last.
 * The steps defined here each read the reward from the parameters again and finish within their
 * own call.
 */
#include "batch/reward/AdRewardSteps.h"

#include "batch/item/ItemLedgerSteps.h"
#include "batch/ui/UpdateHudUITasks.h"
#include "data/ItemDataManager.h"
#include "data/constants/GameConstants.h"
#include "data/freecash/AdRewardType.h"
#include "service/LocalNotificationManager.h"
#include "view/ui/RootUI.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {

namespace {

// Without a stored reward this gives an empty name, type 0 and amount 0, so callers need no null
// check.
AdReward rewardOf(const BatchParam& param) {
  const auto reward = param.get<AdReward>(ShowCashRewardMacro::REWARD);
  return reward ? *reward : AdReward{};
}

}  // namespace

ShowCashRewardMacro::ShowCashRewardMacro() {
  addBatchProcess(std::make_shared<SaveVideoAdProcess>());
  addBatchProcess(std::make_shared<SaveItemDataTask>());
  addBatchProcess(std::make_shared<UpdateRightTopUITask>());
  addBatchProcess(std::make_shared<CompletePlayVideoAdProcess>());
}

void SaveVideoAdProcess::execute() {
  const AdReward reward = rewardOf(*batchParam());
  if (reward.type == AdRewardType::COIN) ItemDataManager::getInstance().getItem("MN00001", reward.amounts);
  else if (reward.type == AdRewardType::CASH) ItemDataManager::getInstance().getItem("MN00002", reward.amounts);
  finishBatch();
}

void CompletePlayVideoAdProcess::execute() {
  const AdReward reward = rewardOf(*batchParam());
  const std::string text = "축하드립니다.\n" + reward.name + " " + std::to_string(reward.amounts) + "을 획득하셨습니다.";
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, std::make_shared<ToastPopup>(text));
  // This type is the batch's own parameter, separate from the type inside the reward. When absent
  // it counts as ALL, and no reminder is scheduled.
  if (batchParam()->getOr<int>(ShowCashRewardMacro::TYPE, AdRewardType::ALL) > AdRewardType::ALL)
    LocalNotificationManager::getInstance().pushReward(GameConstants::FREE_SHOP_COOLTIME);
  finishBatch();
}

}  // namespace velku
