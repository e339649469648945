/*
 * Builds quests and conditions straight from JSON rows and checks the rules they keep on their
 * own, without the shipped quest tables. Rows pass through the factory, which gives null for a row
 * it cannot build, and conditions are attached by hand. The later tests drive a quest through
 * setState, setSaveData and update, where the values present at restore become the baseline for
 * the progressed mark.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/IndicationHelper.h"
#include "data/constants/QuestTargetKey.h"
#include "data/vo/QuestVO.h"
#include "game/quest/QuestFixture.h"

namespace velku::test {
namespace {

using nlohmann::json;

// A row the factory accepts as it stands. Keys in extra replace or add to the defaults, so a test
// names just the fields it is about.
json questRow(json extra = json::object()) {
  json row{{"QuestNum", 1},         {"SubCode", "XQ1"},         {"MainCode", "QXQUEST0001"},
           {"SubTitle", "t"},       {"Desc", "d"},              {"clearMsg", "m"},
           {"clearNpc", "a0001c"},  {"popupNPC", "a0001.png"},  {"questIcon", "QUESTICON01"},
           {"reward_code1", ""},    {"reward_value1", ""},      {"reward_code2", ""},
           {"reward_value2", ""},   {"triggerLv", 1},           {"isTutorial", 0},
           {"isStory", 0},          {"isEnd", 0}};
  row.update(extra);
  return row;
}

// The code is derived from the type, so type 10 gives "C10"; two conditions of one type would
// share it. TargetSubCode matches the default SubCode of questRow.
json condRow(int type, int goal, const std::string& target = "") {
  return {{"Code", "C" + std::to_string(type)}, {"TargetSubCode", "XQ1"}, {"Cond_type", type},
          {"Cond_target", target},              {"Cond_value", goal},     {"CashCost", -1}};
}

class QuestRecordsTest : public QuestTest {};

TEST_F(QuestRecordsTest, RowFieldsAndRewards) {
  // Reward values arrive as strings and become numbers, "240" to 240, and an empty reward code
  // adds no entry. isEnd works in steps: 1 marks an end, 2 marks an end of all as well. For
  // isStory, 3 also counts as true.
  const QuestPtr quest = QuestVOFactory::makeQuestVO(questRow(
      {{"reward_code1", "MN00001"}, {"reward_value1", "240"}, {"reward_code2", ""}, {"isEnd", 2}, {"isStory", 3}}));
  ASSERT_NE(quest, nullptr);
  // The icon and the clear figure get ".png" appended, while popupNPC already carries its
  // extension and is used as is.
  EXPECT_EQ(quest->questIcon(), "QUESTICON01.png");
  EXPECT_EQ(quest->descStandingCharacter(), "a0001.png");
  EXPECT_EQ(quest->clearStandingCharacter(), "a0001c.png");
  ASSERT_EQ(quest->rewards().size(), 1u);
  EXPECT_EQ(quest->rewards()[0]->code(), "MN00001");
  EXPECT_EQ(quest->rewards()[0]->cnt(), 240);
  EXPECT_TRUE(quest->isEnd());
  EXPECT_TRUE(quest->isEndOfAll());
  EXPECT_TRUE(quest->isStory());
  EXPECT_EQ(quest->state(), QuestState::NOT_RECEIVED);

  const QuestPtr endOnly = QuestVOFactory::makeQuestVO(questRow({{"isEnd", 1}}));
  EXPECT_TRUE(endOnly->isEnd());
  EXPECT_FALSE(endOnly->isEndOfAll());
  EXPECT_NE(std::dynamic_pointer_cast<FriendQuestVO>(QuestVOFactory::makeQuestVO(questRow({{"isFriend", 1}}))),
            nullptr);
}

TEST_F(QuestRecordsTest, RowsThatCannotBeBuilt) {
  json noIcon = questRow();
  noIcon.erase("questIcon");
  // Three ways to fail: a missing key, a reward code the catalogue does not know, and a number
  // where a string belongs. None of them may escape as an exception.
  for (const json& row : {noIcon, questRow({{"reward_code2", "NOPE0001"}, {"reward_value2", "1"}}),
                          questRow({{"popupNPC", 7}})}) {
    EXPECT_EQ(QuestVOFactory::makeQuestVO(row), nullptr) << row;
  }
}

TEST_F(QuestRecordsTest, ConditionValueIsCappedAndClears) {
  // With goal 5, a value of 7 is stored as 5, so a condition never reads above its goal.
  QuestCondVO over(condRow(10, 5));
  over.setCurrentValue(7);
  EXPECT_EQ(over.currentValue(), 5);
  EXPECT_TRUE(over.isCleared());
  QuestCondVO under(condRow(10, 5));
  under.setCurrentValue(3);
  EXPECT_EQ(under.currentValue(), 3);
  EXPECT_FALSE(under.isCleared());
  under.setIsClearedWithCash(false);
  EXPECT_EQ(under.currentValue(), 5) << "the cash mark sets the goal either way";

  // These types count as cleared from construction, with the value already at the goal of 4 and no
  // call to setCurrentValue.
  for (const int type : {6, 7, 34}) {
    QuestCondVO always(condRow(type, 4));
    EXPECT_TRUE(always.isCleared()) << type;
    EXPECT_EQ(always.currentValue(), 4) << type;
  }
  // Type 50 yields a target key and type 8 yields none, so the optional has to be checked before
  // it is dereferenced.
  EXPECT_EQ(*QuestCondVO(condRow(50, 1, "3")).targetKey(), "bakery.build.bread.1.2.3");
  EXPECT_FALSE(QuestCondVO(condRow(8, 1)).targetKey().has_value());
}

TEST_F(QuestRecordsTest, StateSideEffects) {
  const QuestPtr quest = QuestVOFactory::makeQuestVO(questRow());
  // The indication must be attached before the quest enters RECEIVED, because that change is what
  // queues it.
  quest->indications().push_back(std::make_shared<const HelpIndicatorVO>(HelpIndicatorVO::fromJson({{"target", "shopBtn"}})));
  quest->setState(QuestState::TRIGGERED);
  EXPECT_TRUE(quest->isNew());
  quest->setState(QuestState::RECEIVED);
  quest->setState(QuestState::RECEIVED);
  EXPECT_EQ(IndicationHelper::getInstance().currentIndication()->target, "shopBtn");
  IndicationHelper::getInstance().goNextIndication();
  EXPECT_NE(IndicationHelper::getInstance().currentIndication(), nullptr) << "entering twice queues twice";
  quest->setState(QuestState::COMPLETE);
  EXPECT_TRUE(quest->isComplete());
}

// Only a received quest turns complete; the progressed mark follows the sum of the values.
TEST_F(QuestRecordsTest, UpdateCompletesOnlyAReceivedQuest) {
  // With no conditions there is nothing left to clear, so the state alone decides: update leaves a
  // triggered quest as it is and completes a received one.
  const QuestPtr noConds = QuestVOFactory::makeQuestVO(questRow());
  noConds->setState(QuestState::TRIGGERED);
  noConds->update();
  EXPECT_EQ(noConds->state(), QuestState::TRIGGERED);
  noConds->setState(QuestState::RECEIVED);
  noConds->update();
  EXPECT_EQ(noConds->state(), QuestState::COMPLETE);

  const QuestPtr quest = QuestVOFactory::makeQuestVO(questRow());
  quest->conds().push_back(std::make_shared<QuestCondVO>(condRow(10, 5)));
  // State "1" is the received state, and the restored value 2 becomes the baseline. An update with
  // the sum still at 2 reports no progress; a sum of 3 does.
  quest->setSaveData({{"code", "XQ1"}, {"state", "1"}, {"conds", {{{"cv", 2}}}}});
  quest->update();
  EXPECT_FALSE(quest->isProgressed());
  quest->conds()[0]->setCurrentValue(3);
  quest->update();
  EXPECT_TRUE(quest->isProgressed());
  // Clearing the mark does not move the baseline. The sum is still 3 against 2, so the next update
  // sets it again.
  quest->setIsProgressed(false);
  quest->update();
  EXPECT_TRUE(quest->isProgressed()) << "set again on every later update";
  quest->conds()[0]->setCurrentValue(5);
  quest->update();
  EXPECT_EQ(quest->state(), QuestState::COMPLETE);
}

TEST_F(QuestRecordsTest, RestoreFromAnEntry) {
  const QuestPtr quest = QuestVOFactory::makeQuestVO(questRow());
  quest->conds().push_back(std::make_shared<QuestCondVO>(condRow(10, 5)));
  quest->conds().push_back(std::make_shared<QuestCondVO>(condRow(13, 9)));
  // The second value equals its goal of 9 and so restores as cleared, while the first stays open
  // at 2 of 5.
  const json entry{{"code", "XQ1"}, {"state", "1"}, {"conds", {{{"cv", 2}}, {{"cv", 9}}}}};
  ASSERT_TRUE(quest->canRestore(entry));
  quest->setSaveData(entry);
  EXPECT_EQ(quest->conds()[0]->currentValue(), 2);
  EXPECT_TRUE(quest->conds()[1]->isCleared());
  // Saving a restored quest gives back the same entry, so loading and saving in turn does not
  // alter the file's data.
  EXPECT_EQ(quest->saveData(), entry);
  quest->update();
  EXPECT_FALSE(quest->isProgressed()) << "the restored values are the baseline (11)";

  // canRestore turns down an entry with three conditions for a quest that has two, one whose
  // condition lacks "cv", and one whose "conds" is no list. It is asked before setSaveData.
  EXPECT_FALSE(quest->canRestore({{"code", "XQ1"}, {"state", "1"}, {"conds", {{{"cv", 1}}, {{"cv", 1}}, {{"cv", 1}}}}}));
  EXPECT_FALSE(quest->canRestore({{"code", "XQ1"}, {"state", "1"}, {"conds", {json::object()}}}));
  EXPECT_FALSE(quest->canRestore({{"code", "XQ1"}, {"state", "1"}, {"conds", "2"}}));

  // A complete entry carries no conditions, so the values are filled from the goals: the first
  // goes from 2 to 5.
  quest->setSaveData({{"code", "XQ1"}, {"state", "4"}});
  EXPECT_TRUE(quest->isComplete());
  EXPECT_EQ(quest->conds()[0]->currentValue(), 5);
  EXPECT_EQ(quest->saveData(), (json{{"code", "XQ1"}, {"state", "4"}}));
}

}  // namespace
}  // namespace velku::test
