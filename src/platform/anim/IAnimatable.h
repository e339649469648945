#pragma once

namespace platform {

// Anything the animation clock drives: tweens, delayed calls, frame animations, nested jugglers.
class IAnimatable {
 public:
  virtual ~IAnimatable() = default;
  virtual void advanceTime(double seconds) = 0;
};

}  // namespace platform
