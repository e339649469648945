#pragma once

#include "data/drink/DrinkVO.h"

namespace velku {

// How close the player's two choices come to the ordered drink, by codes: one star, one more
// for the right base and one more for the right additive.
struct DrinkJudgement {
  DrinkPtr made;  // what the two choices make, or none
  bool baseMatches = false;
  bool additiveMatches = false;

  int stars() const { return 1 + (baseMatches ? 1 : 0) + (additiveMatches ? 1 : 0); }

  static DrinkJudgement judge(const DrinkVO& ordered, const DrinkMaterialVO& base, const DrinkMaterialVO& additive);
};

}  // namespace velku
