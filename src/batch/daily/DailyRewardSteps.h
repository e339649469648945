#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "batch/AbstractBatchTask.h"
#include "batch/BatchProcessManager.h"

namespace velku {

struct DailyRewardParam {
  // The day just claimed, 1 to 30.
  static inline const std::string DAY = "daily_day";
};

// Reads the shipped "json/DailyRewardData.json" into the attendance table. A file that cannot be
// read sets "result" false and the connection error; a table that is refused sets "result" false.
class LoadDailyRewardDataTask : public AbstractBatchTask {
 public:
  static constexpr const char* TABLE = "json/DailyRewardData.json";
  void execute() override;
};

// The claim of the day: nothing after a failed load, nor on the calendar date of the last claim
// ("result" false, already received); otherwise the next day's letter under "letter" and the
// "daily_count" slot {"idx", "time"} saved. A slot whose time cannot be read counts as claimed
// today (its time is set to now, nothing paid), so that no claim is paid twice.
class WriteDailyLogTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// After the 30th claim: the completion letter under "letter" and a new cycle; else no letter.
class CheckMonthlyRewardTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// Queues the attendance calendar for the day claimed.
class ShowDailyBonusPopup : public AbstractBatchTask {
 public:
  void execute() override;
};

class AcceptDailyRewardBatch : public BatchProcessManager {
 public:
  AcceptDailyRewardBatch();
};

}  // namespace velku
