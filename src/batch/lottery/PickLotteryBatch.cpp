/*
 * Charges for a lottery pick, draws the prize, grants it and then animates it. The steps share the
 * batch parameters: the draw reads the lottery and "result", and leaves the prize where the grant
 * and the animation find it. An unpaid pick passes through the draw and the animation without
 * effect.
 */
#include "batch/lottery/PickLotteryBatch.h"

#include "batch/ItemLists.h"
#include "batch/error/HandleErrorTask.h"
#include "batch/item/ItemLedgerSteps.h"
#include "batch/splash/SplashSteps.h"
#include "batch/ui/UpdateHudUITasks.h"
#include "data/QuestDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/lottery/LotteryVO.h"
#include "view/ui/RootUI.h"

namespace velku {

void CallLotteryPageTask::execute() { finishBatch(); }

void DrawLotteryPrizeTask::execute() {
  const BatchParamPtr param = batchParam();
  const auto lottery = param->get<LotteryVO>(BatchParameterType::LOTTERY);
  if (param->getOr<bool>(BatchParameterType::RESULT, false) && lottery) {
    if (const auto reward = lottery->pickLottery()) {
      ItemPtr prize = reward->item()->clone();
      // The count is copied explicitly, so the prize has the reward's count whatever clone() does
      // with it.
      prize->setCnt(reward->item()->cnt());
      ItemLists::set(*param, BatchParameterType::GAIN, {prize});
      // The gain list takes its pointer first, since this move empties prize; both entries then
      // share one item.
      param->set(BatchParameterType::LOTTERY_REWARD, std::move(prize));
    }
  }
  finishBatch();
}

void PickLotteryTask::execute() {
  const BatchParamPtr param = batchParam();
  const auto prize = param->get<ItemVO>(BatchParameterType::LOTTERY_REWARD);
  if (!param->getOr<bool>(BatchParameterType::RESULT, false) || !prize || !play_) return finishBatch();
  // The captured pointer keeps the step alive until the animation calls back, and the right-top
  // HUD step waits for that.
  auto self = std::static_pointer_cast<PickLotteryTask>(shared_from_this());
  play_(prize, [self] { self->finishBatch(); });
}

PickLotteryBatch::PickLotteryBatch(PlayPickAnimation play) {
  addBatchProcess(std::make_shared<ShowPageLoadingSplashView>());
  addBatchProcess(std::make_shared<CallLotteryPageTask>());
  addBatchProcess(std::make_shared<LoseItemTask>());
  addBatchProcess(std::make_shared<DrawLotteryPrizeTask>());
  addBatchProcess(std::make_shared<GetItemTask>());
  addBatchProcess(std::make_shared<HidePageLoadingSplashView>());
  addBatchProcess(std::make_shared<PickLotteryTask>(std::move(play)));
  addBatchProcess(std::make_shared<UpdateRightTopUITask>());
  addBatchProcess(std::make_shared<HandleErrorTask>());
}

void PickLotteryBatch::batchAllComplete() {
  QuestDataManager::getInstance().pushQuestClearCheckToQueue();
  RootUI::getInstance().update();
  BatchProcessManager::batchAllComplete();
}

}  // namespace velku
