#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameRun.h"

namespace {

using nlohmann::json;
using velku::test::GameRunner;
using velku::test::linesStarting;
using velku::test::printedSlot;
using velku::test::Picture;

const std::vector<std::string> OPTIONS{"--headless", "--clock", "1800000000000"};
// The notice of a finished tutorial covers the bakery first; then the menu opens the dock and its
// decorate button enters decorate mode.
constexpr const char* TO_DECORATE =
    "wait-state in_game 60\nwait 1\ntap name closeBtn\nwait 0.6\n"
    "tap name managementBtn\nwait 0.5\ntap name decoBtn\nwait-state decorate 10\nwait 0.5\nprint state\n";
// Where the default bakery's small pot (cell (9, 10)) is drawn with the camera of these runs, and
// one cell further along y: 80 px right and 40 px down.
constexpr const char* DRAG_POT_ONE_CELL = "drag 720 345 800 385 0.5\n";

// A returning player with the tutorial done.
void prepare(GameRunner& game) {
  ASSERT_EQ(game.run(velku::test::playOpening(), OPTIONS).status, 0);
  std::ifstream in(game.saveFile());
  json save = json::parse(in, nullptr, false);
  in.close();
  save["quest"] = {{"lastNormalIndex", 5}};
  velku::test::markAttendanceTaken(save, 1800000000000.0);
  std::ofstream(game.saveFile()) << save.dump();
}

bool near(std::uint32_t rgb, std::uint32_t expected) {
  for (int shift : {0, 8, 16})
    if (std::abs(static_cast<int>((rgb >> shift) & 0xff) - static_cast<int>((expected >> shift) & 0xff)) > 24) return false;
  return true;
}

TEST(Decorate, APotMovedOneCellStaysThereAcrossARestartAndACancelledOvenLeavesItsSlot) {
  GameRunner game;
  prepare(game);
  const auto shot = game.file("decorate.png");
  const std::string moveScript = std::string(TO_DECORATE) + "print slot map\ntap object QXDECO0251\nwait 0.5\nshot " +
                                 shot.string() + "\n" + DRAG_POT_ONE_CELL +
                                 "wait 0.5\ntap name confirm\nwait 0.5\ntap name editend\nwait-state in_game 10\n"
                                 "wait 1\nprint state\nprint slot map\nprint map\n";
  const auto moved = game.run(moveScript, OPTIONS);
  ASSERT_EQ(moved.status, 0) << moved.err;
  EXPECT_EQ(linesStarting(moved.out, "state "), (std::vector<std::string>{"state decorate", "state in_game"}));
  EXPECT_EQ(linesStarting(moved.out, "piece QXDECO0251 "), std::vector<std::string>{"piece QXDECO0251 (9,11) 0 작은 화분"});
  const auto slots = linesStarting(moved.out, "slot map ");
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_NE(slots[0], slots[1]) << "leaving decorate mode wrote the map";

  Picture picture(shot);
  ASSERT_TRUE(picture.loaded());
  EXPECT_TRUE(near(picture.rgb(1140, 620), 0x5aa843)) << std::hex << picture.rgb(1140, 620) << ": the finish button";
  EXPECT_TRUE(near(picture.rgb(528, 282), 0x5aa843)) << std::hex << picture.rgb(528, 282) << ": the ring's confirm";

  // The next start lays the pot where it was put; cancelling the oven with yes takes it out of
  // its slot. The view is dragged down first, so that the ring above the oven is on the screen.
  const auto cancelled = game.run(std::string(TO_DECORATE) +
                                      "print map\ndrag 200 500 200 750 0.5\nwait 0.5\ntap object oven\nwait 0.5\n"
                                      "tap name cancel\nwait 0.8\ntap name yesbtn\nwait 0.5\ntap name editend\n"
                                      "wait-state in_game 10\nwait 1\nprint state\nprint slot oven\n",
                                  OPTIONS);
  ASSERT_EQ(cancelled.status, 0) << cancelled.err;
  EXPECT_EQ(linesStarting(cancelled.out, "piece QXDECO0251 "), std::vector<std::string>{"piece QXDECO0251 (9,11) 0 작은 화분"});
  EXPECT_EQ(linesStarting(cancelled.out, "state ").back(), "state in_game");
  const json oven = printedSlot(cancelled.out, "oven");
  ASSERT_TRUE(oven.is_object()) << cancelled.out;
  EXPECT_EQ(oven.value("1", "?"), "") << "the only oven is gone from its slot";
}

}  // namespace
