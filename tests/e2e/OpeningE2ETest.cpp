#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameRun.h"

namespace {

using nlohmann::json;
using velku::test::GameRunner;
using velku::test::Picture;

std::string lineStarting(const std::string& out, const std::string& word) {
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);)
    if (line.rfind(word + " ", 0) == 0) return line;
  return "";
}

void expectStartingStock(const json& items) {
  EXPECT_EQ(items["MN00001"], 100000);
  EXPECT_EQ(items["MN00002"], 20);
  EXPECT_EQ(items["MN00003"], 5000);
  EXPECT_EQ(items["IT00001"], 200);
  EXPECT_EQ(items["QXCOTM0000"], 1) << "the starter items stay";
}

// A new player names the bakery in the opening and plays on; the next start goes straight to play
// with the camera on the middle of the bakery.
TEST(Opening, ANewPlayerNamesTheBakeryAndTheNextStartHasNoOpening) {
  GameRunner game;
  const std::string naming = game.file("naming.png").string();
  const std::string congratulation = game.file("congratulation.png").string();
  const std::string walk = game.file("walk.png").string();
  const auto first = game.run(
      "wait-name talkbtn 60\nprint state\nwait 1\ntap name talkbtn\nwait-name inputTf 10\ntap name inputTf\ntype 벨쿠빵집\n"
      "wait 0.2\nshot " + naming + "\ntap name confirm\nwait-name checkbtn 10\nshot " + congratulation +
          "\nprint slot nick\ntap name checkbtn\nwait-name talkbtn 10\nwait 1\ntap name talkbtn\nwait 1\nshot " + walk +
          "\nprint state\nwait-name talkbtn 30\nwait 1\ntap name talkbtn\nwait-state in_game 60\nprint slot nick\nprint map\n",
      {"--headless"});
  ASSERT_EQ(first.status, 0) << first.err << first.out;
  EXPECT_EQ(lineStarting(first.out, "state"), "state entry") << "the opening plays before start-up ends";
  EXPECT_NE(first.out.find("state novel_event"), std::string::npos) << first.out;
  EXPECT_EQ(lineStarting(first.out, "slot nick"), "slot nick \"벨쿠빵집\"") << "saved with the naming";
  json save = game.save();
  EXPECT_EQ(save["nick"], "벨쿠빵집");
  expectStartingStock(save["item"]);
  for (const std::string& shot : {naming, congratulation, walk}) EXPECT_GT(Picture(shot).distinctColours(), 3) << shot;

  const auto second = game.run("wait-state in_game 60\nprint map\n", {"--headless"});
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(lineStarting(second.out, "camera"), "camera 80 1919 1 idle") << "on the middle of the bakery at once";
  EXPECT_EQ(game.save()["nick"], "벨쿠빵집");
}

// The last syllable of a name typed without a space is still being composed when "오픈!" is tapped;
// the tap takes the focus and with it commits the syllable, so the whole name is kept.
TEST(Opening, ASyllableStillBeingComposedIsPartOfTheName) {
  GameRunner game;
  const auto run = game.run(
      "wait-name talkbtn 60\nwait 1\ntap name talkbtn\nwait-name inputTf 10\ntap name inputTf\ntype 벨쿠빵\n"
      "type --composing 집\nwait 0.2\ntap name confirm\nwait-name checkbtn 10\nprint slot nick\n",
      {"--headless"});
  ASSERT_EQ(run.status, 0) << run.err << run.out;
  EXPECT_EQ(lineStarting(run.out, "slot nick"), "slot nick \"벨쿠빵집\"") << run.out;
}

// A run ended in the first scene leaves a save without a name: the next start plays the opening
// again, with the starter items kept, and the naming gives the stock once.
TEST(Opening, AnOpeningCutShortPlaysAgainAtTheNextStart) {
  GameRunner game;
  ASSERT_EQ(game.run("wait-name talkbtn 60\nwait 1\nquit\n", {"--headless"}).status, 0);
  json save = game.save();
  ASSERT_TRUE(save.is_object()) << "the starter items were saved as the opening began";
  EXPECT_EQ(save["item"]["QXCOTM0000"], 1);
  EXPECT_FALSE(save.contains("nick"));

  const auto again = game.run(velku::test::playOpening("새빵집") + "print state\n", {"--headless"});
  ASSERT_EQ(again.status, 0) << again.err;
  save = game.save();
  EXPECT_EQ(save["nick"], "새빵집");
  expectStartingStock(save["item"]);
}

}  // namespace
