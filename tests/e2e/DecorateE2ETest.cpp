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
using velku::test::nearColour;
using velku::test::printedSlot;
using velku::test::Picture;

// The menu opens the dock and its decorate button enters decorate mode.
const std::string TO_DECORATE =
    std::string(velku::test::TO_PLAY) +
    "tap name managementBtn\nwait 0.5\ntap name decoBtn\nwait-state decorate 10\nwait 0.5\nprint state\n";
// Where the default bakery's small pot (cell (9, 10)) is drawn with the camera of these runs, and
// one cell further along y: 80 px right and 40 px down.
constexpr const char* DRAG_POT_ONE_CELL = "drag 720 466 800 506 0.5\n";

TEST(Decorate, APotMovedOneCellStaysThereAcrossARestartAndACancelledOvenLeavesItsSlot) {
  GameRunner game;
  velku::test::startReturningPlayer(game, FIXED_CLOCK_MS);
  const auto shot = game.file("decorate.png");
  const std::string moveScript = TO_DECORATE + "print slot map\ntap object QXDECO0251\nwait 0.5\nshot " +
                                 shot.string() + "\n" + DRAG_POT_ONE_CELL +
                                 "wait 0.5\ntap name confirm\nwait 0.5\ntap name editend\nwait-state in_game 10\n"
                                 "wait 1\nprint state\nprint slot map\nprint map\n";
  const auto moved = game.run(moveScript, clockAt(FIXED_CLOCK_MS));
  ASSERT_EQ(moved.status, 0) << moved.err;
  EXPECT_EQ(linesStarting(moved.out, "state "), (std::vector<std::string>{"state decorate", "state in_game"}));
  EXPECT_EQ(linesStarting(moved.out, "piece QXDECO0251 "), std::vector<std::string>{"piece QXDECO0251 (9,11) 0 작은 화분"});
  const auto slots = linesStarting(moved.out, "slot map ");
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_NE(slots[0], slots[1]) << "leaving decorate mode wrote the map";

  Picture picture(shot);
  ASSERT_TRUE(picture.loaded());
  EXPECT_TRUE(nearColour(picture.rgb(1140, 620), 0x5aa843, 24))
      << std::hex << picture.rgb(1140, 620) << ": the finish button";
  EXPECT_TRUE(nearColour(picture.rgb(528, 403), 0x5aa843, 24))
      << std::hex << picture.rgb(528, 403) << ": the ring's confirm";

  // The next start lays the pot where it was put; cancelling the oven with yes takes it out of
  // its slot. The view is dragged down first, so that the ring above the oven is on the screen.
  const auto cancelled = game.run(TO_DECORATE +
                                      "print map\ndrag 200 500 200 750 0.5\nwait 0.5\ntap object oven\nwait 0.5\n"
                                      "tap name cancel\nwait 0.8\ntap name yesbtn\nwait 0.5\ntap name editend\n"
                                      "wait-state in_game 10\nwait 1\nprint state\nprint slot oven\n",
                                  clockAt(FIXED_CLOCK_MS));
  ASSERT_EQ(cancelled.status, 0) << cancelled.err;
  EXPECT_EQ(linesStarting(cancelled.out, "piece QXDECO0251 "), std::vector<std::string>{"piece QXDECO0251 (9,11) 0 작은 화분"});
  EXPECT_EQ(linesStarting(cancelled.out, "state ").back(), "state in_game");
  const json oven = printedSlot(cancelled.out, "oven");
  ASSERT_TRUE(oven.is_object()) << cancelled.out;
  EXPECT_EQ(oven.value("1", "?"), "") << "the only oven is gone from its slot";
}

}  // namespace
