#include <algorithm>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameRun.h"

namespace {

using velku::test::clockAt;
using velku::test::FIXED_CLOCK_MS;
using velku::test::GameRunner;
using velku::test::linesStarting;
using velku::test::nearColour;
using velku::test::Picture;
using velku::test::TO_PLAY;

const std::vector<std::string> MACHINE_SLOTS{"map", "oven", "stand", "freezer"};

TEST(FriendVisit, TheNeighbourIsVisitedFromTheBarAndTheWayHomeBringsTheOwnBakeryBack) {
  GameRunner game;
  velku::test::startReturningPlayer(game, FIXED_CLOCK_MS);
  const auto visitShot = game.file("visit.png");
  const auto barShot = game.file("bar.png");
  std::string script = std::string(TO_PLAY) + "print friends\n";
  for (const auto& slot : MACHINE_SLOTS) script += "print slot " + slot + "\n";
  // The player walks off the first free cell before leaving.
  script += "tap object QXDECO0001 41\nwait 6\nprint map\nprint machines\n"
            "debug visit-neighbour\nprint state\nprint map\nprint machines\nprint hud\nwait 0.5\nshot " +
            visitShot.string() +
            "\ntap name community\nwait 0.5\nprint friendbar\nshot " + barShot.string() +
            "\ntap name cancle\nwait 0.5\nprint friendbar\n"
            // Help on the neighbour's baking oven: the gauge, and nothing gained.
            "print slot item\ncamera object oven\ntap object oven\nwait 0.3\nprint machines\nprint hud\n"
            "wait 3\nprint slot item\n"
            "tap name returnbtn\nwait 1\nprint state\nprint map\nprint machines\nprint friendbar\n";
  for (const auto& slot : MACHINE_SLOTS) script += "print slot " + slot + "\n";
  const auto run = game.run(script, clockAt(FIXED_CLOCK_MS));
  ASSERT_EQ(run.status, 0) << run.err << run.out;

  EXPECT_NE(run.out.find("neighbour 0 토바린 level 30 desk 3"), std::string::npos) << run.out;
  EXPECT_EQ(linesStarting(run.out, "state "), (std::vector<std::string>{"state friend", "state in_game"}));

  const auto maps = linesStarting(run.out, "map start ");
  ASSERT_EQ(maps.size(), 3u) << run.out;
  EXPECT_EQ(maps[1], "map start (5,5) size (9,9)") << "the neighbour's 9 x 9 bakery";
  EXPECT_EQ(maps[2], maps[0]) << "the own bakery again";
  const auto players = linesStarting(run.out, "player ");
  ASSERT_EQ(players.size(), 3u) << run.out;
  EXPECT_NE(players[0], "player (7,8)") << "walked away first";
  EXPECT_EQ(players[1], "player none") << "no player character while visiting";
  EXPECT_EQ(players[2], "player (7,8)") << "home on the first free cell";
  const auto pieces = linesStarting(run.out, "piece ");
  const std::size_t perMap = pieces.size();
  EXPECT_GT(perMap, 0u);

  // The neighbour's machines all at work; the own ones as they were before the visit.
  const auto machines = linesStarting(run.out, "machine ");
  std::vector<std::string> kinds;
  for (const auto& line : machines) {
    std::istringstream words(line);
    std::string machine, kind, number, state;
    words >> machine >> kind >> number >> state;
    kinds.push_back(machine + " " + kind + " " + number + " " + state);
  }
  const std::vector<std::string> visited{"machine oven 1 baking", "machine stand 1 selling", "machine stand 2 selling",
                                         "machine stand 3 selling", "machine freezer 1 delivering"};
  for (const auto& machine : visited)
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), machine), kinds.end()) << machine << "\n" << run.out;

  const auto gauges = std::count_if(machines.begin(), machines.end(), [](const std::string& line) {
    return line.rfind("machine oven 1 baking ", 0) == 0 && line.ends_with(" gauge 도와주는 중");
  });
  EXPECT_EQ(gauges, 1) << "the help gauge over the tapped oven\n" << run.out;
  const auto huds = linesStarting(run.out, "hud ");
  ASSERT_EQ(huds.size(), 2u);
  EXPECT_EQ(huds[1], huds[0]) << "the help gains nothing";
  // The neighbour's stored level and the experience figures of that level, which it has just begun.
  const auto visitedHud = nlohmann::json::parse(huds[0].substr(4), nullptr, false);
  ASSERT_TRUE(visitedHud.is_object()) << huds[0];
  EXPECT_EQ(visitedHud["level"], "Lv. 30") << huds[0];
  EXPECT_EQ(visitedHud["experience"], "0/9202") << huds[0];
  const auto items = velku::test::printedSlots(run.out, "item");
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1], items[0]);

  for (const auto& slot : MACHINE_SLOTS) {
    const auto printed = linesStarting(run.out, "slot " + slot + " ");
    ASSERT_EQ(printed.size(), 2u) << slot;
    EXPECT_EQ(printed[1], printed[0]) << slot << " unchanged by the round trip";
  }

  EXPECT_EQ(linesStarting(run.out, "friendbar "),
            (std::vector<std::string>{"friendbar 1/50 help 3 boxes 1 panels 1 columns 1 bottom 720", "friendbar none",
                                      "friendbar none"}));

  for (const auto& shot : {visitShot, barShot}) {
    Picture picture(shot);
    ASSERT_TRUE(picture.loaded()) << shot;
    EXPECT_GT(picture.distinctColours(), 20) << shot;
  }
}

// Home from a visit, whose way home keeps the floor pieces both bakeries lay alike, the bakery is
// the player's to rearrange: the pot, on a kept floor, is taken in decorate mode, moved a cell and
// put down, and the next start lays it there. Decorate mode's faded floor is drawn the same piece
// by piece and through the layer's kept picture.
TEST(FriendVisit, AfterTheWayHomeAPieceIsMovedInDecorateMode) {
  GameRunner game;
  velku::test::startReturningPlayer(game, FIXED_CLOCK_MS);
  const auto firstFrame = game.file("decorate-first.png");
  const auto keptFrame = game.file("decorate-kept.png");
  const std::string script = std::string(TO_PLAY) +
                             "debug visit-neighbour\nwait 0.5\ntap name returnbtn\nwait 1\n"
                             "tap name managementBtn\nwait 0.5\ntap name decoBtn\nwait-state decorate 10\nwait 0.5\n"
                             "shot " + firstFrame.string() + "\nshot " + keptFrame.string() +
                             "\ntap object QXDECO0251\nwait 0.5\ndrag 720 466 800 506 0.5\nwait 0.5\ntap name confirm\n"
                             "wait 0.5\ntap name editend\nwait-state in_game 10\nwait 1\nprint map\n";
  const auto run = game.run(script, clockAt(FIXED_CLOCK_MS));
  ASSERT_EQ(run.status, 0) << run.err << run.out;
  EXPECT_EQ(linesStarting(run.out, "piece QXDECO0251 "), std::vector<std::string>{"piece QXDECO0251 (9,11) 0 작은 화분"});
  const auto next = game.run(std::string(TO_PLAY) + "print map\n", clockAt(FIXED_CLOCK_MS));
  ASSERT_EQ(next.status, 0) << next.err;
  EXPECT_EQ(linesStarting(next.out, "piece QXDECO0251 "), std::vector<std::string>{"piece QXDECO0251 (9,11) 0 작은 화분"});

  Picture first(firstFrame), kept(keptFrame);
  ASSERT_TRUE(first.loaded() && kept.loaded());
  EXPECT_GT(first.distinctColours(), 20);
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{640, 360}, {300, 500}, {1000, 300}, {720, 466}})
    EXPECT_TRUE(nearColour(kept.rgb(x, y), first.rgb(x, y), 3))
        << x << "," << y << ": " << std::hex << kept.rgb(x, y) << " " << first.rgb(x, y);
}

// A stand put in the stash at home makes room for one from the shop; chosen there during a visit,
// decorate mode is refused, and the player's map and machine slots stay as home left them.
TEST(FriendVisit, DecoratingIsRefusedOnTheNeighboursBakery) {
  GameRunner game;
  velku::test::startReturningPlayer(game, FIXED_CLOCK_MS, [](nlohmann::json& save) { save["item"]["MN00001"] = 5000; });
  std::string script = std::string(TO_PLAY) +
                       "tap name managementBtn\nwait 0.5\ntap name decoBtn\nwait-state decorate 10\nwait 0.5\n"
                       "camera object QXDECO0006\nwait 0.5\ntap object QXDECO0006\nwait 0.5\ntap name stash\nwait 0.8\ntap name yesbtn\nwait 0.5\n"
                       "tap name editend\nwait-state in_game 10\nwait 1\n";
  for (const auto& slot : MACHINE_SLOTS) script += "print slot " + slot + "\n";
  script += "debug visit-neighbour\ndebug open ShopPopup\nwait 0.8\ntap name kitchinbtn\nwait 0.3\ntap name tab2\n"
            "wait 0.3\ntap name DP_QXDECO0008\nwait 2\nprint state\n";
  for (const auto& slot : MACHINE_SLOTS) script += "print slot " + slot + "\n";
  const auto run = game.run(script, clockAt(FIXED_CLOCK_MS));
  ASSERT_EQ(run.status, 0) << run.err << run.out;
  EXPECT_EQ(linesStarting(run.out, "state "), std::vector<std::string>{"state friend"});
  for (const auto& slot : MACHINE_SLOTS) {
    const auto printed = velku::test::printedSlots(run.out, slot);
    ASSERT_EQ(printed.size(), 2u) << slot;
    EXPECT_EQ(printed[1], printed[0]) << slot;
  }
}

// A story scene (the first main quest's opening, from its icon) during which a visit begins: its
// end leaves the visit standing, with the visit's head-up display, its way home, no player figure
// and the neighbour's machines at work; the way home then brings the own bakery and figure back.
TEST(FriendVisit, ASceneEndingDuringAVisitLeavesTheVisitAndItsWayHome) {
  GameRunner game;
  velku::test::startReturningPlayer(game, FIXED_CLOCK_MS);
  const std::string script = std::string(TO_PLAY) +
                             "print map\ntap name DP_MQ1_1\nwait-name talkbtn 10\ndebug visit-neighbour\nwait 1\n"
                             "tap name talkbtn\nwait 1.5\ntap name cancle\nwait 0.5\nprint state\nprint hud\nprint map\n"
                             "print machines\nwait 2\nprint machines\nwait-name returnbtn 5\ntap name returnbtn\n"
                             "wait-state in_game 10\nwait 1\nprint map\n";
  const auto run = game.run(script, clockAt(FIXED_CLOCK_MS), "VELKU_LOG=1");
  ASSERT_EQ(run.status, 0) << run.err << run.out;
  EXPECT_NE(run.err.find("the state became friend during the scene"), std::string::npos) << run.err;
  EXPECT_EQ(linesStarting(run.out, "state "), std::vector<std::string>{"state friend"});
  const auto huds = linesStarting(run.out, "hud ");
  ASSERT_EQ(huds.size(), 1u) << run.out;
  EXPECT_EQ(nlohmann::json::parse(huds[0].substr(4), nullptr, false)["level"], "Lv. 30") << "the neighbour's level";

  const auto maps = linesStarting(run.out, "map start ");
  ASSERT_EQ(maps.size(), 3u) << run.out;
  EXPECT_EQ(maps[1], "map start (5,5) size (9,9)") << "the neighbour's bakery";
  EXPECT_EQ(maps[2], maps[0]) << "the own bakery again";
  const auto players = linesStarting(run.out, "player ");
  ASSERT_EQ(players.size(), 3u) << run.out;
  EXPECT_EQ(players[1], "player none");
  EXPECT_EQ(players[2], players[0]) << "the player figure home again";

  // The neighbour's oven counts down between the two prints.
  std::vector<double> ovenLeft;
  for (const auto& line : linesStarting(run.out, "machine oven 1 ")) {
    std::istringstream words(line);
    std::string machine, kind, number, state;
    double left = 0;
    words >> machine >> kind >> number >> state >> left;
    ovenLeft.push_back(left);
  }
  ASSERT_EQ(ovenLeft.size(), 2u) << run.out;
  EXPECT_LT(ovenLeft[1], ovenLeft[0] - 1) << "the neighbour's machines at work";
}

}  // namespace
