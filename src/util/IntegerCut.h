#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace velku {

// A number from outside as an int, the fraction cut; out-of-range values (and NaN) are held to
// the int range so the conversion is always defined.
inline int cutToInt(double value) {
  if (std::isnan(value)) return 0;
  const double bounded = std::clamp(value, static_cast<double>(std::numeric_limits<int>::min()),
                                    static_cast<double>(std::numeric_limits<int>::max()));
  return static_cast<int>(bounded);
}

}  // namespace velku
