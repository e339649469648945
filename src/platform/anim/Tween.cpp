/*
 * Animates numeric properties over time. TweenOptions gathers the settings, Tween::create in the
 * header turns the goals into accessors, and advanceTime then moves the clock. It cuts the given
 * seconds at cycle ends, and advanceWithinCycle handles each stretch: clock, callbacks, new
 * values, then repeat or completion. Callbacks may take the tween out of its juggler, so the
 * juggler is compared with the starting one before work goes on.
 */
#include "platform/anim/Tween.h"

#include <algorithm>

#include "platform/anim/Juggler.h"

namespace platform {

TweenOptions& TweenOptions::to(std::string property, double endValue) {
  goals_.push_back({std::move(property), {}, endValue});
  return *this;
}

TweenOptions& TweenOptions::to(TweenProperty property, double endValue) {
  goals_.push_back({{}, std::move(property), endValue});
  return *this;
}

TweenOptions& TweenOptions::transition(std::string_view name) {
  transition_ = Transitions::byName(name);
  return *this;
}

TweenOptions& TweenOptions::transition(Transition transition) {
  // apply() calls the curve unchecked, so a null pointer must not get through.
  transition_ = transition ? transition : Transitions::linear;
  return *this;
}

TweenOptions& TweenOptions::delay(double seconds) {
  delay_ = seconds;
  return *this;
}

TweenOptions& TweenOptions::repeatCount(int count) {
  // Negative counts become 0, which means endless repeats, not none.
  repeatCount_ = std::max(0, count);
  return *this;
}

TweenOptions& TweenOptions::reverse(bool reversed) {
  reverse_ = reversed;
  return *this;
}

TweenOptions& TweenOptions::nextTween(std::shared_ptr<Tween> next) {
  nextTween_ = std::move(next);
  return *this;
}

TweenOptions& TweenOptions::onStart(Callback callback) {
  onStart_ = std::move(callback);
  return *this;
}

TweenOptions& TweenOptions::onUpdate(Callback callback) {
  onUpdate_ = std::move(callback);
  return *this;
}

TweenOptions& TweenOptions::onRepeat(Callback callback) {
  onRepeat_ = std::move(callback);
  return *this;
}

TweenOptions& TweenOptions::onComplete(Callback callback) {
  onComplete_ = std::move(callback);
  return *this;
}

// A zero time would divide by zero; the shortest tween finishes on its first update.
constexpr double kShortestTime = 0.0001;

// The delay is stored as negative time: with a delay of 0.2 the clock starts at -0.2. The
// initialisers read options_, not the moved-from parameter, which relies on options_ being
// declared before the members that use it.
Tween::Tween(std::weak_ptr<const void> target, double time, TweenOptions options, std::vector<Animated> animated)
    : target_(std::move(target)),
      options_(std::move(options)),
      animated_(std::move(animated)),
      totalTime_(std::max(kShortestTime, time)),
      currentTime_(-options_.delay_),
      delay_(options_.delay_),
      repeatCount_(options_.repeatCount_) {}

// Compares ownership rather than addresses, so it still works once the target has expired.
bool Tween::targets(const std::weak_ptr<const void>& target) const {
  return !target_.owner_before(target) && !target.owner_before(target_);
}

void Tween::advanceTime(double seconds) {
  // Held for the whole update, so a callback that drops the target cannot pull it away mid-way.
  const std::shared_ptr<const void> target = target_.lock();
  if (!target) {
    // A lost target ends the tween silently: neither onComplete nor nextTween runs.
    leaveJuggler();
    return;
  }
  Juggler* const owner = juggler();
  while (seconds > 0.0 && juggler() == owner) seconds = advanceWithinCycle(seconds, owner);
}

double Tween::advanceWithinCycle(double seconds, const Juggler* owner) {
  if (isComplete()) return 0.0;
  const double previousTime = currentTime_;
  // During the delay this includes the remaining wait: at -0.2 with a total of 1 it is 1.2.
  const double restTime = totalTime_ - currentTime_;
  const double carryOver = seconds > restTime ? seconds - restTime : 0.0;

  currentTime_ = std::min(currentTime_ + seconds, totalTime_);
  if (currentTime_ <= 0.0) return 0.0;  // still waiting out the delay

  // A repeat also resets the clock to 0, so the cycle number, -1 only before the start, is what
  // keeps onStart to a single call.
  if (currentCycle_ < 0 && previousTime <= 0.0) {
    ++currentCycle_;
    if (options_.onStart_) options_.onStart_();
    if (juggler() != owner) return 0.0;
  }
  apply();
  if (options_.onUpdate_) options_.onUpdate_();
  // Removed by its own callback, the tween stops there: what removed it may be gone by now.
  if (juggler() != owner) return 0.0;

  if (previousTime < totalTime_ && currentTime_ >= totalTime_) {
    if (repeatCount_ != 1) {
      currentTime_ = 0.0;
      ++currentCycle_;
      // A count of 3 goes to 2, then 1, and the cycle that ends at 1 completes the tween: three
      // runs. A count of 0 is left alone and never gets there.
      if (repeatCount_ > 1) --repeatCount_;
      if (options_.onRepeat_) options_.onRepeat_();
    } else {
      complete();
      // Time past the end is dropped here; nextTween does not receive it.
      return 0.0;
    }
  }
  return carryOver;
}

void Tween::apply() {
  const double ratio = currentTime_ / totalTime_;
  // Cycle 0 runs forwards, cycle 1 backwards. The ratio is flipped before the curve, so the way
  // back retraces the same curve in reverse.
  const bool backwards = options_.reverse_ && currentCycle_ % 2 == 1;
  progress_ = options_.transition_(backwards ? 1.0 - ratio : ratio);
  for (Animated& property : animated_) {
    // The start value is read once, after the delay and onStart, and kept for later cycles. From
    // 10 to 30, a progress of 0.25 writes 15 and an overshoot of 1.1 writes 32.
    if (!property.started) {
      property.startValue = property.access.get();
      property.started = true;
    }
    property.access.set(property.startValue + (property.endValue - property.startValue) * progress_);
  }
}

void Tween::complete() {
  // The tween leaves before onComplete runs, so the callback may add it (or another) again.
  Juggler* const owner = juggler();
  leaveJuggler();
  // The follower joins before onComplete runs, and only if this tween was in a juggler.
  if (owner && options_.nextTween_) owner->add(options_.nextTween_);
  if (options_.onComplete_) options_.onComplete_();
}

}  // namespace platform
