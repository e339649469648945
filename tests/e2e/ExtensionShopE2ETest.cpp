#include <algorithm>
#include <optional>
#include <sstream>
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

// A figure line of `print figures`: "figure CODE TYPE (X,Y) X,Y OFFER [hidden]".
struct PrintedFigure {
  std::string code, cell, offer;
  double x = 0, y = 0;
};

std::vector<PrintedFigure> printedFigures(const std::string& printed) {
  std::vector<PrintedFigure> found;
  for (const auto& line : linesStarting(printed, "figure ")) {
    std::istringstream words(line);
    std::string figure, type, point;
    PrintedFigure next;
    words >> figure >> next.code >> type >> next.cell >> point >> next.offer;
    const auto comma = point.find(',');
    if (comma == std::string::npos) continue;
    next.x = std::stod(point.substr(0, comma));
    next.y = std::stod(point.substr(comma + 1));
    found.push_back(next);
  }
  return found;
}

std::optional<PrintedFigure> figureOf(const std::string& printed, const std::string& code) {
  for (const auto& figure : printedFigures(printed))
    if (figure.code == code) return figure;
  return std::nullopt;
}

// The cells of the bakery's chairs in a `print map`.
std::vector<std::string> chairCells(const std::string& printed) {
  std::vector<std::string> cells;
  for (const auto& line : linesStarting(printed, "piece QXDECO0012 ")) {
    std::istringstream words(line);
    std::string piece, code, cell;
    words >> piece >> code >> cell;
    cells.push_back(cell);
  }
  return cells;
}

// A customer sits at the one table with an open offer while the player buys the first extension:
// the chair moves one cell toward the back walls and the customer stays on it.
TEST(ExtensionShop, ACustomerSeatedWhileTheBakeryGrowsStaysOnItsMovedChair) {
  GameRunner game;
  velku::test::startReturningPlayer(game, FIXED_CLOCK_MS, [](json& save) {
    save["item"]["MN00001"] = 6000;
    save["item"]["IT00002"] = 400;
    save["userData"]["maxDeco"] = 30;
    const json stand = {{"pos", "(10,13)"}, {"state", "selling"}, {"startTime", FIXED_CLOCK_MS},
                        {"bread", "QXBREAD0022"}, {"btype", "bread"}, {"cnt", 600}};
    save["stand"] = {{"jx", "test"}, {"TG", "default_tdb"}, {"1", stand.dump()}, {"2", ""}};
  });
  // Seeded to repeat exactly: the first customer to sit down opens an offer, so the wait ends
  // while it is seated.
  const auto run = game.run(std::string(velku::test::TO_PLAY) +
                                "wait-object customer 300\nprint map\nprint figures\n"
                                "tap name managementBtn\nwait 0.5\ntap name ybankBtn\nwait 0.8\n"
                                "tap name btn_extend\nwait 0.8\ntap name DP_QXEXTEND0001\nwait 1.5\n"
                                "print map\nprint figures\n",
                            clockAt(FIXED_CLOCK_MS), "VELKU_RANDOM_SEED=1");
  ASSERT_EQ(run.status, 0) << run.err;
  // The second map print begins what was printed after the purchase.
  const auto first = run.out.find("map start ");
  const auto split = first == std::string::npos ? first : run.out.find("map start ", first + 1);
  ASSERT_NE(split, std::string::npos) << run.out;
  const std::string before = run.out.substr(0, split), after = run.out.substr(split);
  const auto figures = printedFigures(before);
  const auto guest = std::find_if(figures.begin(), figures.end(), [](const PrintedFigure& figure) { return figure.offer != "none"; });
  ASSERT_NE(guest, figures.end()) << before;

  const auto chairBefore = chairCells(before), chairAfter = chairCells(after);
  ASSERT_EQ(chairBefore.size(), 1u) << before;
  ASSERT_EQ(chairAfter.size(), 1u) << after;
  ASSERT_NE(chairBefore[0], chairAfter[0]) << "the chair moved with the square";
  const auto seated = figureOf(before, guest->code), still = figureOf(after, guest->code);
  ASSERT_TRUE(seated && still) << run.out;
  EXPECT_EQ(seated->cell, chairBefore[0]);
  EXPECT_EQ(still->cell, chairAfter[0]) << "the customer stays on its chair";
  // One cell toward (0, 0) is straight up the screen.
  EXPECT_DOUBLE_EQ(still->x, seated->x);
  EXPECT_LT(still->y, seated->y) << "drawn where the chair is drawn now";
}

}  // namespace
