#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameRun.h"
#include "platform/storage/StorageLock.h"

namespace {

using nlohmann::json;
using velku::test::GameRunner;
using velku::test::Picture;

// A fresh start goes from the logo through the title and loading to play and saves the starter
// inventory; later starts restore the save instead of taking the new player's path.
TEST(Startup, FreshStartReachesPlayAndLaterStartsRestoreTheSave) {
  GameRunner game;
  const auto first = game.run("wait 4\nshot loading.png\n" + velku::test::playOpening() + "print state\n", {"--headless"});
  const std::string script = "wait-state in_game 60\nprint state\n";
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.out, "state in_game\n");
  Picture loading(game.file("loading.png"));
  ASSERT_TRUE(loading.loaded());
  EXPECT_GT(loading.distinctColours(), 3) << "the loading screen is drawn";

  json save = game.save();
  ASSERT_TRUE(save.is_object());
  EXPECT_EQ(save["item"]["QXCOTM0000"], 1);
  EXPECT_EQ(save["item"]["QXDECO0006"], 2);

  // The saved counts come back as they are.
  save["item"]["QXDECO0006"] = 5;
  game.writeSave(save);
  const auto second = game.run(script + "print friends\n", {"--headless"});
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(second.out,
            "state in_game\nfriends ingame 0 installed 0 contacts 0 requests 0 recommended 0\n"
            "neighbour 0 토바린 level 30 desk 3\n")
      << "the package's neighbour, and no friend without a friend service";
  EXPECT_EQ(game.save()["item"], save["item"]);

  // A returning player whose save lost its inventory gets no starter items.
  save.erase("item");
  game.writeSave(save);
  const auto third = game.run(script, {"--headless"});
  ASSERT_EQ(third.status, 0) << third.err;
  EXPECT_EQ(game.save()["item"], json::object());
}

// A new player's controls wait for the tutorial's pointer and show it: the free-charge button's
// green (0x5cc96b) is drawn times 0xaaaaaa.
TEST(Startup, ANewPlayersHudIsDrawnGreyedWhileTheTutorialHoldsItsTaps) {
  GameRunner game;
  const auto run = game.run(velku::test::playOpening() + "wait 1\nshot hud.png\n", {"--headless"});
  ASSERT_EQ(run.status, 0) << run.err;
  Picture hud(game.file("hud.png"));
  ASSERT_TRUE(hud.loaded());
  EXPECT_EQ(hud.rgb(60, 700), 0x3d8647u);
}

// While one copy holds the storage folder, another says so, exits with 1 and writes nothing there.
TEST(Startup, ASecondCopyOnTheSameStorageFolderExitsWithOne) {
  GameRunner game;
  const auto storage = game.file("storage");
  std::filesystem::create_directories(storage);
  const std::string script = "wait-state in_game 60\nprint state\n";
  {
    const auto running = platform::StorageLock::acquire(storage);  // what the first copy holds
    ASSERT_TRUE(running);
    const auto refused = game.run(script, {"--headless"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_NE(refused.err.find("is in use by another copy of the game"), std::string::npos) << refused.err;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(storage), {}), 1) << "only the lock file";
  }
  const auto later = game.run(velku::test::playOpening() + "print state\n", {"--headless"});
  EXPECT_EQ(later.status, 0) << later.err;
  EXPECT_EQ(later.out, "state in_game\n");
}

// A fresh start whose system dialogs fail asks the terms on the stage; a tap on "확인" leads to play.
TEST(Startup, HeadlessWithFailingSystemDialogsTheDrawnTermsDialogLeadsToPlay) {
  GameRunner game;
  const auto run = game.run("native fail\nwait 8\nshot terms.png\ntap 518 496\n" + velku::test::playOpening() + "print state\n",
                            {"--headless"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "state in_game\n");
  EXPECT_EQ(game.save()["config"]["isContracted"], true);
  Picture terms(game.file("terms.png"));
  ASSERT_TRUE(terms.loaded());
  EXPECT_NE(terms.rgb(518, 496), terms.rgb(30, 30)) << "the dialog's button is drawn over the dimmed title";
}

// An X server without its fonts (and no zenity on the path) cannot show the system's message box:
// the terms are asked in a dialog drawn on the stage, and a tap on "확인" lets the start-up go on.
TEST(Startup, WithoutSystemDialogsTheDrawnTermsDialogLeadsToPlay) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  GameRunner game;
  const auto run = game.run("wait 8\ntap 518 496\n" + velku::test::playOpening() + "print state\nquit\n", {},
                            "SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software xvfb-run -a env PATH=/nonexistent");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "state in_game\n");
  EXPECT_EQ(game.save()["config"]["isContracted"], true);
}

}  // namespace
