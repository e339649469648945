/*
 * Answers level questions from three lists read out of one table: experience thresholds,
 * decoration caps and furniture caps. A level is not stored but counted from the experience by
 * calcLevel, on which the other experience queries build. Entry 0 of thresholds_ is where level 2
 * begins, so n thresholds make n + 1 levels, while entry 0 of the two cap lists belongs to level
 * 1.
 */
#include "data/LevelTableManager.h"

#include <algorithm>

#include "data/constants/DebugFlags.h"
#include "data/vo/UserVO.h"
#include "data/vo/ValueConversion.h"
#include "platform/core/Logger.h"
#include "util/LogTag.h"

namespace velku {
namespace {

std::vector<int> readIntList(const nlohmann::json& data, const std::string& key) {
  std::vector<int> values;
  const nlohmann::json& list = vo::field(data, key);
  if (!list.is_array()) {
    platform::logError(LogTag::DATA_LOAD, "LevelTable.json has no list \"" + key + "\"");
    return values;
  }
  for (const auto& value : list) values.push_back(vo::toInt(value));
  return values;
}

}  // namespace

void LevelTableManager::loadFromJson(const nlohmann::json& table) {
  const nlohmann::json& data = vo::field(table, "Data");
  thresholds_ = readIntList(data, "LevelTable");
  decoPts_ = readIntList(data, "DecoPts");
  maxFurniture_.clear();
  const nlohmann::json& rows = vo::field(data, "maxDecos");
  if (rows.is_array()) {
    for (const auto& row : rows) maxFurniture_.push_back(std::make_shared<MaxFurnitureDataVO>(row));
  }
}

// Relies on ascending thresholds, as it stops at the first one not reached. With 10 and 30,
// experience 9 is level 1, 10 is level 2 and 30 is level 3.
int LevelTableManager::calcLevel(int exp) const {
  int i = 0;
  while (i < levelCount() && thresholds_[i] <= exp) ++i;
  return i + 1;
}

int LevelTableManager::maxExpForCurrentLevel(int exp) const {
  int level = calcLevel(exp);
  return level - 1 < levelCount() ? thresholds_[level - 1] : 0;
}

int LevelTableManager::maxExpForPrevLevel(int exp) const {
  int level = calcLevel(exp);
  return level == 1 ? 0 : thresholds_[level - 2];
}

int LevelTableManager::expToReach(int level) const {
  if (level <= 1 || levelCount() == 0) return 0;
  // With thresholds 10 and 30, level 2 reads entry 0 and gives 10; level 9 is cut to 3 and gives
  // 30.
  return thresholds_[static_cast<std::size_t>(std::min(level, levelCount() + 1) - 2)];
}

double LevelTableManager::currentExpRatio(int exp) const {
  int level = calcLevel(exp);
  if (level - 1 >= levelCount()) return 1;
  double begin = level == 1 ? 0 : thresholds_[level - 2];
  double span = thresholds_[level - 1] - begin;
  // With thresholds 10 and 30, experience 15 gives 5 / 20 = 0.25. Two equal thresholds would leave
  // no span to divide by.
  return span > 0 ? (exp - begin) / span : 0;
}

int LevelTableManager::maxDecoPts(const UserVO& user) const {
  // Level 0 wraps to a huge index, so the one bounds check below covers both ends.
  std::size_t index = static_cast<std::size_t>(user.level() - 1);
  return index < decoPts_.size() ? decoPts_[index] : 0;
}

bool LevelTableManager::isFurnitureUnderLimit(const UserVO& user, const std::string& type, int count) const {
  if (DebugFlags::SKIP_PURCHASE_CHECK) return true;
  if (type == "chair" || type == "freezer" || type == "oven" || type == "table" || type == "stand") {
    // count excludes the new piece, hence the strict comparison: a limit of 4 allows a piece at 3
    // but not at 4.
    return user.getLimitSum(type) > count;
  }
  if (type == "casher") return count < 1;
  return true;
}

int LevelTableManager::getMaxFurniture(int level, const std::string& type) const {
  std::size_t index = static_cast<std::size_t>(level - 1);
  if (index >= maxFurniture_.size()) return MaxFurnitureDataVO(nlohmann::json::object()).getMaxFurnitureNumFor(type);
  return maxFurniture_[index]->getMaxFurnitureNumFor(type);
}

int LevelTableManager::nextLimitExtendLevel(int level, const std::string& type) const {
  int current = getMaxFurniture(level, type);
  for (int next = level + 1; next <= levelCount(); ++next) {
    if (getMaxFurniture(next, type) != current) return next;
  }
  return -1;
}

}  // namespace velku
