#pragma once

#include <string>

#include "platform/events/Event.h"

namespace velku {

// A tab bar changed its active tab.
class UITabEvent : public platform::Event {
 public:
  static inline const std::string TAB_CHANGED = "UITabEvent_tab_changed";

  using platform::Event::Event;
};

}  // namespace velku
