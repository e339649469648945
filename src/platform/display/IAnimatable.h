#pragma once

namespace platform {

// Anything the animation clock advances: movie clips, tweens, delayed calls.
class IAnimatable {
 public:
  virtual ~IAnimatable() = default;
  virtual void advanceTime(double seconds) = 0;
};

}  // namespace platform
