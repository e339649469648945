/*
 * Checks the conversion of arbitrary doubles to integers and coordinates: values out of range stop
 * at the nearest limit, and NaN becomes 0 or a given fallback.
 */
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "platform/core/Numbers.h"

namespace platform {
namespace {

TEST(Numbers, OutsideValuesBecomeIntegersInRange) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const struct {
    double value;
    std::int32_t asInt32;
    std::int64_t asInt64;
  } cases[] = {
      {4.9, 4, 4},
      {-4.9, -4, -4},
      {3e9, std::numeric_limits<std::int32_t>::max(), 3'000'000'000},
      {-3e9, std::numeric_limits<std::int32_t>::min(), -3'000'000'000},
      {1.7e24, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int64_t>::max()},
      {-1e300, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int64_t>::min()},
      {inf, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int64_t>::max()},
      {nan, 0, 0},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(clampToInt<std::int32_t>(each.value), each.asInt32) << each.value;
    EXPECT_EQ(clampToInt<std::int64_t>(each.value), each.asInt64) << each.value;
  }
  EXPECT_EQ(clampCoordinate(1e39), MAX_COORDINATE);
  EXPECT_EQ(clampCoordinate(-3e9), -MAX_COORDINATE);
  // The second argument stands in for NaN; a finite value in range, as below, keeps its fraction.
  EXPECT_EQ(clampCoordinate(nan, 7), 7);
  EXPECT_EQ(clampCoordinate(12.5), 12.5);
}

}  // namespace
}  // namespace platform
