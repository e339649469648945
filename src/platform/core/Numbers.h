#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace platform {

// A real number from outside the program as an integer: cut toward zero and held inside Int's
// range; not a number gives 0. A plain cast of an out-of-range value is undefined.
template <std::integral Int>
Int clampToInt(double value) {
  if (std::isnan(value)) return 0;
  // The bounds as doubles; the upper one rounds up to a power of two, so "<" keeps it exact.
  constexpr double low = static_cast<double>(std::numeric_limits<Int>::min());
  constexpr double high = static_cast<double>(std::numeric_limits<Int>::max());
  if (value <= low) return std::numeric_limits<Int>::min();
  if (value >= high) return std::numeric_limits<Int>::max();
  return static_cast<Int>(value);
}

// Positions and sizes read from layouts and atlases stay far inside what a float and an int hold.
inline constexpr double MAX_COORDINATE = 1e6;

// The value held in [-MAX_COORDINATE, MAX_COORDINATE]; not a finite number gives fallback.
inline double clampCoordinate(double value, double fallback = 0) {
  if (!std::isfinite(value)) return fallback;
  return std::fmax(-MAX_COORDINATE, std::fmin(value, MAX_COORDINATE));
}

}  // namespace platform
