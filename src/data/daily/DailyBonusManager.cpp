/*
 * Reads the saved attendance slot and takes in the reward table. A bad slot falls back to defaults
 * field by field, while a bad table is refused as a whole, so hasTable is true only after
 * setDailyRewardData has succeeded.
 */
#include "data/daily/DailyBonusManager.h"

#include "data/LocalSlots.h"
#include "data/TimeManager.h"
#include "data/storage/SaveDataClassification.h"
#include "data/vo/ValueConversion.h"
#include "platform/core/Logger.h"
#include "util/LogTag.h"

namespace velku {

namespace {

// Returns null after logging when no item can be made for the code; the caller then refuses the
// whole table.
ItemPtr amountOf(const nlohmann::json& row) {
  const std::string code = vo::readText(row, "code");
  ItemPtr amount = ItemVO::makeAmount(code, vo::readInt(row, "cnt"));
  if (!amount) platform::logError(LogTag::DATA_LOAD, "the attendance table names the unknown item \"" + code + "\"");
  return amount;
}

}  // namespace

DailyBonusManager::AttendanceLog DailyBonusManager::readAttendanceLog(const nlohmann::json& slot) {
  AttendanceLog log;
  const nlohmann::json& idx = vo::field(slot, "idx");
  // Accepts 0 to 29, so a saved 30 starts a new cycle. The range is checked in 64 bits because a
  // large number could otherwise narrow to a valid-looking day: 4294967301 would become 5.
  if (idx.is_number_integer() && idx.get<std::int64_t>() >= 0 && idx.get<std::int64_t>() < CYCLE_DAYS)
    log.idx = idx.get<int>();
  else
    platform::logWarning(LogTag::DATA_LOAD, "the attendance days " + idx.dump() + " cannot be read; a new cycle starts");
  const std::optional<double> time = vo::toReal(vo::field(slot, "time"));
  if (time && TimeManager::isClockTime(*time)) log.time = *time;
  return log;
}

std::optional<double> DailyBonusManager::lastAttendanceTime() {
  const nlohmann::json slot = LocalSlots::load(SaveDataClassification::DAILY_COUNT);
  return slot.is_null() ? std::nullopt : readAttendanceLog(slot).time;
}

bool DailyBonusManager::setDailyRewardData(const nlohmann::json& table) {
  // The old rewards go first, so each early return below leaves no table.
  dailyRewards_.clear();
  monthlyReward_.reset();
  bonusDate_ = vo::readText(table, "bonusDate");
  const nlohmann::json& rows = vo::field(table, "DailyReward");
  if (!rows.is_array() || rows.size() != CYCLE_DAYS) {
    platform::logError(LogTag::DATA_LOAD, "the attendance table does not hold " + std::to_string(CYCLE_DAYS) + " days");
    return false;
  }
  // Collected locally and moved into the members only once the completion reward is known too, so
  // a partly read table never shows.
  std::vector<ItemPtr> days;
  for (const nlohmann::json& row : rows) {
    ItemPtr amount = amountOf(row);
    if (!amount) return false;
    days.push_back(std::move(amount));
  }
  ItemPtr completion = amountOf(vo::field(table, "MonthlyReward"));
  if (!completion) return false;
  dailyRewards_ = std::move(days);
  monthlyReward_ = std::move(completion);
  return true;
}

}  // namespace velku
