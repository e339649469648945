/*
 * Names the keys under which ExtraDataManager stores its values; writer and reader have to use the
 * same text, or the reader gets null.
 */
#pragma once

namespace velku {

// Keys of the tunable extras kept by ExtraDataManager.
struct ExtraDataHashKey {
  static constexpr const char* TAKEOUT_REWARD = "takeOutReward";
  static constexpr const char* CLEAR_TABLE_REWARD = "clearTableReward";
  static constexpr const char* WAKE_UP_REWARD = "wakeUpReward";
  static constexpr const char* PACKAGE_PUSH = "showPackagePush";
  static constexpr const char* REVIEW_PUSH = "showReviewPush";
  // The key is matched letter by letter, so this spelling has to stay the same wherever it is
  // written.
  static constexpr const char* FRIEND_QUEST_RET_TIME = "friendQuestRetensionSec";
  static constexpr const char* FRIEND_QUEST_MAX_COUNT = "friendQuestMaxTimes";
  static constexpr const char* FRIEND_QUEST_ONOFF = "friendQuestOnoff";
  static constexpr const char* RECENT_LOGIN = "recentLogin";
  static constexpr const char* PUSHED_FRIEND = "pushedFriend";
};

}  // namespace velku
