/*
 * Checks the clerk that belongs to the counter: where it stands and looks as the counter turns,
 * how it goes into hiding with the counter in decorate mode and returns for play, and how a
 * chapter given to it makes it tappable. In play the clerk is a child of the map layer, while in
 * decorate mode it is a child of the counter, so its position is read against a different parent
 * in each.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Logger.h"
#include "data/QuestDataManager.h"
#include "data/constants/QuestState.h"
#include "game/production/MachineFixture.h"
#include "view/gameobj/GameObjectType.h"
#include "view/gameobj/character/CharacterActionConstant.h"
#include "view/gameobj/character/Clerk.h"

namespace velku {
namespace {

// The default bakery in play on the stage: its counter stands at (10, 10), turned 0.
class ClerkTest : public test::MachineTest {
 protected:
  // Looks the counter up again at each call; at(0) throws if the map has none, which ends the test
  // at once.
  static std::shared_ptr<Casher> counter() {
    return std::static_pointer_cast<Casher>(over().findSubObjectsByType(GameObjectType::CASHER).at(0));
  }
  static const std::shared_ptr<Clerk>& clerk() { return counter()->clerk(); }
};

TEST_F(ClerkTest, TheClerkStandsBehindTheCounterAndTurnsWithIt) {
  ASSERT_NE(clerk(), nullptr);
  EXPECT_EQ(clerk()->vo()->code(), Clerk::CHARACTER_CODE);
  EXPECT_FALSE(clerk()->releaseWhenRemoved());
  struct Case {
    IntegerPair cell, looks;
  };
  // Cell plus look direction gives the counter's own cell each time: (10,9) + (0,1) and (9,10) +
  // (1,0) are both (10,10). The third case equals the first because the second turn brings the
  // clerk back to its first place.
  for (const Case& expected : {Case{IntegerPair(10, 9), IntegerPair(0, 1)}, Case{IntegerPair(9, 10), IntegerPair(1, 0)},
                               Case{IntegerPair(10, 9), IntegerPair(0, 1)}}) {
    EXPECT_EQ(clerk()->parentObject(), &over());
    EXPECT_EQ(clerk()->position(), expected.cell);
    EXPECT_EQ(clerk()->prevDirection(), expected.looks);
    EXPECT_TRUE(clerk()->visible());
    counter()->rotate();
  }
  EXPECT_FALSE(clerk()->touchable()) << "no chapter to open";
}

TEST_F(ClerkTest, DecorationHidesTheClerkWithItsCounterAndPlayShowsItAgain) {
  // Turned once, the clerk's cell is (9,10), so its return can be told from a reset to the
  // unturned cell (10,9).
  counter()->rotate();
  bakery().removeAllCharacters();
  GameStateManager::getInstance().setState(GameStateConstants::DECORATE_STATE);
  EXPECT_EQ(clerk()->parentObject(), counter().get());
  // Now relative to the counter: (10,10) + (-1,0) is the cell (9,10) on which it stood.
  EXPECT_EQ(clerk()->position(), IntegerPair(-1, 0));
  EXPECT_FALSE(clerk()->visible());

  GameStateManager::getInstance().setState(GameStateConstants::IN_GAME_STATE);
  EXPECT_EQ(clerk()->parentObject(), &over());
  EXPECT_EQ(clerk()->position(), IntegerPair(9, 10));
  EXPECT_TRUE(clerk()->visible());
  ASSERT_TRUE(clerk()->actionQueue().has_value()) << "a new queue after hiding";
  EXPECT_EQ(clerk()->prevDirection(), IntegerPair(1, 0));
  // A turn takes no time, so its effect shows right after the push if the queue is alive.
  clerk()->pushAction(std::make_shared<GameAction>(CharacterActionConstant::LOOK_DIRECTION,
                                                   GameAction::Params{std::string("(0,1)")}));
  EXPECT_EQ(clerk()->prevDirection(), IntegerPair(0, 1)) << "it takes orders again";
}

TEST_F(ClerkTest, AClerkWithAChapterShowsTheSymbolAndATapOpensItsCurrentQuest) {
  const auto& scenarios = QuestDataManager::getInstance().scenarios();
  ASSERT_FALSE(scenarios.empty());
  const ScenarioPtr chapter = scenarios[0];
  chapter->openScenario();
  // Held here because the clerk lets go of its chapter on the tap, and the quest's state is read
  // after that.
  const QuestPtr quest = chapter->currentQuest();
  ASSERT_NE(quest, nullptr);

  std::vector<std::string> logged;
  // The message is a view, so its text is copied into the list; the queued scene is then
  // recognised by its log line.
  platform::Logger::setSink([&logged](platform::LogLevel, std::string_view, std::string_view message) {
    logged.emplace_back(message);
  });
  const auto novelQueued = [&logged] {
    return std::count_if(logged.begin(), logged.end(), [](const std::string& line) { return line.starts_with("play_novel:"); });
  };
  tapOn(*clerk());
  EXPECT_EQ(novelQueued(), 0) << "a tap without a chapter does nothing";

  clerk()->setScenario(chapter);
  EXPECT_NE(clerk()->overlay(), nullptr);
  EXPECT_TRUE(clerk()->touchable());
  tapOn(*clerk());
  EXPECT_EQ(quest->state(), QuestState::TRIGGERED);
  EXPECT_TRUE(quest->isNew());
  EXPECT_TRUE(quest->isOpeningPlayed());
  EXPECT_EQ(novelQueued(), 1) << "its opening scene";
  EXPECT_EQ(clerk()->scenario(), nullptr);
  EXPECT_EQ(clerk()->overlay(), nullptr);
  EXPECT_FALSE(clerk()->touchable());
}

}  // namespace
}  // namespace velku
