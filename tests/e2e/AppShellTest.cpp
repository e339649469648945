#include <cstdlib>

#include <gtest/gtest.h>

#include "GameRun.h"

namespace {

using velku::test::GameRunner;
using velku::test::Picture;

constexpr std::uint32_t kRed = 0xFF0000;

// A red quad at design (100, 100) of 200 x 100 lands at pixels x 182.8..548.4, y 150..300 when
// the root is scaled by 2340 / 1280 and 1080 / 720. The start-up logo shows under its fade
// meanwhile, so outside the quad is merely not red.
TEST(AppShell, HeadlessShotHasTheStageSizeAndTheRootScaledInXAndYApart) {
  GameRunner game;
  const auto run = game.run("wait 0.1\ndebug quad 100 100 200 100 FF0000\nprint root\nshot a.png\n",
                            {"--headless", "--size", "2340x1080"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("root x=0 y=0 scaleX=1.828125 scaleY=1.5"), std::string::npos) << run.out;

  Picture shot(game.file("a.png"));
  ASSERT_TRUE(shot.loaded());
  EXPECT_EQ(shot.width(), 2340);
  EXPECT_EQ(shot.height(), 1080);
  EXPECT_EQ(shot.rgb(366, 225), kRed);
  EXPECT_EQ(shot.rgb(185, 152), kRed);
  EXPECT_EQ(shot.rgb(546, 298), kRed);
  EXPECT_NE(shot.rgb(179, 225), kRed);
  EXPECT_NE(shot.rgb(552, 225), kRed);
  EXPECT_NE(shot.rgb(366, 147), kRed);
  EXPECT_NE(shot.rgb(366, 303), kRed);
}

TEST(AppShell, BackKeyReachesTheKeyHandlerWhichKeepsTheGameRunning) {
  GameRunner game;
  const auto run = game.run("key back\nkey back\nprint root\nprint services\n", {"--headless"}, "VELKU_LOG=1");
  ASSERT_EQ(run.status, 0) << run.err;
  // The handler prevents the default (quitting), so the script goes on to print.
  EXPECT_NE(run.out.find("root x="), std::string::npos);
  EXPECT_EQ(velku::test::countOf(run.out, "tnk interstitial_ad EndingAd"), 2) << run.out;
  EXPECT_NE(run.err.find("Resolution = 1280 x 720"), std::string::npos);
}

TEST(AppShell, BadScriptOrCommandLineExitsWithTwoAndOneLine) {
  GameRunner game;
  const auto badScript = game.run("wait 1\njump 3\n", {"--headless"});
  EXPECT_EQ(badScript.status, 2);
  EXPECT_NE(badScript.err.find("line 2: unknown command \"jump\""), std::string::npos) << badScript.err;
  EXPECT_EQ(badScript.err.find('\n'), badScript.err.size() - 1);

  const auto badSize = game.run("quit\n", {"--headless", "--size", "big"});
  EXPECT_EQ(badSize.status, 2);
  EXPECT_NE(badSize.err.find("--size"), std::string::npos);
}

TEST(AppShell, WaitForAStateNeverReachedExitsWithOne) {
  GameRunner game;
  const auto run = game.run("print state\nwait-state entry 1\nwait-state in_game 0.5\nprint root\n", {"--headless"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "state entry\n");
  EXPECT_NE(run.err.find("line 3: wait-state: still \"entry\" after 0.5 s"), std::string::npos) << run.err;
}

TEST(AppShell, FailedScreenshotExitsWithOne) {
  GameRunner game;
  const auto run = game.run("shot no/such/folder/a.png\n", {"--headless"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("line 1: shot: cannot write"), std::string::npos) << run.err;
}

// Xvfb's OpenGL keeps its old buffer size when the window goes full screen without a window
// manager, so the window draws with SDL's software renderer here. The D-Bus and X client
// libraries SDL loads for a window leave a little memory at exit that the leak checker cannot
// trace past their unloading; this run alone goes without it.
TEST(AppShell, WindowStartsUnderXvfbAndShowsTheScene) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  GameRunner game;
  const auto run = game.run("wait 0.2\ndebug quad 0 0 640 360 FF0000\nwait 0.1\nshot w.png\nquit\n", {},
                            "ASAN_OPTIONS=$ASAN_OPTIONS:detect_leaks=0 SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software xvfb-run -a");
  ASSERT_EQ(run.status, 0) << run.err;
  Picture shot(game.file("w.png"));
  ASSERT_TRUE(shot.loaded());
  // The quad covers the top-left quarter of the design area, whatever size the window took.
  EXPECT_EQ(shot.rgb(shot.width() / 8, shot.height() / 8), kRed);
  EXPECT_NE(shot.rgb(shot.width() * 7 / 8, shot.height() * 7 / 8), kRed);
}

}  // namespace
