/*
 * Names the areas that log lines are filed under, as strings that Logger looks up among its
 * switches.
 */
#pragma once

#include <string>

namespace velku {

// The area tag that every log line carries.
class LogTag {
 public:
  // The string, not the constant's name, is what Logger matches and prints, and the two can
  // differ: USER_INTERFACE is "ui". Two constants with the same string would share one switch.
  // WebPicture writes its refusals and failed loads under this tag.
  static inline const std::string GENERAL = "general";
  static inline const std::string INIT_PROCESS = "init_process";
  static inline const std::string TOUCH_HITBOX = "touch_hitbox";
  static inline const std::string STATE_CHANGE = "state_change";
  static inline const std::string USER_INTERFACE = "ui";
  static inline const std::string IN_GAME_VALUE_ARCHIVING = "value_archiving";
  static inline const std::string GRAPHICS_MEM_PROFILE = "graphics_mem";
  static inline const std::string TEXTURE_REF_COUNTING = "texture_ref_count";
  // Cache reports its entry count under this tag after a resize and after storing a value.
  static inline const std::string CACHE = "cache";
  static inline const std::string DATA_LOAD = "data_load";
  static inline const std::string DATA_SAVE = "data_save";
  static inline const std::string CAMERA = "camera";
  static inline const std::string INDICATION = "indication";
  static inline const std::string ACTION_QUEUE = "action_queue";
  // The string is shorter than the name: a switch must be set for "xml".
  static inline const std::string LOAD_XML = "xml";
  static inline const std::string FURNITURE_HANDLING = "furniture_handling";
  static inline const std::string CHARACTER_ACTION = "character_action";
  static inline const std::string OVEN_STATE = "oven_state";
  static inline const std::string FREEZER_STATE = "freezer_state";
  static inline const std::string STAND_STATE = "stand_state";
  static inline const std::string LOTTERY = "lottery";
  static inline const std::string ITEM_STOCK = "item_stock";
  // Here too the string differs from the name, so log output has to be searched for
  // "placed_on_map".
  static inline const std::string PLACED_ITEM_LISTS = "placed_on_map";
  static inline const std::string QUEST = "quest";
  static inline const std::string SHOP_MANAGEMENT = "shop_management";
  static inline const std::string FEVER = "fever";
};

}  // namespace velku
