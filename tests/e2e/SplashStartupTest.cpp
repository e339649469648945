#include <gtest/gtest.h>

#include "GameRun.h"

namespace {

using velku::test::GameRunner;
using velku::test::Picture;

// Start-up shows the logo under the black fade, then the title, whose terms notice the headless
// stand-in confirms.
TEST(SplashStartup, LogoFadesInThenTheTitleAsksForTheTerms) {
  GameRunner game;
  const auto run = game.run("wait 1.5\nshot title.png\nprint state\n", {"--headless"},
                            "VELKU_LOG=1");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("state entry"), std::string::npos);
  EXPECT_NE(run.err.find("\"중요공지\" answered with its first button"), std::string::npos) << run.err;

  Picture title(game.file("title.png"));
  ASSERT_TRUE(title.loaded());
  EXPECT_GT(title.distinctColours(), 1) << "the version label at least";
}

}  // namespace
