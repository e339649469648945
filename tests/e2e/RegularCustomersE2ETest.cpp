#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameRun.h"

namespace {

using nlohmann::json;
using velku::test::clockAt;
using velku::test::FIXED_CLOCK_MS;
using velku::test::GameRunner;
using velku::test::printedSlot;

// Start-up does not read the regulars' slot: a saved one, with a removed regular's entry among
// them, comes through a run whose saves rewrite the file exactly as it was.
TEST(RegularCustomers, TheSavedSlotIsKeptAsItIsUntilTheRoomReadsIt) {
  GameRunner game;
  ASSERT_EQ(game.run(velku::test::playOpening(), clockAt(FIXED_CLOCK_MS)).status, 0);
  json save = game.save();
  const json regulars = {{"QXCTMR0001", {{"favor", 3}, {"startTime", "1799999900000"}}},
                         {"QXCTMR0002", {{"favor", 0}, {"startTime", "0"}}},
                         {"QXCTMR0099", {{"favor", 9}, {"startTime", "5"}}}};
  save["regular_customer"] = regulars;
  velku::test::markAttendanceTaken(save, FIXED_CLOCK_MS);
  game.writeSave(save);

  const auto run =
      game.run("wait-state in_game 60\ngive MN00001 5\nwait 1\nprint slot item\nprint slot regular_customer\n",
               clockAt(FIXED_CLOCK_MS));
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(printedSlot(run.out, "item").value("MN00001", 0), save["item"].value("MN00001", 0) + 5) << "the file was rewritten";
  EXPECT_EQ(printedSlot(run.out, "regular_customer"), regulars);
}

}  // namespace
