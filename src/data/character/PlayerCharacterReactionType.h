/*
 * Names the keys of the player character's reaction sets.
 * PlayerCharacterActionManager::findReactionByType matches a key exactly, letter case included,
 * against the "type" read from the rows.
 */
#pragma once

#include <string>

namespace velku {

// The reaction sets of the player character's table.
struct PlayerCharacterReactionType {
  static inline const std::string WELCOME = "welcome";
  static inline const std::string MANY_CUSTOMERS = "manyCustomers";
  static inline const std::string TRASH = "trash";
  static inline const std::string NO_BREAD = "noBread";
  static inline const std::string BAKE_BREAD = "bakeBread";
  static inline const std::string HARVEST_STAND = "harvestStand";
  static inline const std::string BORING = "boring";
  static inline const std::string TOUCH = "touch";
};

}  // namespace velku
