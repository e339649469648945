/*
 * Tests how the quest manager triggers quests, restores them from a save and writes them back.
 * invokeQuests walks the numbered rows from two cursors, one for normal and one for story quests,
 * and adds what may start to the ongoing list; setOngoingQuestData replaces that list from a saved
 * slot and ongoingQuestData produces the slot again. The changed flag links the two sides: a pass
 * or state change sets or resets it, and SaveArchiveDataTask reads it to decide whether to write.
 * Most tests set the cursors through a small slot, run a pass, and compare the list in order.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "batch/quest/QuestSharedSteps.h"
#include "data/UserDataManager.h"
#include "data/quests/QuestHooks.h"
#include "data/vo/UserVO.h"
#include "game/quest/QuestFixture.h"

namespace velku::test {
namespace {

using nlohmann::json;

class QuestDataManagerTest : public QuestTest {
 protected:
  void SetUp() override {
    QuestTest::SetUp();
    // The manager is shared by all tests, so the shipped tables are loaded again for each one, and
    // the level is set to the lowest.
    loadShippedQuests();
    setLevel(1);
  }
  static QuestDataManager& quests() { return QuestDataManager::getInstance(); }
  static void finishTutorial(bool done = true) { UserDataManager::getInstance().user()->setIsCompletedTutorial(done); }
  // Gives code and state in list order, so one comparison checks membership, state and order. In
  // the text, 3 is triggered, 1 received and 4 complete.
  static std::vector<std::string> ongoing() {
    std::vector<std::string> codes;
    for (const QuestPtr& quest : quests().ongoingQuests()) codes.push_back(quest->code() + ":" + quest->state());
    return codes;
  }
  using Codes = std::vector<std::string>;
};

TEST_F(QuestDataManagerTest, TutorialPassTriggersOneQuestAtATime) {
  finishTutorial(false);
  quests().invokeQuests();
  EXPECT_EQ(ongoing(), Codes{"TQ1_1:3"});
  EXPECT_EQ(quests().lastNormalIndex(), 1);
  EXPECT_TRUE(quests().hasChanged());
  EXPECT_TRUE(quests().findQuestByCode("TQ1_1")->isNew());

  // TQ1_1 is still ongoing, so the second pass may add nothing and has to reset the flag that the
  // first one set.
  quests().invokeQuests();
  EXPECT_EQ(ongoing(), Codes{"TQ1_1:3"});
  EXPECT_FALSE(quests().hasChanged()) << "a pass that triggers nothing leaves the flag reset";
  EXPECT_TRUE(quests().isTutorial());
}

TEST_F(QuestDataManagerTest, AfterTheTutorialClosedRowsAreSteppedOverAndLevelsHaltTheWalk) {
  // Cursor 5 is the place of the last tutorial quest, so the walk begins at 6.
  quests().setOngoingQuestData({{"lastNormalIndex", 5}, {"lastStoryIndex", 0}, {"data", json::array()}});
  finishTutorial();
  // The normal walk steps over 6 and 7, triggers 8 and stops before 9, whose level is too high.
  // The cursor stays at 8, so 9 is tried again in a later pass.
  quests().invokeQuests();
  EXPECT_EQ(ongoing(), (Codes{"MQ1_1:3", "SQ1_1:3"})) << "MQ1_2 needs level 2";
  EXPECT_EQ(quests().lastNormalIndex(), 8) << "6 and 7 are closed rows";
  EXPECT_EQ(quests().lastStoryIndex(), 11);

  setLevel(3);
  // Level 3 would also do for MQ1_3, but MQ1_1 and MQ1_2 already fill the two normal places.
  quests().invokeQuests();
  EXPECT_EQ(ongoing(), (Codes{"MQ1_1:3", "SQ1_1:3", "MQ1_2:3"})) << "two normal quests at most";
  EXPECT_EQ(quests().lastNormalIndex(), 9);

  // Clearing takes the quest out of the list and frees a normal place. The next pass adds MQ1_3 at
  // the end, behind the quests already there.
  quests().changeStatusQuest("MQ1_1", QuestState::CLEARED);
  quests().invokeQuests();
  EXPECT_EQ(ongoing(), (Codes{"SQ1_1:3", "MQ1_2:3", "MQ1_3:3"}));
  EXPECT_EQ(quests().lastNormalIndex(), 10);
}

TEST_F(QuestDataManagerTest, PastTheTutorialAtOnceTwoNormalAndOneStoryQuest) {
  quests().setOngoingQuestData({{"lastNormalIndex", 5}});
  finishTutorial();
  setLevel(3);
  quests().invokeQuests();
  // Within one pass the normal quests come before the story quest; in the test above MQ1_2 stands
  // last only because it came in a later pass.
  EXPECT_EQ(ongoing(), (Codes{"MQ1_1:3", "MQ1_2:3", "SQ1_1:3"}));
}

TEST_F(QuestDataManagerTest, RestoreDropsClearedAndUnknownEntriesAndOffersMalformedOnesAgain) {
  // States "2" and "0" and the unknown code are dropped. MQ1_1 brings two values for its one
  // condition and falls back to triggered. MQ1_2 has its state as a number, which is read like the
  // text "1".
  const json slot{{"lastNormalIndex", 9},
                  {"lastStoryIndex", 11},
                  {"data",
                   {{{"code", "TQ1_1"}, {"state", "2"}},
                    {{"code", "TQ1_2"}, {"state", "0"}},
                    {{"code", "MQ1_1"}, {"state", "1"}, {"conds", {{{"cv", 9}, {"x", 1}}, {{"cv", 1}}}}},
                    {{"code", "MQ1_2"}, {"state", 1}, {"conds", {{{"cv", 2}}, {{"cv", 20}}}}},
                    {{"code", "NOPE_1"}, {"state", "1"}},
                    {{"code", "MQ1_3"}, {"state", "4"}},
                    {{"code", "SQ1_1"}, {"state", "3"}}}}};
  quests().setOngoingQuestData(slot);
  EXPECT_EQ(ongoing(), (Codes{"MQ1_1:3", "MQ1_2:1", "MQ1_3:4", "SQ1_1:3"})) << "MQ1_1 has two values for one condition";
  // The 9 from the broken entry must not stick: a quest offered again starts from 0.
  EXPECT_EQ(quests().findQuestByCode("MQ1_1")->conds()[0]->currentValue(), 0);
  EXPECT_EQ(quests().lastNormalIndex(), 9);
  EXPECT_EQ(quests().lastStoryIndex(), 11);
  const QuestPtr received = quests().findQuestByCode("MQ1_2");
  EXPECT_EQ(received->conds()[0]->currentValue(), 2);
  EXPECT_EQ(received->conds()[1]->currentValue(), 20);
  const QuestPtr complete = quests().findQuestByCode("MQ1_3");
  EXPECT_TRUE(complete->isComplete());
  // The entry had no condition values; being complete is enough for its condition to read as
  // cleared.
  EXPECT_TRUE(complete->conds()[0]->isCleared());
  EXPECT_TRUE(quests().findQuestByCode("SQ1_1")->isNew());

  // Without cursor keys the cursors keep their values.
  quests().setOngoingQuestData({{"data", json::array()}});
  EXPECT_EQ(quests().lastNormalIndex(), 9);
  EXPECT_TRUE(ongoing().empty());
}

// An entry the restore cannot read is offered again, whatever part of it is broken.
TEST_F(QuestDataManagerTest, EveryMalformedEntryOffersItsQuestAgain) {
  // In turn: no state, a state that is an object, a state that does not exist, conditions that are
  // not a list, and a value that is not a number.
  for (const json& entry : {json{{"code", "MQ1_1"}}, json{{"code", "MQ1_1"}, {"state", json::object()}},
                            json{{"code", "MQ1_1"}, {"state", "7"}}, json{{"code", "MQ1_1"}, {"state", "1"}, {"conds", "x"}},
                            json{{"code", "MQ1_1"}, {"state", "1"}, {"conds", {{{"cv", "NaN"}}}}}}) {
    SCOPED_TRACE(entry.dump());
    quests().setOngoingQuestData({{"lastNormalIndex", 1}, {"data", json::array({entry})}});
    EXPECT_EQ(ongoing(), Codes{"MQ1_1:3"});
  }
}

// Cursors from the save are counts: held in 0 ... 2147483647, and a walk from the top ends.
TEST_F(QuestDataManagerTest, CursorsFromTheSaveAreClampedAndNeverOverflow) {
  const struct {
    json value;
    // Too large gives the upper bound and below zero gives 0. Text is read as a number first, so
    // "1e20" ends at 2147483647 like the plain 1e20.
    int cursor;
  } cases[] = {{2147483647, 2147483647}, {-2147483649.0, 0}, {1e20, 2147483647}, {"1e20", 2147483647}, {-5, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value.dump());
    quests().setOngoingQuestData({{"lastNormalIndex", c.value}, {"lastStoryIndex", c.value}, {"data", json::array()}});
    EXPECT_EQ(quests().lastNormalIndex(), c.cursor);
    EXPECT_EQ(quests().lastStoryIndex(), c.cursor);
    // The walk looks beyond the cursor, and cursor + 1 does not fit an int at the top value, so
    // the call has to end without counting further.
    quests().invokeQuests();
  }
}

TEST_F(QuestDataManagerTest, SlotOfTheWrongShapeRestoresNothing) {
  // A good slot comes first, so that there is a list to lose and a cursor to keep: each wrong slot
  // must empty the list and leave the cursor at 3.
  quests().setOngoingQuestData({{"lastNormalIndex", 3}, {"data", {{{"code", "MQ1_1"}, {"state", "3"}}}}});
  for (const json& slot : {json::array({1, 2}), json("quest"), json(5)}) {
    quests().setOngoingQuestData(slot);
    EXPECT_TRUE(ongoing().empty()) << slot;
    EXPECT_EQ(quests().lastNormalIndex(), 3) << slot;
  }
  quests().setOngoingQuestData({{"lastNormalIndex", 4}, {"data", "MQ1_1"}});
  EXPECT_TRUE(ongoing().empty());
  EXPECT_EQ(quests().lastNormalIndex(), 4) << "the cursors are read whatever the data holds";
}

TEST_F(QuestDataManagerTest, SlotRoundTripHasTheExactShape) {
  // From 7 the pass triggers 8 and 9 and the story quest at 11, which gives the cursors expected
  // below.
  quests().setOngoingQuestData({{"lastNormalIndex", 7}});
  finishTutorial();
  setLevel(3);
  quests().invokeQuests();
  quests().changeStatusQuest("MQ1_2", QuestState::RECEIVED);
  quests().findQuestByCode("MQ1_2")->conds()[0]->setCurrentValue(2);
  // Only the received quest carries condition values, one per condition and in order, with a 0 for
  // an untouched one. Triggered quests are saved with code and state alone.
  const json expected{{"lastNormalIndex", 9},
                      {"lastStoryIndex", 11},
                      {"data",
                       {{{"code", "MQ1_1"}, {"state", "3"}},
                        {{"code", "MQ1_2"}, {"state", "1"}, {"conds", {{{"cv", 2}}, {{"cv", 0}}}}},
                        {{"code", "SQ1_1"}, {"state", "3"}}}}};
  EXPECT_EQ(quests().ongoingQuestData(), expected);

  // Writes only because the state change above left the flag set.
  run(std::make_shared<BatchParam>(), {std::make_shared<SaveArchiveDataTask>()});
  EXPECT_EQ(savedSlot("quest"), expected);

  SetUp();  // a fresh process on the same tables
  quests().setOngoingQuestData(expected);
  // Restoring and writing again must give the same slot, or progress would drift with each start.
  EXPECT_EQ(quests().ongoingQuestData(), expected);
}

TEST_F(QuestDataManagerTest, StateChangesAndTheChangedFlag) {
  finishTutorial(false);
  quests().invokeQuests();
  // The pass before set the flag, so the false that follows shows that a call for a quest not in
  // the list resets it.
  quests().changeStatusQuest("MQ1_1", QuestState::RECEIVED);
  EXPECT_FALSE(quests().hasChanged()) << "not ongoing";
  quests().changeStatusQuest("TQ1_1", QuestState::RECEIVED);
  EXPECT_TRUE(quests().hasChanged());
  EXPECT_EQ(ongoing(), Codes{"TQ1_1:1"});

  quests().rejectQuest("MQ1_1");
  EXPECT_FALSE(quests().hasChanged());
  EXPECT_EQ(ongoing(), Codes{"TQ1_1:1"});
  // Rejecting removes the quest from the list and also puts its own state back, so that it does
  // not go on looking received.
  quests().rejectQuest("TQ1_1");
  EXPECT_TRUE(quests().hasChanged());
  EXPECT_TRUE(ongoing().empty());
  EXPECT_EQ(quests().findQuestByCode("TQ1_1")->state(), QuestState::NOT_RECEIVED);
}

// The archive step writes while the flag is set and leaves it set; the pass resets it.
TEST_F(QuestDataManagerTest, ArchiveStepWritesWhileTheFlagIsSet) {
  auto archive = [] { run(std::make_shared<BatchParam>(), {std::make_shared<SaveArchiveDataTask>()}); };
  archive();
  EXPECT_TRUE(savedSlot("quest").is_null());
  finishTutorial(false);
  quests().invokeQuests();
  archive();
  EXPECT_EQ(savedSlot("quest")["data"].size(), 1u);
  EXPECT_TRUE(quests().hasChanged());

  // Restoring changes the list but not the flag, so the next archive step writes the now empty
  // list.
  quests().setOngoingQuestData({{"lastNormalIndex", 1}, {"data", json::array()}});
  archive();
  EXPECT_EQ(savedSlot("quest")["data"].size(), 0u) << "written again while the flag stays set";

  // The first pass can trigger the quest after cursor 1 and set the flag; the second finds nothing
  // to add and resets it. As no archive step runs in between, the slot still holds the empty list.
  quests().invokeQuests();
  quests().invokeQuests();
  archive();
  EXPECT_EQ(savedSlot("quest")["data"].size(), 0u) << "a pass that triggered nothing: nothing written";
}

TEST_F(QuestDataManagerTest, PassRebuildsTheQuestList) {
  int rebuilt = 0;
  QuestHooks::getInstance().updateQuestList = [&rebuilt] { ++rebuilt; };
  quests().invokeQuests();
  // One rebuild for the whole pass, not one for each kind of quest.
  EXPECT_EQ(rebuilt, 1);
}

TEST_F(QuestDataManagerTest, CheckRecipeListsTheRecipeAmountConditions) {
  // Both quests are only triggered, so conditions are listed before a quest is received. Two
  // quests go in and a single line comes out, as conditions of other kinds are left out.
  quests().setOngoingQuestData({{"data", {{{"code", "SQ1_1"}, {"state", "3"}}, {{"code", "MQ1_1"}, {"state", "3"}}}}});
  EXPECT_EQ(quests().checkRecipe(), (std::vector<RecipeCheck>{{3, "bread", 3}}));
}

TEST_F(QuestDataManagerTest, LaterRowWithTheSameNumberIsTheOneWalked) {
  json rows = shipped("package/subQuest.json");
  json twin = rows[7];
  // Only the code is changed; the copy keeps the number of row 8, so two quests now claim the same
  // place in the walk.
  twin["SubCode"] = "MQ1_1B";
  rows.push_back(twin);
  quests().loadQuestsFromJson(rows);
  // Conditions are attached to quests by code, so their table is loaded again after the quests
  // have been rebuilt.
  quests().loadCondsFromJson(shipped("assets/KO/json/questCond.json"));
  quests().setOngoingQuestData({{"lastNormalIndex", 7}});
  finishTutorial();
  quests().invokeNormalQuests(1);
  EXPECT_EQ(ongoing(), Codes{"MQ1_1B:3"});
  // The earlier row loses its place in the walk but can still be found by its code, which a save
  // may name.
  EXPECT_NE(quests().findQuestByCode("MQ1_1"), nullptr);
}

// Rows that cannot be built are skipped, the others load; a table that is not a list loads nothing.
TEST_F(QuestDataManagerTest, BadDefinitionRows) {
  json rows = shipped("package/subQuest.json");
  // Three neighbouring rows are each broken in their own way: a reward that does not exist, a
  // missing key and an unknown chapter.
  rows[7]["reward_code1"] = "NOPE0001";
  rows[8].erase("popupNPC");
  rows[9]["MainCode"] = "QXQUEST9999";
  quests().loadQuestsFromJson(rows);
  EXPECT_EQ(quests().findQuestByCode("MQ1_1"), nullptr);
  EXPECT_EQ(quests().findQuestByCode("MQ1_2"), nullptr);
  EXPECT_EQ(quests().findQuestByCode("MQ1_3"), nullptr);
  EXPECT_NE(quests().findQuestByCode("SQ1_1"), nullptr);

  // An object instead of a list. TQ1_1 was loaded just before and must be gone afterwards, so a
  // failed load also clears the old quests.
  quests().loadQuestsFromJson(json{{"SubCode", "TQ1_1"}});
  EXPECT_EQ(quests().findQuestByCode("TQ1_1"), nullptr);
  // With no quests at all, a pass must still return and trigger nothing.
  quests().invokeQuests();
  EXPECT_TRUE(ongoing().empty());
}

}  // namespace
}  // namespace velku::test
