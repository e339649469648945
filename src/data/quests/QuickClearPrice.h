#pragma once

#include <algorithm>
#include <cmath>

namespace velku {

// The cash price of finishing a condition at once: nothing for a free one, else the share of the
// cost still to do, rounded half up and at least 1. A goal of 0 is priced as if nothing was done.
inline int calcuateCashCost(int cost, int value, int goal) {
  if (cost == 0) return 0;
  const double left = goal == 0 ? 1.0 : 1.0 - static_cast<double>(value) / goal;
  return std::max(1, static_cast<int>(std::floor(cost * left + 0.5)));
}

}  // namespace velku
