#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/events/Event.h"

namespace platform {

enum class TouchPhase { BEGAN, MOVED, STATIONARY, ENDED };

// One finger (or the mouse) from the moment it goes down until it is lifted. It stays with the
// object it began on, wherever it moves. Positions are in stage coordinates.
class Touch {
 public:
  std::int64_t id() const { return id_; }
  TouchPhase phase() const { return phase_; }
  float globalX() const { return globalX_; }
  float globalY() const { return globalY_; }
  float previousGlobalX() const { return previousGlobalX_; }
  float previousGlobalY() const { return previousGlobalY_; }
  // The object the touch began on; null once that object is gone.
  DisplayObject* target() const { return target_.lock().get(); }

  Point getLocation(const DisplayObject& space) const { return space.globalToLocal({globalX_, globalY_}); }
  Point getPreviousLocation(const DisplayObject& space) const {
    return space.globalToLocal({previousGlobalX_, previousGlobalY_});
  }
  // The step since the previous position, in the coordinates of `space`.
  Point getMovement(const DisplayObject& space) const;
  // Whether the touch began on `object` or on something inside it.
  bool isTouching(const DisplayObject& object) const { return object.isAncestorOf(target()); }

 private:
  friend class TouchProcessor;
  std::int64_t id_ = 0;
  TouchPhase phase_ = TouchPhase::BEGAN;
  float globalX_ = 0, globalY_ = 0, previousGlobalX_ = 0, previousGlobalY_ = 0;
  std::weak_ptr<DisplayObject> target_;
};

// A change of the touches, sent (bubbling) to the object each changed touch began on. It carries
// every current touch, changed or not.
class TouchEvent : public Event {
 public:
  static constexpr const char* TOUCH = "touch";

  explicit TouchEvent(std::vector<Touch> touches) : Event(TOUCH, true), touches_(std::move(touches)) {}

  const std::vector<Touch>& touches() const { return touches_; }
  // The touches on `target` (or inside it), optionally only those in `phase`. A null target
  // means every touch.
  std::vector<const Touch*> getTouches(const DisplayObject* target,
                                       std::optional<TouchPhase> phase = std::nullopt) const;
  const Touch* getTouch(const DisplayObject* target, std::optional<TouchPhase> phase = std::nullopt) const;
  // Fingers on the screen: touches that have not ended.
  int fingersDown() const;

 private:
  std::vector<Touch> touches_;
};

}  // namespace platform
