#pragma once

#include <functional>

#include "platform/anim/JugglerMember.h"

namespace platform {

// Calls a function once a delay has passed, once or repeatedly (repeat count 0 = forever).
// Time left over after a call counts toward the next one.
class DelayedCall : public JugglerMember {
 public:
  DelayedCall(std::function<void()> call, double delay, int repeatCount = 1);

  void advanceTime(double seconds) override;

  bool isComplete() const { return repeatCount_ == 1 && currentTime_ >= totalTime_; }
  double totalTime() const { return totalTime_; }
  double currentTime() const { return currentTime_; }
  int repeatCount() const { return repeatCount_; }

 private:
  std::function<void()> call_;
  double totalTime_;
  double currentTime_ = 0.0;
  int repeatCount_;
};

}  // namespace platform
