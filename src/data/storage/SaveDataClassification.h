#pragma once

#include <string>

namespace velku {

// The slots of the save file, each written by the feature that owns its value. A single oven or
// freezer is saved under OVEN or FREEZER followed by its number.
class SaveDataClassification {
 public:
  static inline const std::string ITEM = "item";
  static inline const std::string BREAD = "bread";
  static inline const std::string QUEST = "quest";
  static inline const std::string MAP = "map";
  static inline const std::string OVEN = "oven";
  static inline const std::string STAND = "stand";
  static inline const std::string FREEZER = "freezer";
  static inline const std::string REGULAR_CUSTOMER = "regular_customer";
  static inline const std::string CONFIG = "config";
  static inline const std::string USERDATA = "userData";
  static inline const std::string NICKNAME = "nick";
  static inline const std::string MILESTONE = "milestone";
  static inline const std::string DAILY_COUNT = "daily_count";
  static inline const std::string SHOW_NOTICE = "show_notice";
  static inline const std::string ACCOUNT = "account";
  static inline const std::string FURNITURE_STATE = "furniture_state";
  static inline const std::string WEARING_CLOTH = "wearing_cloth";
  static inline const std::string VALUE_ARCHIVE = "value_archive";
  // true once the starting stock of a new bakery has been handed out for this save.
  static inline const std::string STARTING_STOCK = "starting_stock";
};

// Slots that are read at start-up but written by nothing.
class LocalHashKey {
 public:
  static inline const std::string RECENT_LOGIN = "recentLogin";
  static inline const std::string PUSHED_FRIEND = "pushedFriend";
};

}  // namespace velku
