#pragma once

namespace velku {

// Names of the milestones kept by the game clock. Most hold milliseconds of game time; the two
// booster milestones hold seconds since the epoch.
struct MilestoneConst {
  static constexpr const char* UPGRADE_FEED = "upgrade_feed";
  static constexpr const char* HEART_FEED = "heart_feed";
  static constexpr const char* GOLD_ADMOBS = "gold_admobs";
  static constexpr const char* AD_VIDEO_GOLD_REWARD = "ad_video_gold_reward";
  static constexpr const char* AD_VIDEO_CASH_REWARD = "ad_video_cash_reward";
  static constexpr const char* EXP_BOOSTER_TIME = "exp_booster_time";
  static constexpr const char* AD_FREE_TIME = "ad_free_time";
  static constexpr const char* TRAINING_TIME = "training_time";
  static constexpr const char* REWARD_TRAINING_TIME = "reward_training_time";
};

}  // namespace velku
