#pragma once

namespace velku {

// The fixed ids of the local notifications: one pending notice per kind.
struct PushContext {
  static constexpr int STAND_COMPLETE_PUSH = 10001;
  static constexpr int OVEN_COMPLETE_PUSH = 10002;
  static constexpr int FREEZER_COMPLETE_PUSH = 10003;
  static constexpr int FRIEND_QUEST_PUSH = 10004;
  static constexpr int REWARD_ID = 10005;
  static constexpr int TRAINING_ID = 10006;
};

}  // namespace velku
