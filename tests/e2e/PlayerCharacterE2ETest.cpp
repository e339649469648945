/*
 * Runs one scripted session for a returning player that prints map and figures before and after a
 * floor tap, then checks both states in the single captured output.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "GameRun.h"

namespace {

using velku::test::clockAt;
using velku::test::FIXED_CLOCK_MS;
using velku::test::GameRunner;

// The floor tiles are tap kinds in cell order, x first, from (7, 7) of the default bakery.
std::string floorTileOf(int x, int y) { return std::to_string((x - 7) * 7 + (y - 7) + 1); }

TEST(PlayerCharacter, StandsInTheBakeryWithTheClerkAndWalksToATappedFloorCell) {
  GameRunner game;
  velku::test::startReturningPlayer(game, FIXED_CLOCK_MS);

  const auto shot = game.file("player.png");
  // Cell (12,12) becomes tap kind (12 - 7) * 7 + (12 - 7) + 1 = 41.
  const std::string script = std::string(velku::test::TO_PLAY) +
                             "print figures\nprint map\n"
                             "tap object QXDECO0001 " + floorTileOf(12, 12) + "\nwait 8\nprint map\nprint figures\n"
                             "shot " + shot.string() + "\n";
  const auto run = game.run(script, clockAt(FIXED_CLOCK_MS));
  ASSERT_EQ(run.status, 0) << run.err;
  // `print map` ends with the player's cell and the camera.
  const auto first = run.out.find("\nplayer (");
  // Stops here when nothing matched, because substr throws for a position past the end.
  ASSERT_NE(first, std::string::npos) << run.out;
  // The 14 characters include both newlines, so a longer cell such as (7,80) fails.
  EXPECT_EQ(run.out.substr(first, 14), "\nplayer (7,8)\n") << "the first free cell of the default bakery";
  EXPECT_NE(run.out.find("figure QXCHAR0001_QXCOTM0000 player (7,8)"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("figure QXCHAR0002 clerk (10,9)"), std::string::npos) << "behind the counter at (10,10)\n" << run.out;
  // Searching from first + 1 skips the starting position's line, and the leading newline keeps
  // figure lines from matching.
  EXPECT_NE(run.out.find("\nplayer (12,12)\n", first + 1), std::string::npos) << "walked to the tapped cell\n" << run.out;
  EXPECT_NE(run.out.find("figure QXCHAR0001_QXCOTM0000 player (12,12)"), std::string::npos) << run.out;
  EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace
