#include "platform/anim/DelayedCall.h"

#include <algorithm>

namespace platform {

// A repeating call needs a period above zero, or one advance would never end.
constexpr double kShortestDelay = 0.0001;

DelayedCall::DelayedCall(std::function<void()> call, double delay, int repeatCount)
    : call_(std::move(call)), totalTime_(std::max(kShortestDelay, delay)), repeatCount_(std::max(0, repeatCount)) {}

void DelayedCall::advanceTime(double seconds) {
  Juggler* const owner = juggler();
  while (seconds > 0.0 && juggler() == owner && !isComplete()) {
    const double previousTime = currentTime_;
    currentTime_ = std::min(currentTime_ + seconds, totalTime_);
    if (currentTime_ < totalTime_) return;

    seconds = previousTime + seconds - totalTime_;
    if (repeatCount_ != 1) {
      if (repeatCount_ > 1) --repeatCount_;
      currentTime_ = 0.0;
      call_();
    } else {
      // Leaves first, so the call may add it again.
      leaveJuggler();
      call_();
      return;
    }
  }
}

}  // namespace platform
