#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "platform/core/WallClock.h"
#include "platform/events/Event.h"

namespace platform {
class TouchEvent;
}

namespace velku {

// A control was touched; sent bubbling for each phase of the touch, so enclosing popups hear it.
class UICompEvent : public platform::Event {
 public:
  static inline const std::string SELECTED = "UICompEvent_selected";

  UICompEvent(const std::string& type, platform::TouchEvent* touchEvent, bool bubbles = false, std::any data = {})
      : platform::Event(type, bubbles, std::move(data)),
        touchEvent_(touchEvent),
        time_(platform::wallClock().nowMs()) {}

  // The touch that caused the selection; it is being dispatched itself, so it lives as long as this event.
  platform::TouchEvent* touchEvent() const { return touchEvent_; }
  // When the event was made, in milliseconds since 1970.
  std::int64_t time() const { return time_; }

 private:
  platform::TouchEvent* touchEvent_;
  std::int64_t time_;
};

}  // namespace velku
