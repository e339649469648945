#include <string>

#include <gtest/gtest.h>

#include "GameRun.h"

namespace {

using velku::test::clockAt;
using velku::test::FIXED_CLOCK_MS;
using velku::test::GameRun;
using velku::test::GameRunner;
using velku::test::Picture;

constexpr const char* SETTINGS = "VELKU_COMMUNITY_BOARD_HOST=https://board.example ";

// The friend management screen and the friendship-box screen, opened from the friend bar while
// visiting the neighbour, on a bakery past the tutorial: both lists are empty without a friend
// service, a search leaves the list as it was and the board opens in the browser while the screen
// stays. A help on the neighbour's baking oven runs its gauge and gains nothing.
TEST(FriendManagement, TheBarsScreensOpenWithEmptyListsAndAHelpOnTheNeighboursOvenGainsNothing) {
  GameRunner game;
  velku::test::startReturningPlayer(game, FIXED_CLOCK_MS, {}, SETTINGS);

  const GameRun run = game.run(std::string(velku::test::TO_PLAY) +
                                   "print slot item\ndebug visit-neighbour\nwait 0.5\n"
                                   "camera object oven\ntap object oven\nwait 0.3\nshot help.png\nwait 1.5\n"
                                   "tap name community\nwait 0.5\ntap name addFriendBtn.png\nwait 0.7\nshot manage.png\n"
                                   "tap name request\nwait 0.2\ntap name find_off\nwait 0.2\n"
                                   "tap name findBtn\nwait 0.3\nshot find.png\n"
                                   "tap name matchingBtn\nwait 0.2\nprint services\n"
                                   // Still open: its close button is there to tap.
                                   "tap name cancle\nwait 0.3\n"
                                   "tap name community\nwait 0.5\ntap name sendBoxBtn\nwait 0.7\nshot box.png\nprint state\nprint slot item\n",
                               clockAt(FIXED_CLOCK_MS), SETTINGS);
  ASSERT_EQ(run.status, 0) << run.err << run.out;
  EXPECT_NE(run.out.find("browser https://board.example/velkubakery/board?cd=227"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("state friend"), std::string::npos) << run.out;
  const auto items = velku::test::linesStarting(run.out, "slot item ");
  ASSERT_EQ(items.size(), 2u) << run.out;
  EXPECT_EQ(items[1], items[0]) << "the help gained nothing";
  for (const char* shot : {"help.png", "manage.png", "find.png", "box.png"}) EXPECT_TRUE(Picture(game.file(shot)).loaded()) << shot;
}

}  // namespace
