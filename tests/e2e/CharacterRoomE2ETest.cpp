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
using velku::test::TO_PLAY;

// The room from the dock, at level 2 with butter bread studied to its last level and the cookie
// recipe held: the suit (30 cash, 5 decoration points) is tried on, bought and worn at once, and
// closing the room brings the cookie's unlock notice, the bakery's 10 points having reached 15.
TEST(CharacterRoom, BuyingASuitWearsItAndClosingAnnouncesTheRecipeItUnlocks) {
  GameRunner game;
  velku::test::startReturningPlayer(game, FIXED_CLOCK_MS, [](json& save) {
    save["item"]["IT00002"] = 20;
    save["item"]["QXBREAD0023"] = 1;
    save["bread"] = {
        {"QXBREAD0022", {{"code", "QXBREAD0022"}, {"exp", 0}, {"level", 4}, {"isOpen", 1}, {"isVisible", 1}}}};
  });
  const int cash = game.save()["item"].value("MN00002", 0) + 50;

  const std::string worn = game.file("worn.png").string();
  const std::string notice = game.file("notice.png").string();
  const auto run = game.run(
      std::string(TO_PLAY) +
      "give MN00002 50\ntap name managementBtn\nwait 0.5\n"
      "tap name characterroombtn\nwait-name tryBtn 10\ntap name tryBtn\nwait 0.2\nprint slot userData\n"
      "tap name costbumBuybtn\nwait-name yesbtn 10\ntap name yesbtn\nwait-name checkbtn 10\ntap name checkbtn\nwait 0.5\n"
      "print slot userData\nprint slot item\ntap name cancle\nwait-name checkBtn 10\nshot " + notice +
          "\ntap name checkBtn\nwait 1\nshot " + worn + "\nprint slot userData\n",
      clockAt(FIXED_CLOCK_MS));
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  const std::vector<json> userData = velku::test::printedSlots(run.out, "userData");
  ASSERT_EQ(userData.size(), 3u) << run.out;
  EXPECT_EQ(userData[0]["cloth"], "QXCOTM0000") << "trying on saves nothing";
  EXPECT_EQ(userData[1]["cloth"], "QXCOTM0003");
  EXPECT_EQ(userData[2]["maxDeco"], 15);
  const json item = printedSlot(run.out, "item");
  EXPECT_EQ(item["MN00002"], cash - 30);
  EXPECT_EQ(item["QXCOTM0003"], 1);
  EXPECT_GT(Picture(notice).distinctColours(), 3);
  // The suit's dark jacket on the map, where only the default white apron stood before.
  const Picture map(worn);
  ASSERT_TRUE(map.loaded());
  int suit = 0;
  for (int y = 0; y < map.height(); y += 2)
    for (int x = 0; x < map.width(); x += 2) suit += map.rgb(x, y) == 0x3a3a4a;
  EXPECT_GT(suit, 20) << "no figure in the suit on the map";
}

}  // namespace
