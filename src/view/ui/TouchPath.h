#pragma once

#include <cmath>

#include "data/constants/GameConstants.h"
#include "platform/display/Touch.h"

namespace velku {

// The path a finger has drawn since its touch began (its length, not its straight distance). A
// touch is a tap when the path stays under GameConstants::DRAG_THRESHOLD.
class TouchPath {
 public:
  void begin() {
    length_ = 0;
    started_ = true;
  }
  void add(const platform::Touch& touch) { length_ += stepLength(touch); }
  double length() const { return length_; }
  bool isDrag() const { return length_ >= GameConstants::DRAG_THRESHOLD; }
  // At touch end: whether the touch that began was a tap. A tap is taken once.
  bool takeTap() {
    if (isDrag() || !started_) return false;
    started_ = false;
    return true;
  }

  // The screen distance of the touch's last move step.
  static double stepLength(const platform::Touch& touch) {
    return std::hypot(touch.globalX() - touch.previousGlobalX(), touch.globalY() - touch.previousGlobalY());
  }

 private:
  double length_ = 0;
  bool started_ = false;
};

}  // namespace velku
