#pragma once

#include <string>

#include "platform/events/Event.h"

namespace velku {

// Sent by the game state manager; carries only its type and never bubbles.
class GameStateEvent : public platform::Event {
 public:
  static inline const std::string STATE_CHANGED = "GameStateEventstate_changed";
  static inline const std::string FEVER_STARTED = "GameStateEventfever_started";
  static inline const std::string FEVER_ENDED = "GameStateEventfever_ended";

  explicit GameStateEvent(const std::string& type) : platform::Event(type, false) {}
};

}  // namespace velku
