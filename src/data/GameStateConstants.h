/*
 * Names the application states that GameStateManager holds and compares as text, starting from
 * "entry".
 */
#pragma once

namespace velku {

// The application states.
struct GameStateConstants {
  static constexpr const char* ENTRY_STATE = "entry";
  static constexpr const char* IN_GAME_STATE = "in_game";
  static constexpr const char* DECORATE_STATE = "decorate";
  static constexpr const char* VISIT_FRIEND = "friend";
  static constexpr const char* NOVEL_EVENT_STATE = "novel_event";
};

}  // namespace velku
