#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/anim/DelayedCall.h"
#include "platform/display/IAnimatable.h"
#include "platform/anim/Tween.h"

namespace platform {

using JugglerId = std::uint64_t;

// The animation clock: advances every added animatable by the time it is given. Objects added
// while it advances run from the next advance; objects removed while it advances (even the one
// running) are skipped from then on and stay alive until their own call has returned.
class Juggler : public IAnimatable {
 public:
  Juggler() = default;
  ~Juggler() override;
  Juggler(const Juggler&) = delete;
  Juggler& operator=(const Juggler&) = delete;

  // The game's clock, advanced by the frame loop.
  static Juggler& main();

  // Holds the object until it is removed or, for tweens and delayed calls, done. Adding an object
  // already here returns its id again; a null object gets id 0.
  JugglerId add(std::shared_ptr<IAnimatable> object);
  void remove(const IAnimatable* object);
  bool removeByID(JugglerId id);
  bool contains(const IAnimatable* object) const;
  bool containsID(JugglerId id) const;
  void purge();

  template <class T>
  std::shared_ptr<Tween> tween(const std::shared_ptr<T>& target, double time, TweenOptions options = {}) {
    auto created = Tween::create(target, time, std::move(options));
    add(created);
    return created;
  }
  template <class T>
  void removeTweens(const std::shared_ptr<T>& target) {
    removeTweensOf(std::weak_ptr<const void>(target));
  }
  template <class T>
  bool containsTweens(const std::shared_ptr<T>& target) const {
    return containsTweensOf(std::weak_ptr<const void>(target));
  }

  JugglerId delayedCall(std::function<void()> call, double delay);
  // Calls every `interval` seconds, `repeatCount` times (0 = until removed).
  JugglerId repeatCall(std::function<void()> call, double interval, int repeatCount = 0);

  void advanceTime(double seconds) override;

  // A paused juggler ignores advanceTime (the application in the background).
  void setPaused(bool paused) { paused_ = paused; }
  bool isPaused() const { return paused_; }
  double elapsedTime() const { return elapsedTime_; }

 private:
  struct Entry {
    JugglerId id;
    std::shared_ptr<IAnimatable> object;  // null once removed
  };

  std::shared_ptr<IAnimatable> detach(Entry& entry);
  template <class Predicate>
  bool removeIf(Predicate matches);
  void removeTweensOf(const std::weak_ptr<const void>& target);
  bool containsTweensOf(const std::weak_ptr<const void>& target) const;
  void compact();

  std::vector<Entry> entries_;
  JugglerId nextId_ = 1;
  int advancing_ = 0;
  bool paused_ = false;
  double elapsedTime_ = 0.0;
};

}  // namespace platform
