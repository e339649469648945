/*
 * Checks how stored settings shape a launch. useLaunchSettings reads the random seed and the
 * headless clock start, applies the seed to the shared RandomSource, fills the clock into the
 * options, and returns an empty string or one line of error. The two settings fail differently: a
 * bad clock gives an error, a bad seed only a warning.
 */
#include "platform/app/LaunchSettings.h"

#include <gtest/gtest.h>

#include "platform/app/HeadlessBackend.h"
#include "platform/core/Logger.h"
#include "platform/core/RandomSource.h"
#include "platform/core/Settings.h"
#include "platform/core/WallClock.h"
#include "support/TestSupport.h"

namespace {

using platform::LaunchOptions;
using platform::RandomSource;
using platform::Settings;

class LaunchSettingsTest : public velku::test::CleanStateTest {
 protected:
  // Advances the shared source, so two calls in a row continue one sequence unless it is seeded
  // again in between.
  static std::vector<double> draws(int count) {
    std::vector<double> values;
    for (int i = 0; i < count; ++i) values.push_back(RandomSource::getInstance().nextReal());
    return values;
  }
};

TEST_F(LaunchSettingsTest, ASeededSourceGivesTheSameSequenceEveryTime) {
  Settings::getInstance().set("random_seed", "20261231");
  LaunchOptions options;
  ASSERT_EQ(platform::useLaunchSettings(options), "");
  const std::vector<double> first = draws(50);
  // Applying the same seed again rewinds the source; without this call the next 50 draws would
  // follow on from the first 50.
  ASSERT_EQ(platform::useLaunchSettings(options), "");
  EXPECT_EQ(draws(50), first);
  for (double value : first) {
    EXPECT_GE(value, 0.0);
    EXPECT_LT(value, 1.0);
  }
  Settings::getInstance().set("random_seed", "20261232");
  ASSERT_EQ(platform::useLaunchSettings(options), "");
  EXPECT_NE(draws(50), first);
}

TEST_F(LaunchSettingsTest, TheClockSettingStartsTheHeadlessClockUnlessTheCommandLineGaveOne) {
  Settings::getInstance().set("headless_clock_start", "1767225600000");
  LaunchOptions options;
  ASSERT_EQ(platform::useLaunchSettings(options), "");
  EXPECT_EQ(options.clockStartMs, 1767225600000);

  platform::HeadlessBackend backend(64, 36, options.clockStartMs);
  EXPECT_EQ(platform::wallClock().nowMs(), 1767225600000);
  backend.nextFrame();
  // One frame is 16.67 ms, which reads as 17 because the clock rounds to the nearest millisecond.
  EXPECT_EQ(platform::wallClock().nowMs(), 1767225600017);

  // The setting still holds the long number, so a 5 that survives the call shows that a start time
  // already in the options wins.
  options.clockStartMs = 5;
  ASSERT_EQ(platform::useLaunchSettings(options), "");
  EXPECT_EQ(options.clockStartMs, 5);
}

TEST_F(LaunchSettingsTest, AClockSettingThatIsNotANumberIsOneLine) {
  struct Case {
    const char* value;
    const char* error;
  };
  const Case cases[] = {
      {"tomorrow", "the setting headless_clock_start takes milliseconds since the epoch, not \"tomorrow\""},
      {"1e12", "the setting headless_clock_start takes milliseconds since the epoch, not \"1e12\""},
  };
  for (const Case& c : cases) {
    platform::resetAllSingletonsForTests();
    Settings::getInstance().set("headless_clock_start", c.value);
    LaunchOptions options;
    EXPECT_EQ(platform::useLaunchSettings(options), c.error);
  }
}

TEST_F(LaunchSettingsTest, ASeedThatIsNotANumberIsLoggedAndTheLaunchGoesOn) {
  // 4294967296 is 2^32, one more than the largest seed accepted.
  for (const char* value : {"abc", "-1", "4294967296"}) {
    platform::resetAllSingletonsForTests();
    std::vector<std::string> warnings;
    platform::Logger::setSink([&warnings](platform::LogLevel level, std::string_view, std::string_view message) {
      if (level == platform::LogLevel::Warning) warnings.emplace_back(message);
    });
    Settings::getInstance().set("random_seed", value);
    LaunchOptions options;
    EXPECT_EQ(platform::useLaunchSettings(options), "") << value;
    ASSERT_EQ(warnings.size(), 1u) << value;
    EXPECT_EQ(warnings[0], std::string("the setting random_seed takes a number from 0 to 4294967295, not \"") + value +
                               "\"; draws stay unseeded");
    // The sink writes into this round's vector, so it is taken out before the vector goes.
    platform::Logger::setSink(nullptr);
  }
}

}  // namespace
