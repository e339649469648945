#include <string>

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

// A returning player past the tutorial, at level 5 with 30 best decoration points and 6000 gold:
// enough for the first extension of the 8-wide bakery (5000 gold).
void prepare(GameRunner& game) {
  velku::test::startReturningPlayer(game, FIXED_CLOCK_MS, [](json& save) {
    save["item"]["MN00001"] = 6000;
    save["item"]["IT00002"] = 400;
    save["userData"]["maxDeco"] = 30;
  });
}

// From the management dock's limit button to the extension list and its first card: the map
// grows by one and the notice says so.
TEST(ExtensionShop, TheLimitScreenLeadsToAnExtensionThatWidensTheBakery) {
  GameRunner game;
  prepare(game);
  const auto limitShot = game.file("limit.png");
  const auto noticeShot = game.file("notice.png");
  const auto run = game.run(std::string(velku::test::TO_PLAY) +
                                "print map\nprint slot map\n"
                                "tap name managementBtn\nwait 0.5\ntap name ybankBtn\nwait 0.8\nshot " +
                                limitShot.string() +
                                "\ntap name btn_extend\nwait 0.8\ntap name DP_QXEXTEND0001\nwait 1.5\nshot " +
                                noticeShot.string() + "\nprint map\nprint slot map\nprint slot item\n",
                            clockAt(FIXED_CLOCK_MS));
  ASSERT_EQ(run.status, 0) << run.err;
  const auto sizes = linesStarting(run.out, "map start ");
  ASSERT_EQ(sizes.size(), 2u) << run.out;
  EXPECT_NE(sizes[0].find("size (8,8)"), std::string::npos) << sizes[0];
  EXPECT_NE(sizes[1].find("size (9,9)"), std::string::npos) << sizes[1];
  const json item = printedSlot(run.out, "item");
  EXPECT_EQ(item.value("QXEXTEND0001", 0), 1);
  EXPECT_EQ(item.value("MN00001", 0), 1000);
  const auto maps = linesStarting(run.out, "slot map ");
  ASSERT_EQ(maps.size(), 2u);
  EXPECT_NE(maps[0], maps[1]) << "the grown map was written";

  // Looked at: the limit screen's five cards with their counts and next widths; the notice with
  // the extension's picture and "맵을 확장했습니다!".
  const Picture limit(limitShot), notice(noticeShot);
  ASSERT_TRUE(limit.loaded());
  ASSERT_TRUE(notice.loaded());
  EXPECT_TRUE(nearColour(limit.rgb(640, 555), 0x4fae5a, 24))
      << std::hex << limit.rgb(640, 555) << ": the extend button";
  EXPECT_TRUE(nearColour(notice.rgb(600, 260), 0xc8e6a0, 24))
      << std::hex << notice.rgb(600, 260) << ": the extension's picture";
}

}  // namespace
