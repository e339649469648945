#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/vo/ItemVO.h"
#include "platform/core/Singleton.h"

namespace velku {

// The attendance table (30 daily rewards and the completion reward) and the running cycle.
class DailyBonusManager : public platform::Singleton<DailyBonusManager> {
 public:
  static constexpr int CYCLE_DAYS = 30;

  // The "daily_count" slot as read: the days claimed in the cycle (0 when unreadable) and the
  // time of the last claim, nothing when that is no clock time.
  struct AttendanceLog {
    int idx = 0;
    std::optional<double> time;
  };
  static AttendanceLog readAttendanceLog(const nlohmann::json& slot);
  // The time of the last claim in the save, nothing when there is none or it cannot be read.
  static std::optional<double> lastAttendanceTime();

  // Takes the table; a table of another length or naming a code the catalogue lacks is refused
  // (logged) and leaves no table, so that nothing can be claimed from it.
  bool setDailyRewardData(const nlohmann::json& table);
  bool hasTable() const { return static_cast<int>(dailyRewards_.size()) == CYCLE_DAYS && monthlyReward_; }

  const std::vector<ItemPtr>& dailyRewards() const { return dailyRewards_; }
  const ItemPtr& monthlyReward() const { return monthlyReward_; }
  const std::string& bonusDate() const { return bonusDate_; }
  // The days claimed in the running cycle, 0 to 30.
  int currentIndex() const { return currentIndex_; }
  void setCurrentIndex(int index) { currentIndex_ = index; }

 private:
  friend class platform::Singleton<DailyBonusManager>;
  DailyBonusManager() = default;

  std::vector<ItemPtr> dailyRewards_;
  ItemPtr monthlyReward_;
  std::string bonusDate_;
  int currentIndex_ = 0;
};

}  // namespace velku
