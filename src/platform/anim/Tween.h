#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/JugglerMember.h"
#include "platform/anim/TweenProperty.h"
#include "platform/anim/Transitions.h"
#include "platform/core/Logger.h"

namespace platform {

class Tween;

// What a tween animates and how, written as a chain:
//   TweenOptions().to("x", 100).to("alpha", 0).transition("easeOutBack").delay(0.2).onComplete(done)
class TweenOptions {
 public:
  using Callback = std::function<void()>;

  TweenOptions& to(std::string property, double endValue);
  TweenOptions& to(TweenProperty property, double endValue);
  TweenOptions& transition(std::string_view name);
  TweenOptions& transition(Transition transition);
  TweenOptions& delay(double seconds);
  // 0 repeats forever.
  TweenOptions& repeatCount(int count);
  // Every second cycle runs backwards (needs a repeat count other than 1).
  TweenOptions& reverse(bool reversed = true);
  // Joins the juggler when this tween completes.
  TweenOptions& nextTween(std::shared_ptr<Tween> next);
  TweenOptions& onStart(Callback callback);
  TweenOptions& onUpdate(Callback callback);
  TweenOptions& onRepeat(Callback callback);
  TweenOptions& onComplete(Callback callback);

 private:
  friend class Tween;
  struct Goal {
    std::string name;  // empty for a custom accessor
    TweenProperty access;
    double endValue;
  };
  std::vector<Goal> goals_;
  Transition transition_ = Transitions::linear;
  double delay_ = 0.0;
  int repeatCount_ = 1;
  bool reverse_ = false;
  std::shared_ptr<Tween> nextTween_;
  Callback onStart_, onUpdate_, onRepeat_, onComplete_;
};

// Moves numeric properties of a target from their values at its first update to end values over
// a time. The target is held weakly: once it is gone the tween drops out of its juggler untouched.
// A tween advanced right after creation starts part-way, e.g. from a stored start time.
class Tween : public JugglerMember {
 public:
  template <class T>
  static std::shared_ptr<Tween> create(const std::shared_ptr<T>& target, double time, TweenOptions options = {});

  void advanceTime(double seconds) override;

  bool isComplete() const { return currentTime_ >= totalTime_ && repeatCount_ == 1; }
  double totalTime() const { return totalTime_; }
  // Time into the current cycle; 0 while the delay runs.
  double currentTime() const { return currentTime_ > 0.0 ? currentTime_ : 0.0; }
  // The transition's value at the current time.
  double progress() const { return progress_; }
  double delay() const { return delay_; }
  int repeatCount() const { return repeatCount_; }
  const std::shared_ptr<Tween>& nextTween() const { return options_.nextTween_; }
  bool targets(const std::weak_ptr<const void>& target) const;

 private:
  struct Animated {
    TweenProperty access;
    double startValue = 0.0;
    double endValue = 0.0;
    bool started = false;
  };

  Tween(std::weak_ptr<const void> target, double time, TweenOptions options, std::vector<Animated> animated);
  // Runs one stretch up to the end of the current cycle; returns the time left over. Stops as
  // soon as a callback has taken the tween out of `owner`.
  double advanceWithinCycle(double seconds, const Juggler* owner);
  void apply();
  void complete();

  std::weak_ptr<const void> target_;
  TweenOptions options_;
  std::vector<Animated> animated_;
  double totalTime_;
  double currentTime_;
  double delay_;
  double progress_ = 0.0;
  int repeatCount_;
  int currentCycle_ = -1;
};

template <class T>
std::shared_ptr<Tween> Tween::create(const std::shared_ptr<T>& target, double time, TweenOptions options) {
  std::vector<Animated> animated;
  for (auto& goal : options.goals_) {
    if (goal.name.empty()) {
      animated.push_back({goal.access, 0.0, goal.endValue});
    } else if (auto access = tweenProperty(*target, goal.name)) {
      animated.push_back({std::move(*access), 0.0, goal.endValue});
    } else {
      logWarning("anim", "tween target has no property \"" + goal.name + "\"");
    }
  }
  options.goals_.clear();
  return std::shared_ptr<Tween>(new Tween(target, time, std::move(options), std::move(animated)));
}

}  // namespace platform
