/*
 * Checks the shipped quest content: rows must load, references must lead to something that exists,
 * and conditions must be possible to finish. QuestContentTest loads the tables through
 * loadGameData, then reads the same JSON files again as raw rows and compares them with the quests
 * that were built. The layout and art files are searched in the same raw way, for the controls
 * that tutorial pointers name and the labels that icons carry. The last test uses the plain
 * GameDataTest fixture, because it has to damage a table before loading.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/ItemDataManager.h"
#include "data/QuestDataManager.h"
#include "data/constants/QuestTargetKey.h"
#include "data/vo/GameObjectVO.h"
#include "game/gamedata/GameDataFixture.h"

namespace velku::test {
namespace {

using nlohmann::json;

// The ids of every control of the shipped layouts (package and embedded), for the tutorial pointers.
std::set<std::string> layoutIds() {
  std::set<std::string> ids;
  // Held in a std::function so that the lambda can call itself for children, tabs and looks.
  std::function<void(const json&)> collect = [&](const json& node) {
    // Everything that is not an object stops here, including the null of an absent look and the
    // discarded value of a file that is not JSON.
    if (!node.is_object()) return;
    if (node.contains("id") && node["id"].is_string()) ids.insert(node["id"].get<std::string>());
    for (const json& child : node.value("children", json::array())) collect(child);
    // A tab menu's tabs and each tab's two looks.
    for (const json& tab : node.value("tabs", json::array())) collect(tab);
    for (const char* look : {"active", "inactive"}) collect(node.value(look, json()));
  };
  for (const char* folder : {"package/ui", "assets/KO/ui/1280x720"}) {
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(VELKU_APP_DIR) / folder)) {
      std::ifstream in(entry.path());
      // The false turns parse exceptions off, so a file in these folders that is not JSON adds no
      // ids and does not end the search.
      collect(json::parse(in, nullptr, false));
    }
  }
  return ids;
}

// A pointer names a layout control, a list card ("DP_" and a catalogue code) or a machine on the
// map by kind and state.
bool namesSomethingToTap(const std::string& target) {
  // Read from disk at the first call and kept for the later ones.
  static const std::set<std::string> controls = layoutIds();
  if (controls.count(target)) return true;
  // substr(3) drops the prefix: "DP_QXBREAD0022" is looked up as "QXBREAD0022". The item tables
  // must be loaded by then, or card pointers would not resolve.
  if (target.starts_with("DP_")) return ItemDataManager::getInstance().findItemByCode(target.substr(3)) != nullptr;
  static const std::set<std::string> machines{"oven_stand_by", "oven_baking", "oven_bake_done", "stand_stand_by",
                                              "stand_selling", "stand_sold_out"};
  return machines.count(target) > 0;
}

// The shipped quest tables, read by the game's own start-up steps.
class QuestContentTest : public GameDataTest {
 protected:
  void SetUp() override {
    GameDataTest::SetUp();
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on loaded
    // tables.
    ASSERT_TRUE(loadGameData());
  }
  static QuestDataManager& quests() { return QuestDataManager::getInstance(); }
  // Reads the file anew and not through the game's loader, so a row the loader dropped is still
  // seen here. Broken JSON throws and fails the test.
  static json rows(const std::string& relative) {
    std::ifstream in(std::filesystem::path(VELKU_APP_DIR) / relative);
    return json::parse(in);
  }
};

TEST_F(QuestContentTest, EveryRowLoadsAndEveryReferenceResolves) {
  const json questRows = rows("package/subQuest.json");
  int open = 0;
  for (const json& row : questRows) {
    const QuestPtr quest = quests().findQuestByCode(row["SubCode"]);
    // A row without isOpen counts as open. A closed row must not be built at all, and so is not
    // found by its code.
    if (row.value("isOpen", 1) != 1) {
      EXPECT_EQ(quest, nullptr) << row["SubCode"];
      continue;
    }
    ++open;
    ASSERT_NE(quest, nullptr) << row["SubCode"] << " was not built";
    ASSERT_NE(quest->scenario(), nullptr);
    // Comparing the two truths checks both directions: TQ1_1 must have no conditions and every
    // other open quest must have at least one.
    EXPECT_EQ(quest->conds().empty(), quest->code() == "TQ1_1") << "only the welcome quest has no conditions";
    EXPECT_EQ(quest->questIcon().substr(quest->questIcon().size() - 4), ".png");
  }
  // The five tutorial quests and the four at places 8 to 11. The fixed number catches a row that
  // is opened or closed by accident.
  EXPECT_EQ(open, 9);
  EXPECT_EQ(quests().scenarios().size(), 2u) << "the event chapter is not listed";

  // A condition may only name an open quest, since closed ones are not built and could not hold
  // it.
  for (const json& row : rows("assets/KO/json/questCond.json")) {
    const QuestPtr quest = quests().findQuestByCode(row["TargetSubCode"]);
    ASSERT_NE(quest, nullptr) << row["Code"] << " names no open quest";
    // makeCondTargetValue takes the type as text. An empty result means there is no key to count
    // under, so the condition would stay open for good.
    const std::string type = std::to_string(row["Cond_type"].get<int>());
    EXPECT_TRUE(QuestTargetKey::makeCondTargetValue(type, row).has_value()) << row["Code"] << " can never count";
  }

  for (const json& row : rows("package/indication.json")) {
    const QuestPtr quest = quests().findQuestByCode(row["code"]);
    ASSERT_NE(quest, nullptr) << row["code"];
    // Without this check, a quest whose pointers were not attached would pass, as the loop below
    // would have nothing to look at.
    ASSERT_FALSE(quest->indications().empty());
    for (const auto& indication : quest->indications())
      EXPECT_TRUE(namesSomethingToTap(indication->target)) << row["code"] << " points at " << indication->target;
  }
}

TEST_F(QuestContentTest, TheTutorialChapterAndTheVariety) {
  // Each quest counts one thing the player does without customers (stands sell by their own timer),
  // and its pointers lead there in order.
  struct Step {
    std::string conds;
    std::vector<std::string> pointers;
  };
  // One entry per quest, in order, so quest number 4 is compared with chapter[3]. The condition is
  // written as its type, a space and its target.
  const std::vector<Step> chapter{
      {"", {}},
      {"2 bread", {"oven_stand_by", "DP_QXBREAD0022", "makebtn"}},
      {"18 bread", {"oven_baking", "cashsellbtn", "oven_bake_done"}},
      {"20 stand", {"managementBtn", "shopBtn", "kitchinbtn", "tab2_off", "DP_QXDECO0008", "confirm", "editend"}},
      {"35 bread", {"stand_sold_out"}},
  };
  for (int number = 1; number <= 5; ++number) {
    const QuestPtr quest = quests().findQuestByCode(quests().findStoryQuestAtIdx(number));
    ASSERT_NE(quest, nullptr) << number;
    EXPECT_EQ(quest->code(), "TQ1_" + std::to_string(number));
    EXPECT_TRUE(quest->isTutorial());
    EXPECT_EQ(quest->isEnd(), number == 5);
    // The conditions are joined without a separator, so a second one in a quest would also change
    // the text and fail the comparison.
    std::string conds;
    for (const QuestCondPtr& cond : quest->conds()) {
      conds += std::to_string(cond->condType()) + " " + cond->condTarget();
      EXPECT_LT(cond->cashClearCost(), 0) << quest->code() << ": no quick clear in the tutorial";
    }
    std::vector<std::string> pointers;
    for (const auto& indication : quest->indications()) pointers.push_back(indication->target);
    EXPECT_EQ(conds, chapter[number - 1].conds) << quest->code();
    EXPECT_EQ(pointers, chapter[number - 1].pointers) << quest->code();
  }
  // Places 6 and 7 belong to closed rows and give an empty code, as the tutorial chapter ends at
  // 5.
  EXPECT_EQ(quests().findStoryQuestAtIdx(6), "");
  EXPECT_EQ(quests().findStoryQuestAtIdx(7), "");

  std::set<int> triggerLevels, cashCosts;
  std::set<std::string> rewardKinds;
  int stories = 0, helpPictures = 0, quickLinks = 0;
  for (int number = 8; number <= 11; ++number) {
    const QuestPtr quest = quests().findQuestByCode(quests().findStoryQuestAtIdx(number));
    ASSERT_NE(quest, nullptr) << number;
    stories += quest->isStory();
    // The story quest's level is left out, so the set compared below holds the levels of the
    // normal quests alone.
    if (!quest->isStory()) triggerLevels.insert(quest->triggerLv());
  }
  for (const json& row : rows("package/subQuest.json")) {
    // Null for a closed row; the empty vectors in the loops below then pass over it.
    const QuestPtr quest = quests().findQuestByCode(row["SubCode"]);
    for (const ItemPtr& reward : quest ? quest->rewards() : std::vector<ItemPtr>{})
      rewardKinds.insert(std::dynamic_pointer_cast<GameObjectVO>(reward) ? "furniture" : reward->code());
    for (const QuestCondPtr& cond : quest ? quest->conds() : std::vector<QuestCondPtr>{}) {
      // Costs are reduced to their sign, so a price of 8 goes in as 1. The expected set then says
      // that quests with and without a quick clear both exist, and that 0 does not occur.
      cashCosts.insert(cond->cashClearCost() < 0 ? -1 : cond->cashClearCost() == 0 ? 0 : 1);
      helpPictures += !cond->helpImg().empty();
      quickLinks += cond->quickLink() == "interior.tab5";
    }
  }
  EXPECT_EQ(stories, 1);
  EXPECT_EQ(triggerLevels, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(rewardKinds, (std::set<std::string>{"MN00001", "IT00002", "IT00007", "furniture"}));
  EXPECT_EQ(cashCosts, (std::set<int>{-1, 1})) << "a quick clear is never free";
  EXPECT_EQ(helpPictures, 1);
  EXPECT_EQ(quickLinks, 1);
  // The raw row lacks the extension while questIcon() ends in .png for every open quest, so this
  // row shows that loading adds it.
  EXPECT_EQ(quests().findQuestByCode("TQ1_1")->rawData()["questIcon"], "QUESTICON01") << "one icon without .png";
}

// Every condition can be finished: by its cash clear (at least 1), or by play. A decoration goal
// without a cash clear must be within reach of the floor tiles on sale for gold at the quest's
// level laid over the floor of the bakery the tutorial leaves (9 x 9): only placed points count.
TEST_F(QuestContentTest, EveryConditionCanBeCompletedByPlayOrByItsCashClear) {
  // 8 x 8 = 64 cells, one row and one column less than the bakery's size.
  constexpr int FLOOR_CELLS = (9 - 1) * (9 - 1);
  for (const json& row : rows("package/subQuest.json")) {
    const QuestPtr quest = quests().findQuestByCode(row["SubCode"]);
    for (const QuestCondPtr& cond : quest ? quest->conds() : std::vector<QuestCondPtr>{}) {
      EXPECT_NE(cond->cashClearCost(), 0) << quest->code() << ": a free quick clear";
      // Conditions with a cash price can be finished that way, and types other than decoration
      // points are not measured here.
      if (cond->cashClearCost() > 0 || std::to_string(cond->condType()) != QuestTargetKey::INTERIOR_POINTS) continue;
      // Stays 0 when no tile passes the filter, and any goal above 0 then fails below. A trigger
      // level under 1 is treated as level 1, the lowest a player can have.
      int bestTile = 0;
      for (const GameObjectPtr& piece : ItemDataManager::getInstance().furnitures())
        if (piece->type() == "tile" && piece->isForSale() && piece->levelLimit() <= std::max(quest->triggerLv(), 1) &&
            piece->price() && piece->price()->code() == "MN00001")
          bestTile = std::max(bestTile, piece->decoPts());
      // The whole floor is taken to be laid with the best tile: one worth 5 points would give 5 x
      // 64 = 320, the highest goal allowed in that case.
      EXPECT_GE(bestTile * FLOOR_CELLS, cond->compValue()) << quest->code() << " asks more points than play gives";
    }
  }
}

// A quest icon in the quest column never reads like a button of the head-up display beside it.
TEST_F(QuestContentTest, QuestIconsAreLabelledApartFromTheHudButtons) {
  const auto art = [](const char* file) {
    std::ifstream in(std::filesystem::path(VELKU_SOURCE_DIR) / "content/art" / file);
    return json::parse(in);
  };
  std::set<std::string> hudLabels;
  // Goes through arrays and objects at any depth, so it does not matter where in the art file a
  // button is described.
  std::function<void(const json&)> collect = [&](const json& node) {
    if (node.is_array()) for (const json& each : node) collect(each);
    if (!node.is_object()) return;
    if (node.value("name", "").starts_with("hud_") && node.contains("label")) hudLabels.insert(node["label"].get<std::string>());
    for (const auto& [key, value] : node.items()) collect(value);
  };
  collect(art("UserInterface.json"));
  // With no labels found, the comparisons below would pass without comparing anything.
  ASSERT_FALSE(hudLabels.empty());
  std::set<std::string> icons;
  for (const json& row : rows("package/subQuest.json")) icons.insert(row.value("questIcon", ""));
  std::function<void(const json&)> each = [&](const json& node) {
    if (node.is_array()) for (const json& item : node) each(item);
    if (!node.is_object()) return;
    // Only art whose name is used as an icon in the quest table is compared; other drawings in the
    // file may share a label.
    if (icons.count(node.value("name", "")) && node.contains("label")) {
      EXPECT_EQ(hudLabels.count(node["label"].get<std::string>()), 0u) << node["name"] << " reads " << node["label"];
    }
    for (const auto& [key, value] : node.items()) each(value);
  };
  each(art("QuestIcons.json"));
}

// A quest table that is missing or not JSON leaves the game without quests; start-up goes on.
TEST_F(GameDataTest, MissingOrBrokenQuestTableLeavesNoQuests) {
  const std::filesystem::path shipped = std::filesystem::path(VELKU_APP_DIR) / "package";
  for (const char* table : {"subQuest.json", "mainQuest.json", "indication.json"}) {
    // Each pass starts over, so quests loaded in the pass before cannot hide a failed load.
    freshProcess();
    // The first table is taken away and the other two are cut off in the middle of a row, which
    // covers both a missing and an unreadable file.
    if (std::string(table) == "subQuest.json")
      std::filesystem::remove(downloaded() / table);
    else
      std::ofstream(downloaded() / table) << "[{\"sn\": 1,";
    ASSERT_TRUE(loadGameData()) << table;
    // Holds for the indication table too: one unusable table of the three is enough to leave no
    // quests.
    EXPECT_EQ(QuestDataManager::getInstance().findQuestByCode("TQ1_1"), nullptr) << table;
    EXPECT_TRUE(QuestDataManager::getInstance().scenarios().empty()) << table;
    // Puts the shipped table back, so the next pass has just one bad table.
    std::filesystem::copy(shipped / table, downloaded() / table, std::filesystem::copy_options::overwrite_existing);
  }
}

}  // namespace
}  // namespace velku::test
