#include <gtest/gtest.h>

#include "GameRun.h"

namespace {

using velku::test::GameRunner;
using velku::test::Picture;

constexpr const char* TERMS_ANSWERED = "\"중요공지\" answered with its first button";

// The first start shows the title after the logo and asks for the terms, which the headless
// stand-in confirms; the acceptance is saved, so the next start does not ask again.
TEST(SplashStartup, TermsAreAskedOnceOverTheTitleAndTheAcceptanceIsSaved) {
  GameRunner game;
  const auto first = game.run("wait 1.5\nshot title.png\n", {"--headless"}, "VELKU_LOG=1");
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_NE(first.err.find(TERMS_ANSWERED), std::string::npos) << first.err;
  Picture title(game.file("title.png"));
  ASSERT_TRUE(title.loaded());
  EXPECT_GT(title.distinctColours(), 3) << "the title picture";

  EXPECT_EQ(game.save()["config"]["isContracted"], true);

  const auto second = game.run("wait 1.5\n", {"--headless"}, "VELKU_LOG=1");
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(second.err.find(TERMS_ANSWERED), std::string::npos);
}

}  // namespace
