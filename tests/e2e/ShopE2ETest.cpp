/*
 * Buys a decoration in one scripted run of the whole game and judges it from what the run leaves:
 * the printed states, the item counts before and after the purchase, and two screenshots. The save
 * is written before the game starts, at the same fixed clock that the run then uses.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameRun.h"

namespace {

using nlohmann::json;
using velku::test::clockAt;
using velku::test::FIXED_CLOCK_MS;
using velku::test::GameRunner;
using velku::test::linesStarting;
using velku::test::Picture;

// A returning player with the tutorial done and 5000 gold.
void prepare(GameRunner& game) {
  velku::test::startReturningPlayer(game, FIXED_CLOCK_MS, [](json& save) { save["item"]["MN00001"] = 5000; });
}

// The default bakery holds its two stands, all a new bakery may have: one goes to the stash first.
TEST(Shop, AStandBoughtFromTheCookerListIsPlacedInDecorateModeForItsGold) {
  GameRunner game;
  prepare(game);
  const auto list = game.file("cooker_list.png");
  const auto bought = game.file("bought_stand.png");
  const std::string script =
      std::string(velku::test::TO_PLAY) + "tap name managementBtn\nwait 0.5\n"
      "tap name decoBtn\nwait-state decorate 10\nwait 0.5\ncamera object QXDECO0006\nwait 0.5\ntap object QXDECO0006\nwait 0.5\ntap name stash\n"
      "wait 0.8\ntap name yesbtn\nwait 0.5\ntap name editend\nwait-state in_game 10\nwait 1\nprint state\n"
      "print slot item\ntap name managementBtn\nwait 0.5\ntap name shopBtn\nwait 0.8\ntap name kitchinbtn\n"
      "wait 0.3\ntap name tab2\nwait 0.3\nshot " + list.string() +
      "\ntap name DP_QXDECO0008\nwait-state decorate 10\nwait 0.5\nprint state\n"
      // From the counter's cell, where a chosen piece starts, to a free one.
      "drag 700 440 720 250 0.5\nwait 0.3\ntap name confirm\nwait 2\nshot " + bought.string() + "\nprint slot item\n";
  const auto run = game.run(script, clockAt(FIXED_CLOCK_MS));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(linesStarting(run.out, "state "), (std::vector<std::string>{"state in_game", "state decorate"}));
  const auto items = velku::test::printedSlots(run.out, "item");
  // The script prints the item slot once after the old stand is stashed and once after the new
  // piece is confirmed, so the two entries bracket the purchase alone.
  ASSERT_EQ(items.size(), 2u) << run.out;
  const json& before = items.front();
  const json& after = items.back();
  // A code that the slot does not hold counts as 0.
  EXPECT_EQ(before.value("QXDECO0008", 0), 0);
  EXPECT_EQ(after.value("QXDECO0008", 0), 1);
  // Measured from the earlier print and not from the prepared 5000, so only the purchase counts:
  // 5000 before would mean 4600 after.
  EXPECT_EQ(after.value("MN00001", 0), before.value("MN00001", 0) - 400);

  const Picture listShot(list), boughtShot(bought);
  // Stops here if a shot did not load, before its pixels are read.
  ASSERT_TRUE(listShot.loaded() && boughtShot.loaded());
  EXPECT_GT(listShot.distinctColours(), 20) << "the list with its cards";
  EXPECT_NE(boughtShot.rgb(800, 30), listShot.rgb(800, 30)) << "the HUD shows again over the bakery";
}

}  // namespace
