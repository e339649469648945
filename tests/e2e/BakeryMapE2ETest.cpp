/*
 * Runs the game headless from scripts and checks the bakery map through three outputs: the printed
 * map, the save file and the pixels of a screenshot. The runs of one test share a game folder, so
 * a later run starts from the save the earlier one left, or from one the test has edited. The
 * helpers pick lines out of the printout and turn map cells into screen points, so that colours
 * can be probed where a piece should stand.
 */
#include <cstdint>
#include <sstream>
#include <utility>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameRun.h"
#include "view/gameobj/MapText.h"

namespace {

using nlohmann::json;
using velku::MapText;
using velku::test::GameRunner;
using velku::test::nearColour;
using velku::test::Picture;

// The lines of `print map` that start with the word.
std::string linesOf(const std::string& out, const std::string& word) {
  std::string found;
  for (const std::string& line : velku::test::linesStarting(out, word + " ")) found += line + "\n";
  return found;
}

// The map point shown at the middle of the 1280 x 720 screen, (640, 360), and the scale around it.
struct Camera {
  double x = 0, y = 0, zoom = 0;
};

Camera cameraOf(const std::string& out) {
  // Skips the 7 characters of "camera " and reads the three numbers after it. With several camera
  // lines the first one counts; with none, substr throws and the test fails.
  std::istringstream line(linesOf(out, "camera").substr(7));
  Camera camera;
  line >> camera.x >> camera.y >> camera.zoom;
  return camera;
}

// The screen point of a point given relative to the top corner of bakery cell (x, y).
std::pair<int, int> onScreen(const Camera& camera, int x, int y, double dx, double dy) {
  // A bakery cell lies 15 and 16 cells into the map. A step in y goes 80 right and 40 down, a step
  // in x 80 left and 40 down. Cell (6,6) is map cell (21, 22), whose corner is at 80 * (22 - 21) =
  // 80 and 40 * (21 + 22) = 1720.
  const double px = 80.0 * ((16 + y) - (15 + x)) + dx, py = 40.0 * ((15 + x) + (16 + y)) + dy;
  return {static_cast<int>(640 + (px - camera.x) * camera.zoom), static_cast<int>(360 + (py - camera.y) * camera.zoom)};
}

// The colour under the tutorial's grey tint (0xAAAAAA), which covers the whole map of a new player.
std::uint32_t greyed(std::uint32_t rgb) {
  // Scales blue, green and red one by one, rounding down: 0xF1DFB8 becomes 0xA0947A, since 0xF1 *
  // 0xAA / 0xFF is 160, or 0xA0.
  std::uint32_t out = 0;
  for (int shift : {0, 8, 16}) out |= (((rgb >> shift) & 0xFF) * 0xAA / 0xFF) << shift;
  return out;
}

TEST(BakeryMap, NewPlayerGetsTheDefaultBakeryWhichComesBackTheSameAndDrags) {
  GameRunner game;
  const auto first = game.run(velku::test::playOpening() + "wait 1.5\nprint map\n", {"--headless"});
  ASSERT_EQ(first.status, 0) << first.err;
  json save = game.save();
  // The maps are compared decoded, so the test depends on their content and not on how the save
  // encodes it.
  const auto text = MapText::decode(save["map"].value("mapData", ""));
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, *MapText::decode(MapText::DEFAULT_MAP));
  EXPECT_EQ(save["map"]["startPoint"], "(6,6)");
  EXPECT_EQ(save["item"]["QXDECO0002"], 14);
  EXPECT_EQ(save["item"]["QXDECO0001"], 49);
  EXPECT_NE(first.out.find("piece QXDECO0030 (7,7) 0 "), std::string::npos) << first.out;
  EXPECT_EQ(linesOf(first.out, "camera"), "camera 80 1720 1 idle\n") << "the opening ends on the bakery's start cell (21, 22)";

  // No opening is played this time: the run has to reach the game from the save of the first one.
  const auto second = game.run("wait-state in_game 60\nprint map\nshot map.png\ndrag 640 360 440 260 1\nwait 0.2\nprint map\n",
                               {"--headless"});
  ASSERT_EQ(second.status, 0) << second.err;
  // The second run prints the map before and after the drag, hence twice the length. The size
  // check alone would miss changed lines, so the first half is also compared word for word.
  const std::string pieces = linesOf(first.out, "piece");
  EXPECT_EQ(pieces.size() * 2, linesOf(second.out, "piece").size()) << "the same map, printed twice";
  EXPECT_EQ(linesOf(second.out, "piece").substr(0, pieces.size()), pieces);
  save = game.save();
  EXPECT_EQ(save["item"]["QXDECO0002"], 14) << "nothing granted again";
  EXPECT_EQ(save["item"]["QXDECO0001"], 49);

  std::istringstream cameras(linesOf(second.out, "camera"));
  std::string before, after;
  std::getline(cameras, before);
  std::getline(cameras, after);
  EXPECT_EQ(before, "camera 80 1919 1 idle") << "on the middle of the square, the machines between the top bars and the bottom";
  // The finger went 200 left and 100 up; the first 50 units only started the drag.
  const Camera camera = cameraOf(before + "\n");
  // The map follows the finger, so the camera moves the opposite way: a drag to the left and up
  // makes both its x and y grow.
  const Camera moved = cameraOf(after + "\n");
  EXPECT_GT(moved.x, camera.x + 150) << after;
  EXPECT_LE(moved.x, camera.x + 200) << after;
  EXPECT_GT(moved.y, camera.y + 50) << after;
  EXPECT_LE(moved.y, camera.y + 100) << after;

  Picture shot(game.file("map.png"));
  ASSERT_TRUE(shot.loaded());
  // With the camera at (80, 1919) and zoom 1, the middle of this cell is map point (0, 1960),
  // which lands on the screen at (560, 401).
  const auto floor = onScreen(camera, 9, 8, 0, 40);
  EXPECT_TRUE(nearColour(shot.rgb(floor.first, floor.second), greyed(0xF1DFB8), 12))
      << std::hex << shot.rgb(floor.first, floor.second);
  const auto oven = onScreen(camera, 7, 7, 40, 30);
  EXPECT_TRUE(nearColour(shot.rgb(oven.first, oven.second), greyed(0x994431), 12))
      << std::hex << shot.rgb(oven.first, oven.second);
  const auto wall = onScreen(camera, 9, 6, -40, -60);
  const std::uint32_t wallColour = shot.rgb(wall.first, wall.second);
  // The wall's own colour is not fixed here; the probe only has to differ from the green that
  // would show if no wall stood there.
  EXPECT_FALSE(nearColour(wallColour, greyed(0x86BD62), 12))
      << "a wall, not the village green: " << std::hex << wallColour;
}

// The rows of the shot in which a colour shows, the first and the last; {-1, -1} when it shows nowhere.
std::pair<int, int> rowsOf(const Picture& shot, std::uint32_t colour) {
  std::pair<int, int> rows{-1, -1};
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (shot.rgb(x, y) == colour) {
        // The first row is set once and the last one at each match. One pixel settles a row, so
        // the scan goes on to the next. Colours must match exactly, so tinted or blended pixels do
        // not count.
        if (rows.first < 0) rows.first = y;
        rows.second = y;
        break;
      }
  return rows;
}

// After a restart the machines stand clear of the HUD: the oven at the back below the top bars,
// the stands at the front above the screen's bottom edge.
TEST(BakeryMap, ARestartShowsTheMachinesBetweenTheTopBarsAndTheBottomEdge) {
  constexpr int TOP_BARS = 105;  // the bottom edge of the left top bar
  GameRunner game;
  velku::test::startReturningPlayer(game, velku::test::FIXED_CLOCK_MS);
  const auto run = game.run(std::string(velku::test::TO_PLAY) + "shot start.png\n",
                            velku::test::clockAt(velku::test::FIXED_CLOCK_MS));
  ASSERT_EQ(run.status, 0) << run.err;
  Picture shot(game.file("start.png"));
  ASSERT_TRUE(shot.loaded());
  // A colour that shows nowhere gives -1, which is below 105, so a missing oven fails this check
  // as well.
  const auto ovenTop = rowsOf(shot, 0xC0563Eu);
  EXPECT_GE(ovenTop.first, TOP_BARS) << "the oven's top shows whole below the top bars";
  const auto freezerTop = rowsOf(shot, 0xC8E0ECu);
  EXPECT_GE(freezerTop.first, TOP_BARS) << "the freezer's top shows whole below the top bars";
  const auto standFront = rowsOf(shot, 0xB3864Cu);
  // Must come before the next check, which a missing stand would pass with its last row of -1.
  ASSERT_GE(standFront.first, 0) << "the stands are in view";
  EXPECT_LT(standFront.second, shot.height() - 1) << "the stands' front ends on the screen";
}

TEST(BakeryMap, AStoredNineByNineMapWithoutItsExtensionLoadsAsEightByEight) {
  GameRunner game;
  // Playing the opening gives a complete save, of which only the map section is replaced below.
  ASSERT_EQ(game.run(velku::test::playOpening(), {"--headless"}).status, 0);
  // Written column by column, x outside and y inside: a corner, two edges of 8 cells and 8 x 8
  // inner cells. One piece goes to index (2, 2), inside the first eight cells both ways, and the
  // oven to (2, 8), the ninth cell of its column.
  std::string text;
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y)
      text += std::string(x == 0 && y == 0 ? "0_0" : x == 0 ? "2_1" : y == 0 ? "2_0" : "1_0") +
              (x == 2 && y == 2 ? "|251_0," : x == 2 && y == 8 ? "|30_0," : "|0_0,");
  // Drops the comma after the last cell.
  text.pop_back();
  json save = game.save();
  save["map"] = {{"startPoint", "(5,5)"}, {"currentSize", "(9,9)"}, {"mapData", MapText::encode(text)}};
  game.writeSave(save);

  const auto run = game.run("wait-state in_game 60\nprint map\n", {"--headless"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The stored start (5,5) and size (9,9) give way to those of the smaller map. Index (2, 2)
  // counted from the start (6,6) is cell (8,8), where the kept piece must appear.
  EXPECT_EQ(linesOf(run.out, "map"), "map start (6,6) size (8,8)\n");
  EXPECT_NE(run.out.find("piece QXDECO0251 (8,8) 0 "), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("QXDECO0030"), std::string::npos) << "the oven lay beyond the first eight cells of its column";
}

}  // namespace
