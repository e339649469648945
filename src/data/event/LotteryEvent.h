#pragma once

#include <string>

#include "platform/events/Event.h"

namespace velku {

// Sent bubbling by lottery pictures while their reward animation runs and when it ends.
class LotteryEvent : public platform::Event {
 public:
  static inline const std::string ENABLE_INPUT = "lottery_eventenable_input";
  static inline const std::string DISABLE_INPUT = "lottery_eventdisable_input";

  using platform::Event::Event;
};

}  // namespace velku
