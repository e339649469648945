#pragma once

#include <string>

#include "platform/events/Event.h"

namespace velku {

// A character left the map and was disposed.
class CustomerEvent : public platform::Event {
 public:
  static inline const std::string DISPOSED = "CustomerEventdisposed";

  using platform::Event::Event;
};

}  // namespace velku
