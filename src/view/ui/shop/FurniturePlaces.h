#pragma once

#include <string>

namespace velku {

// What the lists and the limit screen tell about the places for a furniture type.
struct FurniturePlaces {
  static inline const std::string FULL_TEXT = "#UI_TEXT_000083";
  static inline const std::string NEXT_SIZE_TEXT = "#UI_TEXT_000111";
  static inline const std::string NO_MORE_TEXT = "#UI_TEXT_000085";

  // Whether the type has a place limit (tables, chairs, ovens, stands, freezers).
  static bool isLimited(const std::string& type);
  // The first map width from the current one whose first extension grants places for the type;
  // -1 when no extension of a larger size is left.
  static int nextExtOf(const std::string& type);
  // The place-info line of a list tab of that type; empty for a type without a limit.
  static std::string placeInfoText(const std::string& type);
};

}  // namespace velku
