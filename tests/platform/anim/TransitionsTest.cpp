/*
 * Pins down the easing curves by name and by value. Each curve in the name list is looked up with
 * find and must start at 0 and end at 1, then chosen points inside some curves are compared with
 * numbers worked out by hand. The last test separates the two lookups: find can report a miss,
 * byName cannot.
 */
#include "platform/anim/Transitions.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using platform::Transition;
namespace Transitions = platform::Transitions;

const char* const kAllNames[] = {
    "linear",          "easeIn",          "easeOut",          "easeInOut",        "easeOutIn",
    "easeInBack",      "easeOutBack",     "easeInOutBack",    "easeOutInBack",    "easeInElastic",
    "easeOutElastic",  "easeInOutElastic", "easeOutInElastic", "easeInBounce",     "easeOutBounce",
    "easeInOutBounce", "easeOutInBounce",
};

TEST(Transitions, EveryNamedCurveRunsFromZeroToOne) {
  for (const char* name : kAllNames) {
    Transition transition = Transitions::find(name);
    ASSERT_NE(transition, nullptr) << name;
    EXPECT_NEAR(transition(0.0), 0.0, 1e-9) << name;
    EXPECT_NEAR(transition(1.0), 1.0, 1e-9) << name;
  }
}

TEST(Transitions, ValuesInsideTheCurve) {
  struct Case {
    const char* name;
    double ratio;
    double expected;
  };
  // The plain ease curves are cubic: easeIn at 0.5 gives 0.5^3 = 0.125. The combined ones run two
  // half-size curves, so easeInOut at 0.25 is half of easeIn(0.5), 0.0625.
  const Case cases[] = {
      {"linear", 0.25, 0.25},
      {"easeIn", 0.5, 0.125},
      {"easeOut", 0.5, 0.875},
      {"easeInOut", 0.25, 0.0625},
      {"easeInOut", 0.75, 0.9375},
      {"easeOutIn", 0.25, 0.4375},
      {"easeInBack", 0.5, -0.0876975},
      {"easeOutBack", 0.5, 1.0876975},
      {"easeOutElastic", 0.5, 1.015625},
      {"easeInElastic", 0.5, -0.015625},
      {"easeOutBounce", 0.5, 0.765625},
      {"easeInBounce", 0.5, 0.234375},
      {"easeInOutBounce", 0.75, 0.5 + 0.5 * 0.765625},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Transitions::byName(c.name)(c.ratio), c.expected, 1e-6) << c.name << " at " << c.ratio;
  }
}

TEST(Transitions, NamesResolveToTheirFunctions) {
  EXPECT_EQ(Transitions::find("easeOutBounce"), &Transitions::easeOutBounce);
  EXPECT_EQ(Transitions::find("easeInOutElastic"), &Transitions::easeInOutElastic);
  EXPECT_EQ(Transitions::find("noSuchCurve"), nullptr);
  // The linear fallback lets the loop above call byName's result without a null check.
  EXPECT_EQ(Transitions::byName("noSuchCurve"), &Transitions::linear);
}

}  // namespace
