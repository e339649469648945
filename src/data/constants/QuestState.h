#pragma once

#include <string>

namespace velku {

// The states of a quest, as saved. A quest moves "0" -> "3" -> "1" -> "4" -> "2".
class QuestState {
 public:
  static inline const std::string NOT_RECEIVED = "0";
  static inline const std::string RECEIVED = "1";
  static inline const std::string CLEARED = "2";
  static inline const std::string TRIGGERED = "3";
  static inline const std::string COMPLETE = "4";
};

}  // namespace velku
