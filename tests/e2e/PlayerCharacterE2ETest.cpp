#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameRun.h"

namespace {

using nlohmann::json;
using velku::test::GameRunner;

const std::vector<std::string> OPTIONS{"--headless", "--clock", "1800000000000"};

// The floor tiles are tap kinds in cell order, x first, from (7, 7) of the default bakery.
std::string floorTileOf(int x, int y) { return std::to_string((x - 7) * 7 + (y - 7) + 1); }

TEST(PlayerCharacter, StandsInTheBakeryWithTheClerkAndWalksToATappedFloorCell) {
  GameRunner game;
  ASSERT_EQ(game.run(velku::test::playOpening(), OPTIONS).status, 0);
  const auto saveFile = game.file("storage") / "configs" / "default_uid";
  std::ifstream in(saveFile);
  json save = json::parse(in, nullptr, false);
  in.close();
  save["quest"] = {{"lastNormalIndex", 5}};  // past the tutorial
  velku::test::markAttendanceTaken(save, 1800000000000.0);
  std::ofstream(saveFile) << save.dump();

  const auto shot = game.file("player.png");
  const std::string script = "wait-state in_game 60\nwait 1\ntap name closeBtn\nwait 0.6\n"
                             "print figures\nprint map\n"
                             "tap object QXDECO0001 " + floorTileOf(12, 12) + "\nwait 8\nprint map\nprint figures\n"
                             "shot " + shot.string() + "\n";
  const auto run = game.run(script, OPTIONS);
  ASSERT_EQ(run.status, 0) << run.err;
  // `print map` ends with the player's cell and the camera.
  const auto first = run.out.find("\nplayer (");
  ASSERT_NE(first, std::string::npos) << run.out;
  EXPECT_EQ(run.out.substr(first, 14), "\nplayer (7,8)\n") << "the first free cell of the default bakery";
  EXPECT_NE(run.out.find("figure QXCHAR0001_QXCOTM0000 player (7,8)"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("figure QXCHAR0002 clerk (10,9)"), std::string::npos) << "behind the counter at (10,10)\n" << run.out;
  EXPECT_NE(run.out.find("\nplayer (12,12)\n", first + 1), std::string::npos) << "walked to the tapped cell\n" << run.out;
  EXPECT_NE(run.out.find("figure QXCHAR0001_QXCOTM0000 player (12,12)"), std::string::npos) << run.out;
  EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace
