/*
 * Measures how far a touch moved in an object's own coordinates and picks touches out of an event
 * by target and phase. The lookups share one filter and return pointers into the event's own list,
 * so they hold only while that event lives.
 */
#include "platform/display/Touch.h"

#include <algorithm>

namespace platform {

Point Touch::getMovement(const DisplayObject& space) const {
  // Both positions go through the present transform of `space`, so movement of the object itself
  // is not counted.
  const Point now = getLocation(space), before = getPreviousLocation(space);
  return {now.x - before.x, now.y - before.y};
}

namespace {
bool matches(const Touch& touch, const DisplayObject* target, std::optional<TouchPhase> phase) {
  return (target == nullptr || touch.isTouching(*target)) && (!phase || touch.phase() == *phase);
}
}  // namespace

std::vector<const Touch*> TouchEvent::getTouches(const DisplayObject* target, std::optional<TouchPhase> phase) const {
  std::vector<const Touch*> result;
  for (const Touch& touch : touches_)
    if (matches(touch, target, phase)) result.push_back(&touch);
  return result;
}

const Touch* TouchEvent::getTouch(const DisplayObject* target, std::optional<TouchPhase> phase) const {
  for (const Touch& touch : touches_)
    if (matches(touch, target, phase)) return &touch;
  return nullptr;
}

int TouchEvent::fingersDown() const {
  return static_cast<int>(
      std::count_if(touches_.begin(), touches_.end(), [](const Touch& t) { return t.phase() != TouchPhase::ENDED; }));
}

}  // namespace platform
