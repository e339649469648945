#pragma once

#include <string>

#include "platform/events/Event.h"

namespace velku {

// The framework's only event; it carries its type and never bubbles.
class BatchEvent : public platform::Event {
 public:
  static inline const std::string BATCH_COMPLETE = "BatchEventbatch_complete";
  static inline const std::string BATCH_PROGRESSED = "BatchEventbatch_progressed";
  static inline const std::string BATCH_ALL_COMPLETE = "BatchEventbatch_all_complete";

  explicit BatchEvent(const std::string& type) : platform::Event(type, false) {}
};

}  // namespace velku
