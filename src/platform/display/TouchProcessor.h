#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/display/Touch.h"

namespace platform {

class Stage;

// Turns finger input into touch events on the stage's display list. The app backend feeds it
// in stage coordinates:
//   onTouch(id, BEGAN, x, y)  a finger (or the mouse button) goes down; the touch takes the
//                             topmost touchable object under it for its whole life
//   onTouch(id, MOVED, x, y)  it moves (ignored for an id that is not down)
//   onTouch(id, ENDED, x, y)  it is lifted
// Each call dispatches one TouchEvent at once; touches that did not change in it are STATIONARY.
//
// Desktop stand-ins for a two-finger pinch (ids below kReservedIds are taken by them):
//   setMirroredFinger(pivot)  while set, the first finger down brings a second one mirrored
//                             around the pivot, moving and lifting with it in the same events
//                             (modifier + drag); std::nullopt lifts the second finger
//   pinch(x, y, delta)        a complete pinch about (x, y) that widens the distance between
//                             the two fingers by delta (the mouse wheel)
class TouchProcessor {
 public:
  static constexpr std::int64_t kReservedIds = -1000;

  explicit TouchProcessor(Stage& stage) : stage_(stage) {}

  void onTouch(std::int64_t id, TouchPhase phase, float x, float y);
  void setMirroredFinger(std::optional<Point> pivot);
  void pinch(float x, float y, float delta);

  // Fingers down now.
  int fingersDown() const { return static_cast<int>(touches_.size()); }

 private:
  struct Change {
    std::int64_t id;
    TouchPhase phase;
    Point position;
    // A simulated finger takes the target of the real one instead of a hit test.
    std::optional<std::int64_t> targetOf;
  };

  void process(const std::vector<Change>& changes);
  Touch* find(std::int64_t id);
  Point mirrored(Point p) const { return {2 * mirrorPivot_->x - p.x, 2 * mirrorPivot_->y - p.y}; }

  Stage& stage_;
  std::vector<Touch> touches_;
  std::optional<Point> mirrorPivot_;
  std::optional<std::int64_t> mirroredId_;
};

}  // namespace platform
