#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/events/Event.h"

namespace velku {

// A data file or web reply was read: data is the parsed object, or the text as a JSON string.
class DataLoaderEvent : public platform::Event {
 public:
  static inline const std::string LOAD_COMPLETE = "DataLoaderEventload_complete";

  // Refers to `data` without copying it: the event lives only while it is dispatched.
  DataLoaderEvent(const std::string& type, const nlohmann::json& data, bool bubbles = false)
      : platform::Event(type, bubbles), loaded_(&data) {}

  // Hides the untyped Event::data(), which stays empty for this event.
  const nlohmann::json& data() const { return *loaded_; }

 private:
  const nlohmann::json* loaded_;
};

}  // namespace velku
