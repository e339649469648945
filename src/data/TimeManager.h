#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Singleton.h"

namespace velku {

// The game's one clock, in milliseconds since the epoch. It starts from the server time,
// advances by whole seconds on the animation clock and adds the time spent in the background
// when the application returns. It also keeps the named milestones of the "milestone" slot.
class TimeManager : public platform::Singleton<TimeManager> {
 public:
  static constexpr const char* SLOT = "milestone";

  // The last millisecond of the year 9999; a time past it (or before the epoch) is no clock time.
  static constexpr double MAX_TIME_MS = 253402300799999.0;
  static bool isClockTime(double ms) { return ms >= 0 && ms <= MAX_TIME_MS; }
  // The build's release day (2025-01-01 UTC): a server time before it is no clock to run on.
  static constexpr double BUILD_DATE_MS = 1735689600000.0;

  double currentTime() const { return clock_->timeMs; }
  // Sets the clock; the first set starts the one-second tick.
  void setCurrentTime(double ms);
  // Seconds since the epoch.
  std::int64_t currentSec() const;

  // Stores the time (the current time when -1) under name and saves the "milestone" slot.
  void setMilestone(const std::string& name, double time = -1);
  // The stored time, 0 when never set.
  double getMilestone(const std::string& name) const;
  // Whole seconds since a milestone in milliseconds.
  std::int64_t calcTimeFromMilestoneToSec(const std::string& name) const;
  // The experience booster runs while its end (seconds) lies ahead.
  bool checkBoostActive() const;
  // Seconds of booster left, 0 when none runs.
  std::int64_t remainedBoostTime() const;
  bool checkCompletedTraining() const;
  // Whether the clock's local date is that day; the month counts from 1.
  bool isToday(int year, int month, int day) const;

  // The milestone map, the value of the "milestone" slot.
  const nlohmann::json& saveData() const { return *milestones_; }
  void setSaveData(const nlohmann::json& milestones);

 private:
  friend class platform::Singleton<TimeManager>;
  TimeManager();

  struct Clock {
    double timeMs;
    // Device time of leaving the foreground.
    std::optional<std::int64_t> deactivatedAtMs;
  };
  // Shared with the tick and the application notices, which hold it weakly.
  std::shared_ptr<Clock> clock_;
  bool ticking_ = false;
  // The "milestone" slot follows it once it has been saved or restored.
  std::shared_ptr<nlohmann::json> milestones_ = std::make_shared<nlohmann::json>(nlohmann::json::object());
};

}  // namespace velku
