/*
 * Pays the daily attendance reward by letter, with an extra letter when a cycle is complete. The
 * table is loaded first, then the claim is checked against the saved log, and each of the two
 * letter makers is followed by a send step that reads the letter from the shared parameter object.
 * A false "result" from an early step makes the later ones here pass without paying. The saved
 * index counts the days claimed in the cycle, and it is also the zero-based place of the next
 * reward.
 */
#include "batch/daily/DailyRewardSteps.h"

#include <ctime>

#include "batch/letter/LetterSteps.h"
#include "batch/queue/ActionQueue.h"
#include "batch/queue/GameSysActionConstants.h"
#include "batch/ui/UpdateHudUITasks.h"
#include "data/LocalSlots.h"
#include "data/TextDataManager.h"
#include "data/TimeManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/GameErrorCode.h"
#include "data/constants/GameErrorVO.h"
#include "data/constants/PathManager.h"
#include "data/daily/DailyBonusManager.h"
#include "data/letter/LetterConst.h"
#include "data/letter/LetterVO.h"
#include "data/storage/DataLoader.h"
#include "data/storage/SaveDataClassification.h"
#include "platform/core/Logger.h"
#include "util/LogTag.h"
#include "view/ui/daily/DailyBonusPopup.h"

namespace velku {

namespace {

// An absent "result" is not a failure, so the first step can run when nothing has been set yet.
bool failedBefore(const BatchParam& param) { return param.get<bool>(BatchParameterType::RESULT) == false; }

void saveLog(int idx) {
  LocalSlots::save(SaveDataClassification::DAILY_COUNT, {{"idx", idx}, {"time", TimeManager::getInstance().currentTime()}});
}

// The attachment is a new item with the code and count of the reward, so the letter does not share
// the table's own record.
LetterPtr rewardLetter(const std::string& message, const ItemPtr& reward) {
  LetterPtr letter = LetterVO::fromGame(message);
  letter->setAttachment(ItemVO::makeAmount(reward->code(), reward->cnt()));
  return letter;
}

// Compares calendar dates in the device's time zone, not a span of 24 hours: a claim at 23:50
// allows the next one at 00:10. The time comes in milliseconds, so 1700000000500 becomes
// 1700000000 seconds. The tm fields count years from 1900 and months from 0, so 125 and 0 stand
// for January 2025.
bool sameLocalDate(double ms) {
  const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  return TimeManager::getInstance().isToday(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace

void LoadDailyRewardDataTask::execute() {
  const BatchParamPtr param = batchParam();
  if (failedBefore(*param)) return finishBatch();
  const std::optional<nlohmann::json> table = DataLoader::readJsonFile(PathManager::EMBEDED_ASSET_PATH() + TABLE);
  if (!table) {
    param->set(BatchParameterType::RESULT, false);
    param->set(BatchParameterType::ERROR, std::make_shared<GameErrorVO>(GameErrorCode::CONNECTION_ERROR));
    return finishBatch();
  }
  param->set(BatchParameterType::RESULT, DailyBonusManager::getInstance().setDailyRewardData(*table));
  finishBatch();
}

void WriteDailyLogTask::execute() {
  const BatchParamPtr param = batchParam();
  DailyBonusManager& bonus = DailyBonusManager::getInstance();
  if (failedBefore(*param) || !bonus.hasTable()) {
    param->set(BatchParameterType::RESULT, false);
    return finishBatch();
  }
  const nlohmann::json slot = LocalSlots::load(SaveDataClassification::DAILY_COUNT);
  int index = 0;
  if (!slot.is_null()) {
    const DailyBonusManager::AttendanceLog log = DailyBonusManager::readAttendanceLog(slot);
    if (!log.time)
      platform::logWarning(LogTag::DATA_LOAD, "the \"daily_count\" slot holds no time; today counts as claimed");
    // The missing time is tested first, because the right side reads the value and needs it to be
    // there.
    if (!log.time || sameLocalDate(*log.time)) {
      // The index is kept and just the time is filled in, so the cycle goes on from the same day
      // at the next claim.
      if (!log.time) saveLog(log.idx);
      param->set(BatchParameterType::ERROR, std::make_shared<GameErrorVO>(GameErrorCode::ALREADY_RECEIVED));
      param->set(BatchParameterType::RESULT, false);
      return finishBatch();
    }
    index = log.idx;
  }
  // With a saved index of 4 the day is 5, the reward is the entry at place 4, and 5 is saved.
  // Without a slot the index is 0 and the claim is day 1.
  const int day = index + 1;
  bonus.setCurrentIndex(day);
  const std::string message = TextDataManager::getInstance().getText("#DAILY_MSG_000002", {{"{1}", day}});
  param->set(BatchParameterType::LETTER, rewardLetter(message, bonus.dailyRewards()[index]));
  param->set(DailyRewardParam::DAY, day);
  param->set(BatchParameterType::RESULT, true);
  saveLog(day);
  finishBatch();
}

void CheckMonthlyRewardTask::execute() {
  const BatchParamPtr param = batchParam();
  // The daily letter has been through its send step by now; left in place, it would be found again
  // by the second one.
  param->remove(BatchParameterType::LETTER);
  DailyBonusManager& bonus = DailyBonusManager::getInstance();
  if (!failedBefore(*param) && bonus.currentIndex() == DailyBonusManager::CYCLE_DAYS) {
    const std::string message = TextDataManager::getInstance().getText("#DAILY_MSG_000001");
    param->set(BatchParameterType::LETTER, rewardLetter(message, bonus.monthlyReward()));
    bonus.setCurrentIndex(0);
    // The index goes back to 0 so that the next claim is day 1, while the time saved is the
    // present one, so a second claim on the same date is still refused.
    saveLog(0);
  }
  finishBatch();
}

void ShowDailyBonusPopup::execute() {
  const BatchParamPtr param = batchParam();
  if (param->get<bool>(BatchParameterType::RESULT) == true) {
    // The day comes from the parameter object and not from the manager, whose index is already
    // back at 0 after the last day of a cycle.
    const int day = param->getOr<int>(DailyRewardParam::DAY, 1);
    ActionQueue::getInstance().pushAction(std::make_shared<GameAction>(
        GameSysActionConstants::SHOW_POPUP, GameAction::Params{std::shared_ptr<platform::DisplayObject>(std::make_shared<DailyBonusPopup>(day))}));
  }
  finishBatch();
}

AcceptDailyRewardBatch::AcceptDailyRewardBatch() {
  addBatchProcess(std::make_shared<LoadDailyRewardDataTask>());
  addBatchProcess(std::make_shared<WriteDailyLogTask>());
  addBatchProcess(std::make_shared<SendLetterTask>(LetterAttachmentOrigin::EVENT));
  addBatchProcess(std::make_shared<CheckMonthlyRewardTask>());
  addBatchProcess(std::make_shared<SendLetterTask>(LetterAttachmentOrigin::EVENT));
  addBatchProcess(std::make_shared<ShowDailyBonusPopup>());
  addBatchProcess(std::make_shared<UpdateRightBottomUITask>());
}

}  // namespace velku
