/*
 * Feeds argument lists to parseCommandLine and checks both sides of its result: options when the
 * list is accepted, an error text when it is not. The first two tests cover a full command line
 * and an empty one, the third a table of refusals.
 */
#include "platform/app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

using platform::parseCommandLine;

TEST(CommandLine, ReadsEveryOption) {
  const auto result = parseCommandLine(
      {"--headless", "--storage", "/tmp/s", "--assets", "/tmp/a", "--size", "2340x1080", "--script", "-",
       "--clock", "1767225600000"});
  ASSERT_TRUE(result.options) << result.error;
  EXPECT_TRUE(result.options->headless);
  EXPECT_EQ(result.options->storage, "/tmp/s");
  EXPECT_EQ(result.options->assets, "/tmp/a");
  EXPECT_EQ(result.options->width, 2340);
  EXPECT_EQ(result.options->height, 1080);
  EXPECT_EQ(result.options->script, "-");
  EXPECT_EQ(result.options->clockStartMs, 1767225600000);
}

TEST(CommandLine, DefaultsToAWindowOfTheDesignSize) {
  const auto result = parseCommandLine({});
  ASSERT_TRUE(result.options);
  EXPECT_FALSE(result.options->headless);
  EXPECT_EQ(result.options->width, 1280);
  EXPECT_EQ(result.options->height, 720);
  EXPECT_TRUE(result.options->storage.empty());
  EXPECT_TRUE(result.options->script.empty());
  EXPECT_FALSE(result.options->clockStartMs);
}

TEST(CommandLine, RejectsBadInputWithOneLine) {
  // Near misses matter here: 99999999999999999999 is all digits but exceeds a signed 64-bit
  // number, and a lone --headless is refused although the full line above, with a script, passes.
  const std::vector<std::vector<std::string>> bad = {
      {"--fast"},
      {"--storage"},
      {"--script", ""},
      {"--size", "1280"},
      {"--size", "0x720"},
      {"--size", "1280x-5"},
      {"--size", "12a0x720"},
      {"--size", "99999x720"},
      {"--headless"},
      {"--headless", "--script", "-", "--clock", "now"},
      {"--headless", "--script", "-", "--clock", "-1"},
      {"--headless", "--script", "-", "--clock", "1.5e12"},
      {"--headless", "--script", "-", "--clock", "99999999999999999999"},
      {"--clock", "0"},
  };
  for (const auto& arguments : bad) {
    const auto result = parseCommandLine(arguments);
    // front() needs a non-empty list; an empty one could not stand in this table anyway, since it
    // parses to the defaults.
    EXPECT_FALSE(result.options) << arguments.front();
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(result.error.find('\n'), std::string::npos);
  }
}

}  // namespace
