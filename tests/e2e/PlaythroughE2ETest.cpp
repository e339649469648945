#include <algorithm>
#include <array>
#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameRun.h"

namespace {

using nlohmann::json;
using velku::test::GameRunner;
using velku::test::linesStarting;
using velku::test::Picture;

// The script of a player who taps, one step at a time.
std::string tap(const std::string& name, double seconds = 1) {
  return "tap name " + name + "\nwait " + std::to_string(seconds) + "\n";
}
std::string centreOn(const std::string& kind) { return "camera object " + kind + "\nwait 1.5\n"; }

// A quest taken up from its icon: its detail opens (after its opening scene, skipped) and closes.
std::string receive(const std::string& quest, bool scene = false) {
  return tap("DP_" + quest, 1.5) + (scene ? tap("talkbtn", 1.5) : "") + tap("cancle");
}
// The reward of a complete quest taken from its icon, with its closing scene where it has one.
std::string takeReward(const std::string& quest, const std::string& closing = "") {
  return tap("DP_" + quest, 1.5) + tap("takeReward", 1.5) + closing + tap("checkbtn") + "print quests\n";
}
// A condition the player pays cash for in the quest's detail; the quest then completes.
std::string clearWithCash(const std::string& quest) { return tap("DP_" + quest, 1.5) + tap("quickclearbtn", 2) + "print quests\n"; }

// The tutorial chapter as its pointers lead it.
std::string tutorialChapter() {
  return tap("DP_TQ1_1", 1.5) + tap("talkbtn", 1.5) + tap("takeReward", 1.5) + tap("checkbtn") + "print quests\n" +
         receive("TQ1_2") + "tap 640 360\nwait 1\n" /* the help picture */ + tap("oven_stand_by") + tap("DP_QXBREAD0022") + tap("makebtn", 2) +
         takeReward("TQ1_2") + tap("checkBtn") +
         receive("TQ1_3") + tap("oven_baking") + tap("cashsellbtn", 2) + tap("oven_bake_done", 2) + takeReward("TQ1_3") +
         receive("TQ1_4") + tap("managementBtn") + tap("shopBtn", 1.5) + tap("kitchinbtn", 1.5) + tap("tab2_off") +
         "tap name DP_QXDECO0008\nwait-state decorate 10\nwait 1\n" + tap("confirm", 2) +
         "tap name editend\nwait-state in_game 10\nwait 1\n" + takeReward("TQ1_4") +
         receive("TQ1_5") + "wait-name stand_sold_out 60\nwait 1\n" + tap("stand_sold_out", 2) +
         takeReward("TQ1_5", tap("talkbtn", 0) + "wait-name checkbtn 10\n");
}

// Wooden floor over the whole bakery, bought from the shop's tiles in one go.
std::string layWoodenFloor(const std::string& shot) {
  return tap("managementBtn") + tap("shopBtn", 1.5) + tap("interiorbtn", 1.5) + tap("tab5") +
         "tap name DP_QXDECO0048\nwait-state decorate 10\nwait 1\n" + tap("all") + tap("yesbtn", 2) + "shot " + shot +
         "\ntap name editend\nwait-state in_game 10\nwait 1\nprint slot quest\n";
}

// A screen that came up on the way, closed by its button as the player meets it (shot first, when named).
std::string closeNotice(const std::string& button, const std::string& shot = "") {
  return "wait-name " + button + " 5\n" + (shot.empty() ? "" : "shot " + shot + "\n") + tap(button);
}

// One bake of butter bread: the sold-out stand is collected first, then the bread goes to a free
// stand. The bake that fills the recipe's experience brings the toast that it can be upgraded.
std::string bakeBread(bool collectFirst, bool recipeFilled) {
  std::string script = centreOn("oven") + tap("oven_stand_by") + tap("DP_QXBREAD0022") + tap("makebtn") +
                       "wait-name oven_bake_done 40\n";
  if (collectFirst) script += "wait-name stand_sold_out 30\n" + tap("stand_sold_out", 2);
  return script + centreOn("oven") + tap("oven_bake_done", 4) + (recipeFilled ? closeNotice("checkbtn") : "");
}

// The minute a player repeats: material ordered, bread baked (twice while the material lasts),
// moved to a stand and sold, the material collected, with its level-up notice when the collect
// raises the level. `baked` counts the butter breads baked so far.
std::string playRound(bool first, int bakes, bool levelUp, int& baked, const std::string& shot = "") {
  // A round's shot shows its order screen, or its level-up notice.
  constexpr int RECIPE_EXPERIENCE = 20;  // bakes that fill butter bread's recipe
  const std::string orderShot = levelUp ? "" : shot;
  std::string script = centreOn("freezer") + "tap object freezer\nwait 1\n" +
                       (orderShot.empty() ? "" : "shot " + orderShot + "\n") + tap("DP_QXMETL0001");
  for (int bake = 0; bake < bakes; ++bake) script += bakeBread(!(first && bake == 0), ++baked == RECIPE_EXPERIENCE);
  return script + centreOn("freezer") + "wait-name freezer_delivered 40\n" + tap("freezer_delivered", 2) +
         (levelUp ? closeNotice("checkBtn", shot) : "") + "print hud\n";
}

// The printed quest blocks: the cursor line and the ongoing quests after it.
std::vector<std::string> questBlocks(const std::string& out) {
  const std::regex questLine("[A-Z]{2}[0-9]_[0-9]+:[0-9]");
  std::vector<std::string> blocks;
  for (const std::string& line : velku::test::allLines(out)) {
    if (line.starts_with("normal ")) blocks.emplace_back();
    if (!blocks.empty() && (line.starts_with("normal ") || std::regex_match(line, questLine))) blocks.back() += line + "\n";
  }
  return blocks;
}

// A new player plays from the opening through the tutorial chapter and on, by taps only: the
// first main quests are taken up, the floor laid for the shop score, rounds of ordering, baking,
// selling and collecting raise the level to 5, and the quests are cleared (the take-outs and the
// trash paid for with cash, as a player may).
TEST(Playthrough, ANewPlayerClearsTheFirstMainQuestsAndReachesLevelFive) {
  constexpr int ROUNDS_WITH_TWO_BAKES = 36;  // while the starting material lasts
  constexpr int ROUNDS_WITH_ONE_BAKE = 10;
  // The rounds (from 0) whose last collect brings the next level: 3, 4 and 5.
  constexpr std::array<int, 3> LEVEL_UPS{4, 16, 45};
  GameRunner game;
  const auto floor = game.file("floor.png");
  const auto order = game.file("order.png");
  const auto detail = game.file("detail.png");
  const auto levelUp = game.file("levelup.png");
  std::string script = velku::test::playOpening() + "wait 1\n" + tutorialChapter() + receive("MQ1_1", true) +
                       receive("MQ1_2") + "print quests\n" + layWoodenFloor(floor.string());
  int baked = 1;  // the tutorial's bread
  for (int round = 0; round < ROUNDS_WITH_TWO_BAKES + ROUNDS_WITH_ONE_BAKE; ++round)
    script += playRound(round == 0, round < ROUNDS_WITH_TWO_BAKES ? 2 : 1,
                        std::find(LEVEL_UPS.begin(), LEVEL_UPS.end(), round) != LEVEL_UPS.end(), baked,
                        round == 1 ? order.string() : round == LEVEL_UPS[0] ? levelUp.string() : "");
  script += clearWithCash("MQ1_1") + takeReward("MQ1_1") + tap("DP_MQ1_2", 1.5) + "shot " +
            detail.string() + "\n" + tap("quickclearbtn", 2) + "print quests\n" + tap("takeReward", 1.5) +
            tap("checkbtn") + "print quests\nprint slot quest\nprint hud\n";

  const auto run = game.run(script, velku::test::clockAt(velku::test::FIXED_CLOCK_MS), "VELKU_RANDOM_SEED=1");
  ASSERT_EQ(run.status, 0) << run.err << run.out;

  const std::vector<std::string> blocks = questBlocks(run.out);
  const std::vector<std::string> tutorial{"normal 2 story 0\nTQ1_2:3\n", "normal 3 story 0\nTQ1_3:3\n",
                                          "normal 4 story 0\nTQ1_4:3\n", "normal 5 story 0\nTQ1_5:3\n",
                                          "normal 9 story 11\nMQ1_1:3\nMQ1_2:3\nSQ1_1:3\n"};
  ASSERT_GE(blocks.size(), tutorial.size() + 1) << run.out;
  EXPECT_EQ(std::vector<std::string>(blocks.begin(), blocks.begin() + 5), tutorial) << run.out;
  EXPECT_EQ(blocks[5], "normal 9 story 11\nMQ1_1:1\nMQ1_2:1\nSQ1_1:3\n") << "both main quests taken up";

  const auto quests = velku::test::printedSlots(run.out, "quest");
  ASSERT_EQ(quests.size(), 2u) << run.out;
  EXPECT_EQ(quests[0]["data"][1], json::parse(R"({"code":"MQ1_2","conds":[{"cv":0},{"cv":50}],"state":"1"})"))
      << "the laid floor brings the shop score to its goal";

  // The level rises round by round to 5 and never falls.
  std::vector<std::string> levels;
  for (const std::string& hud : linesStarting(run.out, "hud ")) {
    const std::string level = json::parse(hud.substr(4))["level"];
    if (levels.empty() || levels.back() != level) levels.push_back(level);
  }
  EXPECT_EQ(levels, (std::vector<std::string>{"Lv. 2", "Lv. 3", "Lv. 4", "Lv. 5"})) << run.out;

  EXPECT_EQ(blocks[blocks.size() - 4], "normal 9 story 11\nMQ1_1:4\nMQ1_2:1\nSQ1_1:3\n") << run.out;
  EXPECT_EQ(blocks[blocks.size() - 2], "normal 10 story 11\nMQ1_2:4\nSQ1_1:3\nMQ1_3:3\n") << run.out;
  EXPECT_EQ(blocks.back(), "normal 10 story 11\nSQ1_1:3\nMQ1_3:3\n") << "both cleared, the next main quest offered";
  EXPECT_EQ(quests[1]["data"][0], json::parse(R"({"code":"MQ1_2","state":"2"})")) << "the clear is saved";
  EXPECT_EQ(quests[1]["lastNormalIndex"], 10);

  for (const auto& shot : {floor, order, detail}) EXPECT_GT(Picture(shot).distinctColours(), 20) << shot;
  // The level-up notice that takes the tap after the collect is drawn: its panel and its button.
  constexpr std::uint32_t NOTICE_PANEL = 0x5A3A8C, NOTICE_BUTTON = 0x5AA843;
  const Picture notice(levelUp);
  ASSERT_TRUE(notice.loaded());
  EXPECT_EQ(notice.rgb(300, 300), NOTICE_PANEL) << std::hex << notice.rgb(300, 300);
  EXPECT_EQ(notice.rgb(580, 470), NOTICE_BUTTON) << std::hex << notice.rgb(580, 470);
}

}  // namespace
