/*
 * Gives the time in milliseconds since the epoch, from the system clock or from a value set by
 * hand.
 */
#include "platform/core/WallClock.h"

#include <chrono>

namespace platform {

std::int64_t WallClock::nowMs() const {
  if (manual_) return manualNowMs_;
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void WallClock::setNowMs(std::int64_t ms) {
  manual_ = true;
  manualNowMs_ = ms;
}

void WallClock::advanceMs(std::int64_t ms) {
  // The first advance freezes the current system time, so the step starts from now.
  if (!manual_) setNowMs(nowMs());
  manualNowMs_ += ms;
}

void WallClock::useSystemTime() { manual_ = false; }

WallClock& wallClock() {
  static WallClock clock;
  return clock;
}

}  // namespace platform
