#pragma once

#include <functional>
#include <memory>

#include "platform/anim/JugglerMember.h"

namespace velku {

// A motion of the story player that a tween cannot express: it calls `apply` with the time run
// so far (up to its duration) on every frame, then `done` once.
class NovelMotion : public platform::JugglerMember {
 public:
  using Apply = std::function<void(double seconds)>;
  using Done = std::function<void()>;

  // Starts on the main animation clock.
  static std::shared_ptr<NovelMotion> start(double duration, Apply apply, Done done = nullptr);

  NovelMotion(double duration, Apply apply, Done done)
      : duration_(duration), apply_(std::move(apply)), done_(std::move(done)) {}

  void advanceTime(double seconds) override;
  // Leaves the clock without its last step or its done call.
  void stop();

 private:
  double duration_;
  double time_ = 0;
  Apply apply_;
  Done done_;
};

}  // namespace velku
