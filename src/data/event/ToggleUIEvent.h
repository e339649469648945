#pragma once

#include <string>

#include "platform/events/Event.h"

namespace velku {

// A two-state toggle changed state.
class ToggleUIEvent : public platform::Event {
 public:
  static inline const std::string TOGGLE_CHANGED = "toggle_ui_eventtoggle_changed";

  using platform::Event::Event;
};

}  // namespace velku
