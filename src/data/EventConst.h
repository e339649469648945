#pragma once

#include <array>

namespace velku {

// Event tables and durations.
struct EventConst {
  // Cash shown for reaching the next multiple of 5 levels, indexed by level / 5.
  static constexpr std::array<int, 8> LevelUpRewardTable = {5, 7, 10, 10, 15, 15, 20, 30};
  static constexpr int NEWBIE_EVENT_DURATION = 60 * 60 * 24 * 7;
  static constexpr const char* NEWBIE_EVENT_FLAG = "150729_newbie_event";
};

// Kinds of event letters ("event_type" of the event-letter batch).
struct EventTypeKind {
  static constexpr const char* REVIEW_EVENT = "1";
  static constexpr const char* LEVEL_ACHIEVEMENT_5 = "2";
  static constexpr const char* LEVEL_ACHIEVEMENT_10 = "3";
  static constexpr const char* LEVEL_ACHIEVEMENT_15 = "4";
  static constexpr const char* TUTORIAL = "5";
};

// Switches of running events.
struct EventFlag {
  static constexpr bool PURCHASE_GOLD_X2_EVENT_150724 = true;
  static constexpr bool PREMIUM_BREAD_REWARD_X4_150724 = true;
};

}  // namespace velku
