#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/events/Event.h"

namespace velku {

// The result of a storage module's save or load; loadedData is any JSON value, or null.
class GameDataEvent : public platform::Event {
 public:
  static inline const std::string DATA_ACTION_SUCCESS = "gameDataEventsuccess";
  static inline const std::string DATA_ACTION_FAILURE = "gameDataEventfailure";

  GameDataEvent(const std::string& type, nlohmann::json loadedData, bool bubbles = false)
      : platform::Event(type, bubbles), loadedData_(std::move(loadedData)) {}

  const nlohmann::json& loadedData() const { return loadedData_; }

 private:
  nlohmann::json loadedData_;
};

}  // namespace velku
