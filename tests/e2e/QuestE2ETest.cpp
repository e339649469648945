#include <cstdint>
#include <regex>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameRun.h"

namespace {

using nlohmann::json;
using velku::test::GameRunner;
using velku::test::printedSlots;
using velku::test::Picture;

// The lines after the one that starts with `first`, up to the next line that starts with "slot".
std::string block(const std::string& out, const std::string& first) {
  std::istringstream lines(out);
  std::string text;
  bool inside = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(first)) inside = true;
    else if (inside && line.starts_with("slot")) break;
    if (inside) text += line + "\n";
  }
  return text;
}

// A returning player past the tutorial whose quest slot holds a received quest, a cleared one and
// a malformed entry: the received quest comes back, the malformed one is offered again from its
// start (it holds the second quest place), and the first pass offers the next story quest.
// Experience given through the game's gain step crosses levels and is saved.
TEST(QuestEndToEnd, RestoredAndTriggeredQuestsAndAGainThatCrossesLevels) {
  GameRunner game;
  const json quest{{"lastNormalIndex", 5},
                   {"lastStoryIndex", 0},
                   {"data",
                    {{{"code", "TQ1_4"}, {"state", "2"}},
                     {{"code", "MQ1_2"}, {"state", "1"}, {"conds", "broken"}},
                     {{"code", "TQ1_5"}, {"state", "1"}, {"conds", {{{"cv", 0}}}}}}}};
  game.writeSave(json{{"quest", quest}});

  const auto run = game.run(velku::test::playOpening() + "print quests\nprint slot item\ngive IT00002 100\nprint slot item\n",
                            {"--headless"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(block(run.out, "normal"), "normal 5 story 11\nMQ1_2:3\nTQ1_5:1\nSQ1_1:3\n") << run.out;

  const std::vector<json> items = printedSlots(run.out, "item");
  ASSERT_EQ(items.size(), 2u) << run.out;
  ASSERT_TRUE(items[0].is_object()) << run.out;
  const int experience = items[0].value("IT00002", 0);
  EXPECT_LT(experience, 18) << "the player starts at level 1";
  EXPECT_EQ(items[1]["IT00002"], experience + 100) << "level 3 now";
  EXPECT_EQ(game.save()["item"]["IT00002"], experience + 100);
}

// The welcome quest as a new player meets it: its icon opens the opening scene (veil, figure,
// text window), taps run the scene through, the detail shows its take-reward button, and the
// cleared screen follows; the next tutorial quest is then offered and the slot holds the clear.
TEST(QuestEndToEnd, TheWelcomeQuestFromItsIconThroughItsSceneToItsReward) {
  GameRunner game;
  std::string script = velku::test::playOpening() + "wait 1\ntap name DP_TQ1_1\nwait 1.5\nshot scene.png\n";
  for (int tap = 0; tap < 5; ++tap) script += "tap 640 300\nwait 1\n";
  script += "wait 0.5\nshot detail.png\ntap name takeReward\nwait 1.5\nshot cleared.png\ntap name checkbtn\nwait 1\n"
            "print quests\nprint slot quest\n";
  const auto run = game.run(script, {"--headless"});
  ASSERT_EQ(run.status, 0) << run.err;

  Picture scene(game.file("scene.png"));
  ASSERT_TRUE(scene.loaded());
  EXPECT_EQ(scene.rgb(1000, 560), 0xFFF7E6u) << "the text window is up";
  EXPECT_EQ(scene.rgb(255, 460), 0x3B2412u) << "the butler stands in slot 1";
  Picture detail(game.file("detail.png"));
  ASSERT_TRUE(detail.loaded());
  EXPECT_EQ(detail.rgb(1000, 600), 0xE0813Au) << "the take-reward button";
  Picture cleared(game.file("cleared.png"));
  ASSERT_TRUE(cleared.loaded());
  EXPECT_EQ(cleared.rgb(700, 580), 0xF4B860u) << "the cleared screen's check button";

  EXPECT_EQ(block(run.out, "normal"), "normal 2 story 0\nTQ1_2:3\n") << run.out;
  const std::vector<json> quest = printedSlots(run.out, "quest");
  ASSERT_EQ(quest.size(), 1u) << run.out;
  EXPECT_EQ(quest[0]["data"], json::parse(R"([{"code":"TQ1_1","state":"2"}])")) << run.out;
}

// The skip button ends the scene at once; the detail still comes, and only once.
TEST(QuestEndToEnd, SkippingTheOpeningStillShowsTheDetailOnce) {
  GameRunner game;
  const std::string opening = velku::test::playOpening();
  const auto run = game.run(opening + "wait 1\ntap name DP_TQ1_1\nwait 1\ntap name talkbtn\nwait 1.5\n"
                            "tap name cancle\nwait 1\nprint quests\ntap name cancle\n",
                            {"--headless"});
  EXPECT_NE(run.status, 0);
  const auto lastLine = std::count(opening.begin(), opening.end(), '\n') + 9;
  EXPECT_NE(run.err.find("line " + std::to_string(lastLine) + ": tap name: no visible, touchable object named \"cancle\""), std::string::npos) << run.err;
  EXPECT_EQ(block(run.out, "normal"), "normal 1 story 0\nTQ1_1:4\n") << run.out;
}

// The tutorial chapter as a new player meets it, by taps only: each quest is received from its
// icon, its pointers lead the taps (a pointer is tapped where it is drawn), and its reward is
// taken from the icon once it is complete. Stands sell by their own timer, so no customer comes.
// The bread quest's reward widens the bakery, so the stand bought from the shop has a place.
TEST(QuestEndToEnd, TheTutorialChapterPlaysThroughByItsPointers) {
  struct Step {
    std::string quest;
    std::string play;        // after the detail (and any help picture) is closed
    std::string closing;     // the closing scene between the reward and the cleared screen
    std::string afterClear;  // screens that follow the cleared screen
  };
  const std::vector<Step> chapter{
      {"TQ1_2",
       // The help picture closes on a tap on the picture itself.
       "tap 640 360\nwait 1\nshot oven.png\ntap name oven_stand_by\nwait 1\ntap name DP_QXBREAD0022\nwait 1\n"
       "shot make.png\ntap name makebtn\nwait 2\n",
       "", "tap name checkBtn\nwait 1\n"},
      {"TQ1_3",
       "tap name oven_baking\nwait 1\ntap name cashsellbtn\nwait 2\ntap name oven_bake_done\nwait 2\nprint machines\n", "",
       ""},
      {"TQ1_4",
       "shot menu.png\ntap name managementBtn\nwait 1\ntap name shopBtn\nwait 1.5\ntap name kitchinbtn\nwait 1.5\nshot tabs.png\n"
       "tap name tab2_off\nwait 1\nshot stands.png\ntap name DP_QXDECO0008\nwait-state decorate 10\nwait 1\n"
       "shot held.png\ntap name confirm\nwait 2\nshot bought.png\ntap name editend\nwait-state in_game 10\nwait 1\n",
       "", ""},
      {"TQ1_5", "wait-name stand_sold_out 60\nwait 1\nshot sold.png\ntap name stand_sold_out\nwait 2\n",
       "shot closing.png\ntap name talkbtn\nwait-name checkbtn 10\nshot end.png\n", ""},
  };
  // The opening gives the starting material the first bake takes.
  std::string script = velku::test::playOpening() + "wait 1\ntap name DP_TQ1_1\nwait 1.5\ntap name talkbtn\n"
                       "wait 1.5\ntap name takeReward\nwait 1.5\ntap name checkbtn\nwait 1\n";
  for (const Step& step : chapter) {
    script += "tap name DP_" + step.quest + "\nwait 1.5\nshot detail_" + step.quest + ".png\ntap name cancle\nwait 1\n" +
              step.play + "print quests\n";
    script += "tap name DP_" + step.quest + "\nwait 1.5\ntap name takeReward\nwait 1.5\n" +
              (step.closing.empty() ? "shot cleared_" + step.quest + ".png\n" : step.closing) + "tap name checkbtn\nwait 1\n" +
              step.afterClear + "print quests\n";
  }
  script += "print map\nprint slot quest\nprint slot item\n";
  GameRunner game;
  const auto run = game.run(script, {"--headless"});
  ASSERT_EQ(run.status, 0) << run.err << run.out;

  const std::vector<std::string> expected{"normal 2 story 0\nTQ1_2:4\n", "normal 3 story 0\nTQ1_3:3\n",
                                          "normal 3 story 0\nTQ1_3:4\n", "normal 4 story 0\nTQ1_4:3\n",
                                          "normal 4 story 0\nTQ1_4:4\n", "normal 5 story 0\nTQ1_5:3\n",
                                          "normal 5 story 0\nTQ1_5:4\n",
                                          "normal 9 story 11\nMQ1_1:3\nMQ1_2:3\nSQ1_1:3\n"};
  const std::regex questLine("[A-Z]{2}[0-9]_[0-9]+:[0-9]");
  std::istringstream lines(run.out);
  std::vector<std::string> printed;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("normal ")) printed.emplace_back();
    if (!printed.empty() && (line.starts_with("normal ") || std::regex_match(line, questLine))) printed.back() += line + "\n";
  }
  EXPECT_EQ(printed, expected) << run.out;
  EXPECT_NE(run.out.find("machine stand 1 selling"), std::string::npos) << "the bread went to the first stand\n" << run.out;
  EXPECT_NE(run.out.find("map start (5,5) size (9,9)"), std::string::npos) << run.out;
  const std::vector<json> quest = printedSlots(run.out, "quest");
  ASSERT_EQ(quest.size(), 1u) << run.out;
  EXPECT_EQ(quest[0]["data"], json::parse(R"([{"code":"TQ1_5","state":"2"}])")) << "the last clear is saved";
  EXPECT_EQ(quest[0]["lastNormalIndex"], 5) << "a restart counts the tutorial as done";
  const std::vector<json> items = printedSlots(run.out, "item");
  ASSERT_EQ(items.size(), 1u) << run.out;
  EXPECT_EQ(items[0].value("QXDECO0008", 0), 1) << "the stand bought in the shop";
  EXPECT_EQ(items[0].value("QXEXTEND0001", 0), 1) << "the widening";
  EXPECT_EQ(items[0].value("QXDECO0251", 0), 2) << "the stand quest's reward went into the stock";

  // Where the pointer stands at each step, by its orange stem.
  const struct {
    const char* shot;
    int x, y;
    const char* what;
  } pointers[] = {{"oven.png", 640, 470, "on the oven"},
                  {"menu.png", 1220, 640, "on the menu button once the quest detail has closed"},
                  {"make.png", 172, 500, "on the chosen card's bake button"},
                  {"tabs.png", 289, 95, "on the stand tab"},
                  {"stands.png", 337, 300, "on the tutorial's stand card"},
                  {"held.png", 547, 300, "on the held stand's confirm button"},
                  {"bought.png", 1176, 610, "on the finish button"},
                  {"sold.png", 720, 610, "on the sold-out stand"}};
  for (const auto& pointer : pointers) {
    Picture shot(game.file(pointer.shot));
    ASSERT_TRUE(shot.loaded()) << pointer.shot;
    EXPECT_EQ(shot.rgb(pointer.x, pointer.y), 0xE05A2Bu) << "the pointer stands " << pointer.what;
  }
  Picture closing(game.file("closing.png"));
  ASSERT_TRUE(closing.loaded());
  EXPECT_EQ(closing.rgb(1000, 560), 0xFFF7E6u) << "the closing scene's text window is up";
  // The tutorial's grey never falls on its own screens: each cleared screen takes its tap, and shows so.
  for (const char* shot : {"cleared_TQ1_2.png", "cleared_TQ1_3.png", "cleared_TQ1_4.png", "end.png"}) {
    Picture cleared(game.file(shot));
    ASSERT_TRUE(cleared.loaded()) << shot;
    EXPECT_EQ(cleared.rgb(700, 580), 0xF4B860u) << "the cleared screen's check button, not greyed, in " << shot;
    EXPECT_EQ(cleared.rgb(560, 200), 0xFFF4DFu) << "the cleared screen's panel, not greyed, in " << shot;
  }
  // While the stand quest's detail is open its pointer waits: the menu button beneath the
  // detail's backdrop takes no tap until the detail has closed.
  Picture detail(game.file("detail_TQ1_4.png"));
  ASSERT_TRUE(detail.loaded());
  int pointerPixels = 0;
  for (int x = 1160; x < 1280; ++x)
    for (int y = 540; y < 720; ++y)
      for (const std::uint32_t pointer : {0xFFFFFFu, 0xE05A2Bu, 0x666666u, 0x592411u})  // plain, and under the backdrop
        pointerPixels += velku::test::nearColour(detail.rgb(x, y), pointer, 3) ? 1 : 0;
  EXPECT_EQ(pointerPixels, 0) << "no pointer on the menu button under the quest detail";
}

}  // namespace

namespace {

// The second main quest's decoration goal follows the bakery's points: a returning player who
// holds it at 14 points lays stored floor tiles over the whole square from the stash by taps, the
// points pass 50 and the quest completes, and a restart keeps it complete.
TEST(QuestEndToEnd, TheShopScoreQuestCompletesWhenPlacedPiecesPassItsGoal) {
  GameRunner game;
  velku::test::startReturningPlayer(game, velku::test::FIXED_CLOCK_MS, [](json& save) {
    save["quest"] = {{"lastNormalIndex", 9},
                     {"lastStoryIndex", 11},
                     {"data",
                      {{{"code", "MQ1_1"}, {"state", "3"}},
                       {{"code", "MQ1_2"}, {"state", "1"}, {"conds", {{{"cv", 3}}, {{"cv", 14}}}}},
                       {{"code", "SQ1_1"}, {"state", "3"}}}}};
    save["item"]["QXDECO0048"] = 60;
  });
  const auto options = velku::test::clockAt(velku::test::FIXED_CLOCK_MS);
  const auto placed = game.run(std::string(velku::test::TO_PLAY) +
                                   "print quests\ntap name managementBtn\nwait 0.5\ntap name stashBtn\nwait 1\n"
                                   "tap name interiorgetboxbtn\nwait 1\ntap name tab5\nwait 0.5\n"
                                   "tap name DP_QXDECO0048\nwait-state decorate 10\nwait 0.5\ntap name all\nwait 1\n"
                                   "tap name yesbtn\nwait 1\nprint quests\ntap name editend\nwait-state in_game 10\n"
                                   "wait 1\nprint hud\n",
                               options);
  ASSERT_EQ(placed.status, 0) << placed.err << placed.out;
  const auto printed = velku::test::linesStarting(placed.out, "MQ1_2:");
  EXPECT_EQ(printed, (std::vector<std::string>{"MQ1_2:1", "MQ1_2:4"})) << placed.out;

  const auto again = game.run(std::string(velku::test::TO_PLAY) + "print quests\n", options);
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(velku::test::linesStarting(again.out, "MQ1_2:"), std::vector<std::string>{"MQ1_2:4"}) << again.out;
}

}  // namespace
