/*
 * Turns points into experience through a chain whose steps pass their outcome on in the shared
 * parameters. A failed spend stores a false result, and the later steps then finish without
 * crediting. The notice step holds the common credit procedure, while its subclasses supply the
 * amounts and source lines. The booster step is separate and only moves the booster's end time.
 */
#include "batch/reward/FreeExpSteps.h"

#include <cmath>

#include "batch/levelup/LevelUpBatch.h"
#include "data/ItemDataManager.h"
#include "data/MilestoneConst.h"
#include "data/TimeManager.h"
#include "data/UserDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/ItemCode.h"
#include "data/event/PopupEvent.h"
#include "data/vo/UserVO.h"
#include "tnk/TnkADManager.h"
#include "view/RootStageView.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {

namespace {

// Only a stored false counts as failure. An absent result compares unequal to false, so the chain
// goes on when no step has written one.
bool failedBefore(const BatchParam& param) { return param.get<bool>(BatchParameterType::RESULT) == false; }

int expOf(const BatchParam& param) { return param.getOr<int>(FreeExpParam::EXP, 0); }

}  // namespace

void SpendFreeExpTask::execute() {
  const BatchParamPtr param = batchParam();
  const int exp = expOf(*param);
  if (param->getOr<std::string>(FreeExpParam::TYPE, "") != FreeExpParam::TNK) {
    param->set(BatchParameterType::RESULT, false);
    return finishBatch();
  }
  // The step finishes inside the callback, so the bonus and credit steps wait for the wall's
  // answer. The captured self keeps this task alive until then.
  TnkADManager::getInstance().spendCurrency(
      "exp_" + std::to_string(exp), exp, [self = shared_from_this(), param](bool ok) {
        if (!ok) param->set(BatchParameterType::RESULT, false);
        std::static_pointer_cast<SpendFreeExpTask>(self)->finishBatch();
      });
}

int UpdateFreeExpLotteryTask::bonusFor(int exp, int level) {
  // The cast drops the fraction after the floor: 25 points at level 3 give 25 x 0.3 = 7.5, so 7.
  // At level 10 the bonus equals the points.
  return static_cast<int>(std::floor(static_cast<double>(exp) * (static_cast<double>(level) * 0.1)));
}

void UpdateFreeExpLotteryTask::execute() {
  const BatchParamPtr param = batchParam();
  if (!failedBefore(*param)) param->set(FreeExpParam::BONUS, bonusFor(expOf(*param), UserDataManager::getInstance().level()));
  finishBatch();
}

void ExpNoticeTask::execute() {
  if (failedBefore(*batchParam())) return finishBatch();
  const Credit gain = credit();
  const bool boosted = TimeManager::getInstance().checkBoostActive();
  // The booster doubles the bonus too: 25 points and a bonus of 7 make 64 instead of 32. The flag
  // is read once, so the total and the notice text agree.
  const int total = (gain.exp + gain.bonus) * (boosted ? 2 : 1);
  // Must be read before the credit below, since the hand-off needs the level from before the gain.
  const int previousLevel = UserDataManager::getInstance().level();
  ItemDataManager& items = ItemDataManager::getInstance();
  items.getItem(ItemCode::EXPERIENCE, total);
  // Saved now, so that points spent at the wall are not lost if the game ends before the tap.
  items.saveItemData();

  // The source lines show the amounts before doubling, so with the booster on they add up to half
  // the total.
  const std::string text = "총 " + std::to_string(total) + " EXP\n무료 경험치를 획득하였습니다.\n\n" + sourceLines(gain) +
                           (boosted ? "경험치 부스터 2배 사용중" : "경험치 부스터 2배 미사용 중");
  auto toast = std::make_shared<ToastPopup>(text);
  toast->addEventListener(PopupEvent::HIDE_POPUP, [self = shared_from_this(), previousLevel](platform::Event&) {
    LevelUpHandoff::handOver(previousLevel, [self] { std::static_pointer_cast<ExpNoticeTask>(self)->finishBatch(); });
  });
  RootStageView::getInstance().addChild(toast);
}

ExpNoticeTask::Credit UpdateFreeExpTask::credit() const {
  const BatchParam& param = *batchParam();
  return {expOf(param), param.getOr<int>(FreeExpParam::BONUS, 0)};
}

std::string UpdateFreeExpTask::sourceLines(const Credit& credit) const {
  return "충전소 획득 경험치 : " + std::to_string(credit.exp) + "EXP\n충전소 이용 보너스 경험치 : " +
         std::to_string(credit.bonus) + "EXP\n";
}

ExpNoticeTask::Credit UpdateTrainingExpTask::credit() const { return {expOf(*batchParam()), 0}; }

std::string UpdateTrainingExpTask::sourceLines(const Credit& credit) const {
  return "트레이닝 획득 경험치 : " + std::to_string(credit.exp) + "EXP\n";
}

FreeExpBatch::FreeExpBatch() {
  addBatchProcess(std::make_shared<SpendFreeExpTask>());
  addBatchProcess(std::make_shared<UpdateFreeExpLotteryTask>());
  addBatchProcess(std::make_shared<UpdateFreeExpTask>());
}

void UpdateBoosterCooltimeWebProcess::execute() {
  TimeManager& time = TimeManager::getInstance();
  // With the end at 1000, the time at 900 and a cooltime of 300, a running booster ends at 1300
  // and an idle one at 1200.
  const double base = time.checkBoostActive() ? time.getMilestone(MilestoneConst::EXP_BOOSTER_TIME)
                                              : static_cast<double>(time.currentSec());
  time.setMilestone(MilestoneConst::EXP_BOOSTER_TIME, base + batchParam()->getOr<int>(FreeExpParam::COOLTIME, 0));
  finishBatch();
}

}  // namespace velku
