#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace velku {

// The condition types of quests (the type number as text) and the dotted target key a condition
// of each type is matched by. An event key holds one or more dotted keys joined by "#"; a target
// matches when every "#" part of it occurs in the event key.
class QuestTargetKey {
 public:
  static inline const std::string BAKERY_BAKE_BUILD = "2";
  static inline const std::string MATERIAL_BUILD = "3";
  static inline const std::string MATERIAL_HARVEST = "4";
  static inline const std::string FRIEND_VISIT = "6";
  static inline const std::string FRIEND_GIVE_HELP = "7";
  static inline const std::string LOTTERY_DO = "8";
  static inline const std::string TABLE_CLEAR = "9";
  static inline const std::string TRASH_CLEAR = "10";
  static inline const std::string BEVERAGE_BUILD = "11";
  static inline const std::string GUEST_TAKEOUT = "13";
  static inline const std::string FRVER_INVOKE = "14";
  static inline const std::string INTERIOR_PLACE = "15";
  static inline const std::string GUEST_RECALL = "16";
  static inline const std::string GOLD_EARN = "17";
  static inline const std::string BAKE_HARVEST = "18";
  static inline const std::string BAKERY_BAKE_LEVEL_BUILD = "19";
  static inline const std::string INTERIOR_PURCHASE = "20";
  static inline const std::string INTERIOR_POINTS = "21";
  static inline const std::string GUEST_WAKE = "22";
  static inline const std::string FRIEND_CNT = "23";
  static inline const std::string STICKER_HARVEST = "24";
  static inline const std::string RECIPE_LEVEL_UP = "25";
  static inline const std::string INTERIOR_PURCHASE_MN00001 = "26";
  static inline const std::string MAP_EXTENDED = "27";
  static inline const std::string USE_MATERIAL = "29";
  static inline const std::string BEVERAGE_EARN_STAR = "30";
  static inline const std::string BAKE_SELL = "31";
  static inline const std::string BAKERY_UPGRADE_GOLD = "32";
  static inline const std::string FRIENDBOX_SEND = "34";
  static inline const std::string BAKERY_SOLD_OUT = "35";
  static inline const std::string RECIPE_HELP_FRIEND = "36";
  static inline const std::string RECIPE_RESEARCH = "37";
  static inline const std::string RECIPE_REQUST_HELP = "38";
  static inline const std::string MATERIAL_HARVEST_AMOUNTS = "39";
  static inline const std::string RECIPE_LEVEL_AMOUNTS = "40";
  static inline const std::string BREAD_HARVEST_LEVEL = "42";
  static inline const std::string CAKE_HARVEST_LEVEL = "43";
  static inline const std::string COOKIE_HARVEST_LEVEL = "44";
  static inline const std::string PIE_HARVEST_LEVEL = "45";
  static inline const std::string BREAD_SELL_LEVEL = "46";
  static inline const std::string CAKE_SELL_LEVEL = "47";
  static inline const std::string COOKIE_SELL_LEVEL = "48";
  static inline const std::string PIE_SELL_LEVEL = "49";
  static inline const std::string BREAD_BAKE_LEVEL = "50";
  static inline const std::string CAKE_BAKE_LEVEL = "51";
  static inline const std::string COOKIE_BAKE_LEVEL = "52";
  static inline const std::string PIE_BAKE_LEVEL = "53";
  static inline const std::string RECIPE_LEVEL_AMOUNTS_2 = "54";
  static inline const std::string RECIPE_LEVEL_AMOUNTS_3 = "55";
  static inline const std::string RECIPE_LEVEL_AMOUNTS_4 = "56";
  static inline const std::string RECIPE_LEVEL_AMOUNTS_5 = "57";
  static inline const std::string INTERIOR_PLACE_TYPE = "58";

  // Closes a bakery target, so that a kind or code is not found inside a longer one.
  static inline const std::string CLOSING_TAIL = ".5.4.3.2.1";

  // The target key of a condition row of that type; none for types without one.
  static std::optional<std::string> makeCondTargetValue(const std::string& type, const nlohmann::json& row);
  // Whether every "#" part of the target occurs in the event key; an empty event key matches nothing.
  static bool matches(const std::string& target, const std::string& eventKey);
  // base.1.2...level; the base alone for a level below 1.
  static std::string levelChain(const std::string& base, int level);
};

}  // namespace velku
