#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameRun.h"

namespace {

using velku::test::GameRunner;

// A damaged table of the unpacked package stops that start with a dialog whose answer closes the
// game; the next start unpacks the package again and reaches play.
TEST(InstalledContent, ADamagedTableOfTheInstalledPackageIsUnpackedAgainAtTheNextStart) {
  GameRunner game;
  velku::test::startReturningPlayer(game, velku::test::FIXED_CLOCK_MS);
  const std::filesystem::path table = game.file("storage") / "downloaded" / "BreadData.json";
  const std::string shipped = velku::test::readAll(table);
  ASSERT_FALSE(shipped.empty());
  std::ofstream(table, std::ios::binary) << "{\"data\":[";

  const std::string script = std::string(velku::test::TO_PLAY) + "print state\n";
  const auto stopped = game.run(script, velku::test::clockAt(velku::test::FIXED_CLOCK_MS), "VELKU_LOG=1");
  EXPECT_EQ(stopped.status, 0) << "the dialog's answer closes the game\n" << stopped.err;
  EXPECT_EQ(velku::test::countOf(stopped.err, "\"시작할 수 없음\" answered with its first button"), 1) << stopped.err;
  EXPECT_FALSE(velku::test::hasLine(stopped.out, "state in_game"));

  const auto next = game.run(script, velku::test::clockAt(velku::test::FIXED_CLOCK_MS));
  ASSERT_EQ(next.status, 0) << next.err;
  EXPECT_TRUE(velku::test::hasLine(next.out, "state in_game"));
  EXPECT_EQ(velku::test::readAll(table), shipped);
}

// Without the story window's layout each scene of the opening ends at once, logged, and the
// opening goes on to the naming and to play.
TEST(InstalledContent, AMissingStoryWindowEndsEachSceneAndTheOpeningGoesOn) {
  GameRunner game;
  // The first start stops in the first scene, once the package is in.
  ASSERT_EQ(game.run("wait-name talkbtn 60\nquit\n", {"--headless"}).status, 0);
  ASSERT_TRUE(std::filesystem::remove(game.file("storage") / "downloaded" / "ui" / "novel_window_config.json"));

  const auto run = game.run(
      "wait-name inputTf 60\ntap name inputTf\ntype 벨쿠빵집\ntap name confirm\nwait-name checkbtn 10\n"
      "tap name checkbtn\nwait-state in_game 60\nprint state\nprint slot nick\n",
      {"--headless"}, "VELKU_LOG=1");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(velku::test::hasLine(run.out, "state in_game"));
  EXPECT_EQ(velku::test::printedSlot(run.out, "nick"), "벨쿠빵집");
  EXPECT_EQ(velku::test::countOf(run.err, "no story window can be built; the scene TQuest1_"), 3) << run.err;
}

}  // namespace
