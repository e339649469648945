#pragma once

#include <string>

namespace velku {

// Keys of the parameter object shared by the steps of one batch tree.
class BatchParameterType {
 public:
  // Outcome so far (bool); a failing step writes false. An absent key counts as success.
  static inline const std::string RESULT = "result";
  // The failure (GameErrorVO), written beside a false result.
  static inline const std::string ERROR = "error";
  static inline const std::string COST = "cost";
  static inline const std::string GAIN = "gain";
  static inline const std::string POPOUT = "popout";
  static inline const std::string TARGET = "target";
  static inline const std::string GAUGE_TEXT = "gauge_text";
  static inline const std::string ACTION_DESC = "desc";
  static inline const std::string MATERIAL = "material";
  static inline const std::string BREAD = "bread";
  static inline const std::string UPGRADE_RESULT = "upgrade_result";
  static inline const std::string FURNITURE = "furniture";
  static inline const std::string STAND = "stand";
  static inline const std::string DRINK_BASE = "drink_base";
  static inline const std::string DRINK_ADDITIVE = "drink_additive";
  static inline const std::string DRINK_REQUESTED = "drink_requested";
  static inline const std::string DRINK_SATISFACTION = "drink_satisfaction";
  // One key, two uses: the lottery record going into a pick, the picked item coming out.
  static inline const std::string LOTTERY = "lottery";
  static inline const std::string LOTTERY_REWARD = "lottery";
  static inline const std::string FRIEND = "friend";
  static inline const std::string HELP = "help";
  static inline const std::string LETTER = "letter";
  static inline const std::string QUEST_COND = "quest_cond";
  static inline const std::string QUEST_REWARD_LETTER = "quest_reward_letter";
  static inline const std::string SHOP_NAME = "shopname";
  static inline const std::string FEED_DATA = "feedData";
  static inline const std::string COUPON = "coupon";
  static inline const std::string COSTUME = "costume";
  static inline const std::string EVENT_TYPE = "event_type";
  static inline const std::string ACCOUNT = "account";
  static inline const std::string MAP = "map";
  static inline const std::string NOTICE = "notice";
  static inline const std::string HELPED_TODAY = "helped";
  static inline const std::string START_TAB = "tab";
  static inline const std::string TARGET_TYPE = "targetType";
  static inline const std::string PROB = "prob";
};

}  // namespace velku
