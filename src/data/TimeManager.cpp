/*
 * Keeps the game clock and the named milestones measured against it. The clock moves in three
 * ways: setCurrentTime sets it, a repeating tick adds a second, and activation adds the time since
 * deactivation. Milestones live in one shared JSON object that is also handed to the save slot, so
 * changes are made inside that object.
 */
#include "data/TimeManager.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "data/LocalSlots.h"
#include "data/MilestoneConst.h"
#include "platform/anim/Juggler.h"
#include "platform/app/NativeApplication.h"
#include "platform/core/Logger.h"
#include "platform/core/Numbers.h"
#include "platform/core/WallClock.h"
#include "util/LogTag.h"

namespace velku {
namespace {

constexpr double kTickSeconds = 1.0;
constexpr double kTickMs = 1000.0;

}  // namespace

// Listens to the application's notices from its creation, before any machine does, so that
// the time away is added before the machines resume their work on activation.
TimeManager::TimeManager()
    : clock_(std::make_shared<Clock>(Clock{static_cast<double>(platform::wallClock().nowMs()), std::nullopt})) {
  // The callbacks capture the clock weakly instead of this, so they neither keep it alive nor
  // touch it once it is gone.
  std::weak_ptr<Clock> weakClock = clock_;
  auto& application = platform::NativeApplication::getInstance();
  application.addEventListener(platform::NativeApplication::DEACTIVATE, [weakClock](platform::Event&) {
    if (auto clock = weakClock.lock()) clock->deactivatedAtMs = platform::wallClock().nowMs();
  });
  application.addEventListener(platform::NativeApplication::ACTIVATE, [weakClock](platform::Event&) {
    auto clock = weakClock.lock();
    // An activation without an earlier deactivation adds nothing, and the reset below keeps one
    // absence from counting twice. Ninety seconds away add 90000 ms.
    if (!clock || !clock->deactivatedAtMs) return;
    clock->timeMs += static_cast<double>(platform::wallClock().nowMs() - *clock->deactivatedAtMs);
    clock->deactivatedAtMs.reset();
  });
}

void TimeManager::setCurrentTime(double ms) {
  clock_->timeMs = ms;
  // Later calls only move the time; a second repeating call would make the clock gain two seconds
  // per tick.
  if (ticking_) return;
  ticking_ = true;
  std::weak_ptr<Clock> weakClock = clock_;
  platform::Juggler::main().repeatCall(
      [weakClock] {
        if (auto clock = weakClock.lock()) clock->timeMs += kTickMs;
      },
      kTickSeconds);
}

std::int64_t TimeManager::currentSec() const { return platform::clampToInt<std::int64_t>(std::floor(currentTime() / 1000)); }

void TimeManager::setMilestone(const std::string& name, double time) {
  (*milestones_)[name] = time == -1 ? currentTime() : time;
  LocalSlots::saveLive(SLOT, milestones_);
}

double TimeManager::getMilestone(const std::string& name) const {
  auto it = milestones_->find(name);
  // An entry that is not a number also reads as 0.
  return it != milestones_->end() && it->is_number() ? it->get<double>() : 0;
}

std::int64_t TimeManager::calcTimeFromMilestoneToSec(const std::string& name) const {
  // A milestone that was never set reads as 0, so the result is then the full time since the
  // epoch.
  return platform::clampToInt<std::int64_t>((currentTime() - getMilestone(name)) / 1000);
}

bool TimeManager::checkBoostActive() const {
  // This end time is in seconds, so it is compared with currentSec() and not currentTime(). In the
  // end second itself the booster is already off, matching a remainder of 0.
  return getMilestone(MilestoneConst::EXP_BOOSTER_TIME) > static_cast<double>(currentSec());
}

std::int64_t TimeManager::remainedBoostTime() const {
  return platform::clampToInt<std::int64_t>(
      std::max(0.0, getMilestone(MilestoneConst::EXP_BOOSTER_TIME) - static_cast<double>(currentSec())));
}

bool TimeManager::checkCompletedTraining() const {
  double training = getMilestone(MilestoneConst::TRAINING_TIME);
  return training > currentTime() && getMilestone(MilestoneConst::REWARD_TRAINING_TIME) < training;
}

bool TimeManager::isToday(int year, int month, int day) const {
  std::time_t seconds = static_cast<std::time_t>(currentSec());
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm_year counts from 1900 and tm_mon from 0, so March 2025 is held as 125 and 2.
  return local.tm_year + 1900 == year && local.tm_mon + 1 == month && local.tm_mday == day;
}

void TimeManager::setSaveData(const nlohmann::json& milestones) {
  if (!milestones.is_object()) {
    platform::logWarning(LogTag::DATA_LOAD, "the \"milestone\" slot is not an object; no milestones restored");
    return;
  }
  *milestones_ = milestones;
  // The restored map was assigned into the existing object, so the pointer bound here is the one
  // setMilestone later writes through.
  LocalSlots::bindLive(SLOT, milestones_);
}

}  // namespace velku
