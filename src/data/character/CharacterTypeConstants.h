/*
 * Holds the type words of character records and tells the regular customers' kinds from the rest.
 * RegularCustomerVO::make picks a record class by the same five regular words.
 */
#pragma once

#include <string>

namespace velku {

// The "type" of a character record, which decides the figure made of it.
struct CharacterTypeConstants {
  static inline const std::string NORMAL = "normal";
  static inline const std::string SLEEPY = "sleep";
  static inline const std::string QUEST = "quest";
  static inline const std::string FEVER = "fever";
  static inline const std::string PLAYER = "player";
  static inline const std::string CLERK = "clerk";
  static inline const std::string REGULAR_TOUCH = "regular_touch";
  static inline const std::string REGULAR_EAT_MUCH = "regular_eat_much";
  static inline const std::string REGULAR_DRAW_POSTER = "regular_draw_poster";
  static inline const std::string REGULAR_TAKEOUT_MUCH = "regular_takeout_much";
  static inline const std::string REGULAR_THROW_TRASH = "regular_throw_trash";

  // Compares whole words, so a shared "regular_" prefix is not enough: a new regular kind has to
  // be added here as well as in RegularCustomerVO::make.
  static bool isRegular(const std::string& type) {
    return type == REGULAR_TOUCH || type == REGULAR_EAT_MUCH || type == REGULAR_DRAW_POSTER ||
           type == REGULAR_TAKEOUT_MUCH || type == REGULAR_THROW_TRASH;
  }
};

}  // namespace velku
