/*
 * Plays one lottery pick in the real game and compares the inventory saved before the run with the
 * one printed after it. The purchase is confirmed with yesbtn, and the script waits for checkbtn
 * before it takes the prize picture.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameRun.h"

namespace {

using nlohmann::json;
using velku::test::clockAt;
using velku::test::FIXED_CLOCK_MS;
using velku::test::GameRunner;
using velku::test::printedSlot;
using velku::test::Picture;

// The lottery reached by the runner, as no control opens it yet: one pick takes 15 cash and saves
// one of the single pick's prizes in the inventory.
TEST(Lottery, OnePickTakesFifteenCashAndSavesThePrize) {
  GameRunner game;
  velku::test::startReturningPlayer(game, FIXED_CLOCK_MS);
  const json before = game.save()["item"];

  const std::string machine = game.file("machine.png").string();
  const std::string prize = game.file("prize.png").string();
  const auto run = game.run(std::string(velku::test::TO_PLAY) + "debug open LotteryPopup\nwait 1\nshot " +
                                machine + "\ntap name btn_1_turn\nwait 1\ntap name yesbtn\nwait-name checkbtn 10\nshot " + prize +
                                "\ntap name checkbtn\nwait 1\nprint slot item\n",
                            clockAt(FIXED_CLOCK_MS));
  ASSERT_EQ(run.status, 0) << run.err;
  const json item = printedSlot(run.out, "item");
  ASSERT_TRUE(item.is_object()) << run.out;
  EXPECT_EQ(item["MN00002"], before.value("MN00002", 0) - 15);
  // Which prize comes is left open, so the gains of the six codes are summed: whichever is won,
  // the sum is 1, and a code missing from either inventory counts as 0.
  int prizes = 0;
  for (const char* code : {"QXDECO0251", "QXDECO0260", "QXDECO0062", "QXDECO0060", "QXDECO0270", "QXDECO0272"})
    prizes += item.value(code, 0) - before.value(code, 0);
  EXPECT_EQ(prizes, 1) << run.out;
  EXPECT_GT(Picture(machine).distinctColours(), 3);
  EXPECT_GT(Picture(prize).distinctColours(), 3);
}

}  // namespace
