#include "data/daily/DailyBonusManager.h"

#include "data/constants/LogTag.h"
#include "data/vo/ValueConversion.h"
#include "platform/core/Logger.h"

namespace velku {

namespace {

ItemPtr amountOf(const nlohmann::json& row) {
  const std::string code = vo::readText(row, "code");
  ItemPtr amount = ItemVO::makeAmount(code, vo::readInt(row, "cnt"));
  if (!amount) platform::logError(LogTag::DATA_LOAD, "the attendance table names the unknown item \"" + code + "\"");
  return amount;
}

}  // namespace

bool DailyBonusManager::setDailyRewardData(const nlohmann::json& table) {
  dailyRewards_.clear();
  monthlyReward_.reset();
  bonusDate_ = vo::readText(table, "bonusDate");
  const nlohmann::json& rows = vo::field(table, "DailyReward");
  if (!rows.is_array() || rows.size() != CYCLE_DAYS) {
    platform::logError(LogTag::DATA_LOAD, "the attendance table does not hold " + std::to_string(CYCLE_DAYS) + " days");
    return false;
  }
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
