/*
 * Checks a pair of 32-bit integers: parsing from and writing to coordinate text, arithmetic that
 * changes the pair in place, and lengths that do not. Parsing never rejects its input here; a part
 * that is missing or has no leading digits becomes 0.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "util/IntegerPair.h"

namespace velku {
namespace {

TEST(IntegerPair, ReadsItsTextFormLeniently) {
  struct Case {
    std::string text;
    IntegerPair expected;
  };
  // Each part is read up to the first character that does not fit, so "1.9" gives 1 and extra
  // parts are ignored. A 0x prefix means hexadecimal, but a leading 0 does not mean octal: "08" is
  // 8. 4294967301 is 2^32 + 5, hence 5.
  const std::vector<Case> cases = {
      {"(3, 4)", IntegerPair(3, 4)},
      {"3,4", IntegerPair(3, 4)},
      {"(7)", IntegerPair(7, 0)},
      {"(1.9,2.5)", IntegerPair(1, 2)},
      {"(3,4,5)", IntegerPair(3, 4)},
      {"(0x10,08)", IntegerPair(16, 8)},
      {"", IntegerPair(0, 0)},
      {" (3,4)", IntegerPair(0, 4)},  // the space and ")" are dropped, so "(3" has no leading digits
      {"(-3,+12)", IntegerPair(-3, 12)},
      {"(\t-0X1f,abc)", IntegerPair(-31, 0)},
      {"(", IntegerPair(0, 0)},
      {"(4294967301,-1)", IntegerPair(5, -1)},  // wraps to 32 bits
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IntegerPair::makeValueByCoordString(c.text), c.expected) << "text: \"" << c.text << "\"";
  }
}

TEST(IntegerPair, WritesItsTextFormAndReadsItBack) {
  EXPECT_EQ(IntegerPair(15, 16).toCoordString(), "(15,16)");
  EXPECT_EQ(IntegerPair(-1, 0).toCoordString(), "(-1,0)");
  const IntegerPair pair(-3, 12);
  EXPECT_EQ(pair.toCoordString(), "(-3,12)");
  IntegerPair read(9, 9);
  read.setValueByCoordString(pair.toCoordString());
  EXPECT_EQ(read, pair);
}

TEST(IntegerPair, ArithmeticChangesThePairAndReturnsASeparateCopy) {
  IntegerPair pair(2, 3);
  IntegerPair sum = pair.add(IntegerPair(1, -1));
  EXPECT_EQ(pair, IntegerPair(3, 2));
  EXPECT_EQ(sum, IntegerPair(3, 2));
  // The result is a copy, so writing to it must not reach the pair it came from.
  sum.x = 100;
  EXPECT_EQ(pair.x, 3);

  // Each step works on the result of the one before: (3,2) - (5,5) = (-2,-3), then times -2 =
  // (4,6).
  EXPECT_EQ(pair.sub(IntegerPair(5, 5)), IntegerPair(-2, -3));
  EXPECT_EQ(pair.multiply(-2), IntegerPair(4, 6));
  EXPECT_EQ(pair, IntegerPair(4, 6));

  // Overflow wraps round to the smallest value instead of stopping at the largest.
  IntegerPair big(std::numeric_limits<std::int32_t>::max(), 1);
  EXPECT_EQ(big.add(IntegerPair(1, 0)).x, std::numeric_limits<std::int32_t>::min());
}

TEST(IntegerPair, LengthsLeaveThePairUnchanged) {
  const IntegerPair origin(1, 1);
  EXPECT_DOUBLE_EQ(IntegerPair(3, 4).length(), 5.0);
  EXPECT_DOUBLE_EQ(origin.lengthBetween(IntegerPair(4, 5)), 5.0);
  EXPECT_EQ(origin, IntegerPair(1, 1));
}

}  // namespace
}  // namespace velku
