#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>

#include "batch/map/MapSteps.h"
#include "data/GameStateManager.h"
#include "data/character/CharacterDataManager.h"
#include "data/vo/BreadGroupVO.h"
#include "game/production/MachineFixture.h"
#include "platform/anim/Juggler.h"
#include "platform/core/RandomSource.h"
#include "view/gameobj/character/CharacterActionConstant.h"
#include "view/gameobj/character/Customer.h"
#include "view/gameobj/character/CustomerSpawnHandler.h"
#include "view/gameobj/furniture/FurnitureKinds.h"

namespace velku {
namespace {

using Action = CharacterActionConstant;

TEST(CustomerDraws, InShopChancesFollowTheirThresholds) {
  struct Case {
    bool fever;
    double drink, takeout, trash;
    std::vector<std::string> actions;
  };
  const Case cases[] = {
      {false, 0.29, 0.0, 0.5, {Action::REQUEST_DRINK}},
      {false, 0.3, 0.29, 0.5, {Action::TAKEOUT}},
      {false, 0.3, 0.3, 0.5, {}},
      {false, 0.1, 0.1, 0.09, {Action::REQUEST_DRINK, Action::DROP_TRASH}},
      {false, 0.9, 0.9, 0.0, {Action::DROP_TRASH}},
      {true, 0.0, 0.9, 0.5, {Action::TAKEOUT}},
      {true, 0.9, 0.9, 0.05, {Action::TAKEOUT, Action::DROP_TRASH}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Customer::inShopActions(c.fever, c.drink, c.takeout, c.trash), c.actions)
        << c.fever << " " << c.drink << " " << c.takeout << " " << c.trash;
}

TEST(CustomerLibraries, OnlyPlainTextureNamesMakeALibraryPath) {
  EXPECT_EQ(CustomerSpawnHandler::libraryPath("Guest_Rabbit"), "app-storage:/downloaded/swf/Guest_Rabbit.vlib");
  for (const char* bad : {"", "..", "../secret", "a/b", "a\\b", "c:x"}) EXPECT_EQ(CustomerSpawnHandler::libraryPath(bad), "") << bad;
}

// The default bakery in play, tutorial done, with a selling stand, its tables paired with their
// chairs, and the spawner bound to it.
class CustomerVisitTest : public test::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    platform::RandomSource::getInstance().seed(15);
    const auto group = std::dynamic_pointer_cast<BreadGroupVO>(ItemDataManager::getInstance().findItemByCode("QXBREAD0022"));
    BreadPtr bread = group->currentBread()->clone();
    bread->setCnt(50);
    stand()->startSelling(bread);
    run({std::make_shared<MatchTableChairConnTask>()});
    CustomerSpawnHandler::getInstance().initialize();
  }
  void TearDown() override {
    GameConstants::IS_FEVER = false;
    MachineTest::TearDown();
  }
  static std::vector<std::shared_ptr<Customer>> customers() {
    std::vector<std::shared_ptr<Customer>> found;
    for (const auto& child : over().subObjects())
      if (auto customer = std::dynamic_pointer_cast<Customer>(child)) found.push_back(customer);
    return found;
  }
  static void advance(double seconds) {
    for (long frame = std::lround(seconds * 10); frame > 0; --frame) platform::Juggler::main().advanceTime(0.1);
    platform::Juggler::main().advanceTime(1e-6);
  }
  static std::shared_ptr<Table> table() { return std::static_pointer_cast<Table>(over().findSubObjectsByType("table").at(0)); }
};

TEST_F(CustomerVisitTest, TheSpawnerComesEverySixSecondsTwoInFeverAndOnlyInPlay) {
  auto& spawner = CustomerSpawnHandler::getInstance();
  spawner.startSpawnNormalCustomer();
  spawner.startSpawnNormalCustomer();
  advance(5.9);
  EXPECT_TRUE(customers().empty());
  advance(0.1);
  ASSERT_EQ(customers().size(), 1u) << "one timer, one customer";
  const IntegerPair at = customers()[0]->position();
  EXPECT_TRUE(at == IntegerPair(0, 16) || at == IntegerPair(16, 0)) << at.toCoordString();
  EXPECT_TRUE(customers()[0]->vo()->spawned);

  spawner.stopSpawnNormalCustomer();
  GameConstants::IS_FEVER = true;
  spawner.startSpawnNormalCustomer();
  advance(2.0);
  EXPECT_EQ(customers().size(), 2u) << "a third of the delay in fever";
  GameConstants::IS_FEVER = false;
  advance(2.0);
  EXPECT_EQ(customers().size(), 3u) << "the cycle armed in fever runs its 2 s";
  advance(5.9);
  EXPECT_EQ(customers().size(), 3u) << "then 6 s again";

  UserDataManager::getInstance().user()->setIsCompletedTutorial(false);
  advance(0.1);
  EXPECT_EQ(customers().size(), 3u) << "none during the tutorial";
  UserDataManager::getInstance().user()->setIsCompletedTutorial(true);
  GameStateManager::getInstance().setState(GameStateConstants::DECORATE_STATE);
  advance(6);
  EXPECT_EQ(customers().size(), 3u) << "none outside play";
  EXPECT_TRUE(spawner.armed());
  spawner.stopSpawnNormalCustomer();
  EXPECT_FALSE(spawner.armed());
}

TEST_F(CustomerVisitTest, VisitorsShopSitEatLeavePlatesAndLeaveTheMap) {
  auto& spawner = CustomerSpawnHandler::getInstance();
  spawner.startSpawnNormalCustomer();
  bool seated = false, plate = false;
  std::size_t most = 0, arrivals = 0;
  std::vector<std::shared_ptr<Customer>> seen;  // held, so that no new figure reuses an old address
  for (int second = 0; second < 120; ++second) {
    advance(1);
    for (const auto& each : over().findSubObjectsByType("table")) {
      auto piece = std::static_pointer_cast<Table>(each);
      seated = seated || piece->customer() != nullptr;
      if (piece->emptyPlate()) {
        plate = true;
        piece->clearTable();
      }
    }
    for (const auto& customer : customers())
      if (std::find(seen.begin(), seen.end(), customer) == seen.end()) seen.push_back(customer);
    most = std::max(most, customers().size());
  }
  arrivals = seen.size();
  EXPECT_TRUE(seated);
  EXPECT_TRUE(plate) << "a customer left an empty plate";
  EXPECT_GE(arrivals, 5u);
  EXPECT_LE(most, CharacterDataManager::getInstance().normalCustomers().size()) << "hidden figures leave the map";
  for (const auto& customer : customers()) EXPECT_TRUE(customer->visible());
}

TEST_F(CustomerVisitTest, ACustomerTakenOffDuringItsDrinkChanceGivesTheChanceBack) {
  auto customer = std::make_shared<Customer>(CharacterDataManager::getInstance().findCharacterByCode("QXCHAR0101"));
  customer->setPosition(IntegerPair(12, 12));
  over().addSubObject(customer);
  customer->pushAction(std::make_shared<GameAction>(Action::REQUEST_DRINK, GameAction::Params{}));
  EXPECT_TRUE(customer->isThirsty());
  EXPECT_TRUE(GameConstants::DOES_DRINKING_CUSTOMER_EXIST);

  auto second = std::make_shared<Customer>(CharacterDataManager::getInstance().findCharacterByCode("QXCHAR0102"));
  second->setPosition(IntegerPair(11, 12));
  over().addSubObject(second);
  second->pushAction(std::make_shared<GameAction>(Action::REQUEST_DRINK, GameAction::Params{}));
  EXPECT_FALSE(second->isThirsty()) << "one drink chance at a time";

  bakery().removeAllCharacters();
  EXPECT_FALSE(GameConstants::DOES_DRINKING_CUSTOMER_EXIST);
  second->clearQueue();
  second->pushAction(std::make_shared<GameAction>(Action::REQUEST_DRINK, GameAction::Params{}));
  EXPECT_TRUE(second->isThirsty());

  // A record without drink orders never opens a chance.
  auto dry = std::make_shared<Customer>(CharacterDataManager::getInstance().findCharacterByCode("QXCHAR0104"));
  dry->pushAction(std::make_shared<GameAction>(Action::REQUEST_DRINK, GameAction::Params{}));
  EXPECT_FALSE(dry->isThirsty());
}

}  // namespace
}  // namespace velku
