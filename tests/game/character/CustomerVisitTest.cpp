/*
 * Plays whole customer visits on a running bakery: the spawner puts figures on the street, they
 * shop, reserve a table, eat, leave a plate and walk out, and special visitors doze or carry a
 * quest. Time passes only through advance() and the helpers that step the juggler, while finished
 * library loads arrive only when the main thread queue is drained, so a test decides which of the
 * two happens first. Spawner, records, game state and fever flag are shared by all figures. A
 * record's spawned mark is set when its customer is picked and cleared when that customer is gone,
 * which keeps it to one figure at a time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>

#include "batch/map/MapSteps.h"
#include "data/GameStateManager.h"
#include "data/QuestDataManager.h"
#include "data/constants/QuestState.h"
#include "platform/display/TouchProcessor.h"
#include "data/character/CharacterDataManager.h"
#include "data/vo/BreadGroupVO.h"
#include "game/production/MachineFixture.h"
#include "platform/anim/Juggler.h"
#include "platform/core/RandomSource.h"
#include "view/gameobj/PositionUtil.h"
#include "view/gameobj/character/CharacterActionConstant.h"
#include "view/gameobj/character/Customer.h"
#include "view/gameobj/character/CustomerSpawnHandler.h"
#include "view/gameobj/character/QuestCustomer.h"
#include "view/gameobj/character/SleepyCustomer.h"
#include "view/gameobj/etc/FeverStickerObject.h"
#include "view/gameobj/furniture/FurnitureKinds.h"
#include "view/gameobj/overlay/GameObjectOverlay.h"

namespace velku {
namespace {

using Action = CharacterActionConstant;

// The draws are passed in, so the choice is tested without chance. A drink draw below 0.3 asks for
// a drink and rules out take-out; otherwise a take-out draw below 0.3 takes the bread away.
// Exactly 0.3 misses in both. Trash is decided separately and can join either. In fever the first
// two draws do not count: with 0.0 and 0.9 the result is still take-out and no drink.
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
  // Names with a separator, a colon or parent dots are refused, since the name is put into a file
  // path and has to stay a single file in the download folder.
  for (const char* bad : {"", "..", "../secret", "a/b", "a\\b", "c:x"}) EXPECT_EQ(CustomerSpawnHandler::libraryPath(bad), "") << bad;
}

// The default bakery in play, tutorial done, with a selling stand, its tables paired with their
// chairs, and the spawner bound to it.
class CustomerVisitTest : public test::MachineTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because the stand, the tables and the spawner's map must exist
    // before the steps below use them.
    MachineTest::SetUp();
    // A fixed seed makes the customers' random draws the same in each run.
    platform::RandomSource::getInstance().seed(15);
    sell();
    // Without this pairing a table has no chair to offer, and the tests that seat a customer read
    // table->chair().
    run({std::make_shared<MatchTableChairConnTask>()});
    CustomerSpawnHandler::getInstance().initialize();
    // The figures' libraries are loaded ahead, so that each spawn completes at once.
    for (const auto& record : CharacterDataManager::getInstance().normalCustomers()) {
      bool loaded = false;
      GameAssetManager::getInstance().loadSwf(record->textureName(), CustomerSpawnHandler::libraryPath(record->textureName()),
                                              [&loaded] { loaded = true; });
      // At most 500 waits of 10 ms, about 5 s. The callback sets the flag while the queue is
      // drained here, so sleeping alone would never see it.
      for (int wait = 0; wait < 500 && !loaded; ++wait) {
        platform::MainThreadQueue::instance().drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      // A fatal failure in SetUp keeps the test body from running, so no test starts with a
      // library missing.
      ASSERT_TRUE(loaded) << record->code();
    }
  }
  void TearDown() override {
    GameConstants::IS_FEVER = false;
    MachineTest::TearDown();
  }
  void sell() {
    const auto group = std::dynamic_pointer_cast<BreadGroupVO>(ItemDataManager::getInstance().findItemByCode("QXBREAD0022"));
    // The bread is cloned so that setting its count to 50 leaves the group's own bread as it was.
    BreadPtr bread = group->currentBread()->clone();
    bread->setCnt(50);
    stand()->startSelling(bread);
  }
  static std::vector<std::shared_ptr<Customer>> customers() {
    std::vector<std::shared_ptr<Customer>> found;
    // The layer also holds furniture and other objects; the cast leaves just the customers, hidden
    // ones included if they are still in the layer.
    for (const auto& child : over().subObjects())
      if (auto customer = std::dynamic_pointer_cast<Customer>(child)) found.push_back(customer);
    return found;
  }
  static void advance(double seconds) {
    for (long frame = std::lround(seconds * 10); frame > 0; --frame) platform::Juggler::main().advanceTime(0.1);
    platform::Juggler::main().advanceTime(1e-6);
  }
  // Taps after the frame's posted work, as the frame loop would have run it.
  void tapOn(const platform::DisplayObject& target) {
    test::finishFrame();
    MachineTest::tapOn(target);
  }
  // The table the figure has reserved, or none.
  static std::shared_ptr<Table> tableOf(const Customer& figure) {
    // A table counts from the moment it is reserved, which is before the customer arrives;
    // seated() adds the check that it has reached the chair.
    for (const auto& each : over().findSubObjectsByType("table"))
      if (auto piece = std::static_pointer_cast<Table>(each); piece->customer().get() == &figure) return piece;
    return nullptr;
  }
  static std::shared_ptr<Table> tableOf(const std::shared_ptr<Customer>& figure) { return tableOf(*figure); }
  // Lets library loads on the loader thread come in until the condition holds.
  static void waitFor(const std::function<bool()>& done) {
    // Gives up after about 5 s without failing, so the caller has to assert the outcome. The
    // juggler is not advanced here: no game time passes during the wait.
    for (int wait = 0; wait < 500 && !done(); ++wait) {
      platform::MainThreadQueue::instance().drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  static std::shared_ptr<Table> table() { return std::static_pointer_cast<Table>(over().findSubObjectsByType("table").at(0)); }
  // Plays in frames of 0.1 s until a customer is in the state, or the seconds are over.
  static std::shared_ptr<Customer> playUntil(double seconds, const std::function<bool(const Customer&)>& wanted) {
    // The condition is checked after every frame, so even a state that lasts only part of a step,
    // such as being between two cells, is caught while it holds. Null means the time ran out, and
    // callers assert on that.
    for (long frame = std::lround(seconds * 10); frame > 0; --frame) {
      platform::Juggler::main().advanceTime(0.1);
      for (const auto& customer : customers())
        if (customer->visible() && wanted(*customer)) return customer;
    }
    return nullptr;
  }
  static bool seated(const Customer& customer) {
    const auto reserved = tableOf(customer);
    // The tile changes only when a step ends, so this is false until the last step onto the chair
    // is complete.
    return reserved && customer.position() == reserved->chair()->position();
  }
  // Between two cells: its drawn point is not its cell's.
  static bool stepping(const Customer& customer) {
    // A figure at rest is drawn on its cell's own point, so any difference means a step under way.
    const platform::Point cell = PositionUtil::getTileDisplayCoord(customer.position());
    return customer.x() != cell.x || customer.y() != cell.y;
  }
  // Inside the walls, up to the far corner (13, 13).
  static bool insideTheShop(const IntegerPair& cell) {
    // The start row and column are the walls themselves, hence the strict comparison; x serves for
    // both axes.
    const int s = bakery().startPoint().x;
    return cell.x > s && cell.y > s && cell.x <= 13 && cell.y <= 13;
  }
  // The bakery grows by one: every piece moves by (-1, -1). The figure's drawn point goes along
  // at once, a step under way included.
  static void extendUnder(const Customer& customer) {
    // Both values are copied before the map grows, because the growth changes them in place. A
    // figure on (12,12) must end on (11,11).
    const platform::Point before{customer.x(), customer.y()};
    const IntegerPair cell = customer.position();
    bakery().extendUserMap();
    // The display point of cell (-1,-1) is used as an offset, which works because going one cell
    // back shifts the drawn point by the same amount everywhere on the map.
    const platform::Point shift = PositionUtil::getTileDisplayCoord(IntegerPair(-1, -1));
    EXPECT_EQ(customer.position().toCoordString(), IntegerPair(cell.x - 1, cell.y - 1).toCoordString());
    EXPECT_FLOAT_EQ(customer.x(), before.x + shift.x);
    EXPECT_FLOAT_EQ(customer.y(), before.y + shift.y);
  }
  // Plays until the customer is in the state; on the way it only stands on free cells or its chair.
  static bool walkUntil(const Customer& customer, const Chair& chair, const std::function<bool()>& reached) {
    // 600 frames of 0.1 s give the walk at most 60 s. The chair comes by reference and its
    // position is read again in each frame, so a chair that moved with the map is still
    // recognised.
    for (int frame = 0; frame < 600 && !reached(); ++frame) {
      platform::Juggler::main().advanceTime(0.1);
      const IntegerPair at = customer.position();
      EXPECT_TRUE(bakery().isMovablePoint(at.x, at.y) || at == chair.position()) << at.toCoordString();
    }
    return reached();
  }
};

TEST_F(CustomerVisitTest, TheSpawnerComesEverySixSecondsTwoInFeverAndOnlyInPlay) {
  auto& spawner = CustomerSpawnHandler::getInstance();
  spawner.startSpawnNormalCustomer();
  // The second start must not arm a second timer, or two customers would come at the sixth second.
  spawner.startSpawnNormalCustomer();
  advance(5.9);
  EXPECT_TRUE(customers().empty());
  advance(0.1);
  ASSERT_EQ(customers().size(), 1u) << "one timer, one customer";
  const IntegerPair at = customers()[0]->position();
  EXPECT_TRUE(at == IntegerPair(0, 16) || at == IntegerPair(16, 0)) << at.toCoordString();
  EXPECT_TRUE(customers()[0]->vo()->spawned);

  // Stopped first because a start while the timer is armed changes nothing; the new start then
  // arms with the fever delay of 6 / 3 = 2 s.
  spawner.stopSpawnNormalCustomer();
  GameConstants::IS_FEVER = true;
  spawner.startSpawnNormalCustomer();
  advance(2.0);
  EXPECT_EQ(customers().size(), 2u) << "a third of the delay in fever";
  // The delay is fixed when a cycle is armed. Leaving fever therefore shortens nothing and
  // lengthens nothing in the running cycle; the 6 s return with the next one.
  GameConstants::IS_FEVER = false;
  advance(2.0);
  EXPECT_EQ(customers().size(), 3u) << "the cycle armed in fever runs its 2 s";
  advance(5.9);
  EXPECT_EQ(customers().size(), 3u) << "then 6 s again";

  // Of the 6 s cycle 5.9 s have passed, so the next frame completes it while the tutorial counts
  // as unfinished: the timer fires and brings nobody.
  UserDataManager::getInstance().user()->setIsCompletedTutorial(false);
  advance(0.1);
  EXPECT_EQ(customers().size(), 3u) << "none during the tutorial";
  // The tutorial is marked done again so that only the game state can be what keeps customers
  // away. The timer itself stays armed, ready for the return to play.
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
  bool seated = false, plate = false, breadOnTable = false;
  std::size_t most = 0, arrivals = 0;
  std::vector<std::shared_ptr<Customer>> seen;  // held, so that no new figure reuses an old address
  for (int second = 0; second < 120; ++second) {
    advance(1);
    // The map is sampled once a second and each flag stays set once it was seen, since a seat, a
    // bread or a plate is there only for a while.
    for (const auto& each : over().findSubObjectsByType("table")) {
      auto piece = std::static_pointer_cast<Table>(each);
      seated = seated || piece->customer() != nullptr;
      breadOnTable = breadOnTable || dynamic_cast<const BreadTableOverlay*>(piece->overlay().get()) != nullptr;
      if (piece->emptyPlate()) {
        plate = true;
        // The player's part: a plate left lying would keep the table from the next visitor.
        piece->clearTable();
      }
    }
    for (const auto& customer : customers())
      if (std::find(seen.begin(), seen.end(), customer) == seen.end()) seen.push_back(customer);
    most = std::max(most, customers().size());
  }
  arrivals = seen.size();
  EXPECT_TRUE(seated);
  EXPECT_TRUE(breadOnTable) << "a seated customer's bread lies on the table";
  EXPECT_TRUE(plate) << "a customer left an empty plate";
  EXPECT_GE(arrivals, 5u);
  // Each record has at most one figure out at a time, so the number of normal records bounds the
  // crowd. Hidden figures that stayed in the layer would push the count past it over two minutes.
  EXPECT_LE(most, CharacterDataManager::getInstance().normalCustomers().size()) << "hidden figures leave the map";
  for (const auto& customer : customers()) EXPECT_TRUE(customer->visible());
}

TEST_F(CustomerVisitTest, SeatedCustomersDropStickersOnTheStreetWhileFewerThanThirtyAreHeld) {
  const auto stickersOnMap = [] {
    std::vector<std::shared_ptr<FeverStickerObject>> found;
    for (const auto& child : over().subObjects())
      if (auto sticker = std::dynamic_pointer_cast<FeverStickerObject>(child)) found.push_back(sticker);
    return found;
  };
  // The player keeps the tables clear and the stand selling.
  const auto clearPlates = [this] {
    for (const auto& each : over().findSubObjectsByType("table")) std::static_pointer_cast<Table>(each)->clearTable();
    // Stocks the stand with another 50 as soon as it no longer passes the filter by which
    // customers choose a stand; otherwise they would stop sitting down and no sticker could fall.
    if (!Customer::standFilter(*stand())) sell();
  };
  // The chance is small, so the search may take up to 900 s of play, but it ends with the first
  // sticker.
  CustomerSpawnHandler::getInstance().startSpawnNormalCustomer();
  // One seated customer in ten drops one.
  for (int second = 0; second < 900 && stickersOnMap().empty(); ++second) {
    advance(1);
    clearPlates();
  }
  const auto dropped = stickersOnMap();
  ASSERT_FALSE(dropped.empty());
  for (const auto& sticker : dropped)
    EXPECT_TRUE(sticker->position().x >= 15 || sticker->position().y >= 15) << sticker->position().toCoordString();

  // Tops the stock up to exactly 30, whatever it holds now: with 4 in stock, 26 are added.
  // Stickers lying on the street are not part of it.
  ItemDataManager::getInstance().getItem("IT00003", 30 - stock("IT00003"));
  // Stickers already dropped stay on the map, so the later count is compared with this one and not
  // with zero.
  const std::size_t before = stickersOnMap().size();
  for (int second = 0; second < 300; ++second) {
    advance(1);
    clearPlates();
  }
  EXPECT_EQ(stickersOnMap().size(), before) << "no sticker while 30 are held";
}

TEST_F(CustomerVisitTest, RequestedSpawnsComeInPlayOnlyOnePerRecordAndTheLeaderIsNotRegistered) {
  auto& spawner = CustomerSpawnHandler::getInstance();
  const auto& data = CharacterDataManager::getInstance();
  const auto called = data.findCharacterByCode("QXCHAR0101");
  // The timer brings nobody during the tutorial; a requested spawn does not depend on it.
  UserDataManager::getInstance().user()->setIsCompletedTutorial(false);
  spawner.spawnSpecial(called);
  ASSERT_EQ(customers().size(), 1u) << "a called customer comes during the tutorial too";
  EXPECT_TRUE(called->spawned);
  EXPECT_EQ(spawner.figureOf("QXCHAR0101"), customers()[0]);
  // The record is still marked as spawned, so this second request is ignored.
  spawner.spawnSpecial(called);
  EXPECT_EQ(customers().size(), 1u) << "never two figures of one record";

  GameAssetManager::getInstance().loadSwf("Fever_Leader", CustomerSpawnHandler::libraryPath("Fever_Leader"), [] {});
  spawner.spawnFeverCustomer();
  waitFor([] { return !over().findSubObjectsByType("fever").empty(); });
  const auto leaders = over().findSubObjectsByType("fever");
  ASSERT_EQ(leaders.size(), 1u);
  const IntegerPair at = leaders[0]->position();
  EXPECT_TRUE(at == IntegerPair(0, 16) || at == IntegerPair(16, 0)) << at.toCoordString();
  // The leader leaves no mark on its record and is not found by code, so the rule of one figure
  // per record does not cover it.
  EXPECT_FALSE(data.findCharacterByCode(CustomerSpawnHandler::FEVER_LEADER_CODE)->spawned);
  EXPECT_EQ(spawner.figureOf(CustomerSpawnHandler::FEVER_LEADER_CODE), nullptr);

  GameStateManager::getInstance().setState(GameStateConstants::DECORATE_STATE);
  const auto second = data.findCharacterByCode("QXCHAR0102");
  spawner.spawnSpecial(second);
  spawner.spawnFeverCustomer();
  // All three kinds of request are made outside play. The leader who came earlier is still on the
  // map, which is why its count stays at 1 and does not drop to 0.
  spawner.spawnQuestCustomer(data.findCharacterByCode("QXCHAR0105"), QuestDataManager::getInstance().scenarios().at(0));
  EXPECT_FALSE(second->spawned) << "nothing comes outside play";
  EXPECT_EQ(over().findSubObjectsByType("fever").size(), 1u);
  EXPECT_TRUE(over().findSubObjectsByType("quest").empty());
}

TEST_F(CustomerVisitTest, AQuestCustomerWandersOpensItsChapterOnATapAndLeaves) {
  const auto scenario = QuestDataManager::getInstance().scenarios().at(0);
  const auto record = CharacterDataManager::getInstance().findCharacterByCode("QXCHAR0105");
  CustomerSpawnHandler::getInstance().spawnQuestCustomer(record, scenario);
  waitFor([] { return !customers().empty(); });
  ASSERT_EQ(customers().size(), 1u);
  const auto visitor = std::dynamic_pointer_cast<QuestCustomer>(customers()[0]);
  ASSERT_NE(visitor, nullptr);
  EXPECT_EQ(visitor->scenario(), scenario);
  EXPECT_NE(visitor->overlay(), nullptr) << "the quest symbol";
  EXPECT_TRUE(record->spawned);

  const auto tap = [&] { tapOn(*visitor); };
  // Well inside the visitor's minute, so isTimeOver() below can turn true only through a tap.
  advance(20);
  // A chapter that was reset has no current quest, so the tap has nothing to start and the visitor
  // keeps its chapter and its symbol's purpose for a later tap.
  scenario->reset();
  tap();
  EXPECT_EQ(visitor->scenario(), scenario) << "a chapter without a current quest: the tap does nothing";
  EXPECT_FALSE(visitor->isTimeOver());

  scenario->openScenario();
  const QuestPtr quest = scenario->currentQuest();
  ASSERT_NE(quest, nullptr);
  tap();
  EXPECT_EQ(quest->state(), QuestState::TRIGGERED);
  EXPECT_TRUE(quest->isNew());
  EXPECT_TRUE(quest->isOpeningPlayed());
  EXPECT_EQ(visitor->scenario(), nullptr);
  // The tap uses the same switch as the end of the minute: the visitor counts as out of time and
  // leaves by the ordinary way, finishing its current stop first.
  EXPECT_TRUE(visitor->isTimeOver());
  EXPECT_EQ(visitor->overlay(), nullptr);
  EXPECT_TRUE(visitor->visible()) << "it still finishes its stop before it leaves";
  // The mark on the record is cleared once the figure has hidden, so it also tells that the walk
  // out is complete.
  advance(60);
  EXPECT_FALSE(record->spawned) << "walked out and hid";
}

TEST_F(CustomerVisitTest, AnUntappedQuestCustomerLeavesAfterAMinute) {
  const auto record = CharacterDataManager::getInstance().findCharacterByCode("QXCHAR0105");
  CustomerSpawnHandler::getInstance().spawnQuestCustomer(record, QuestDataManager::getInstance().scenarios().at(0));
  waitFor([] { return !customers().empty(); });
  const auto visitor = std::dynamic_pointer_cast<QuestCustomer>(customers().at(0));
  // The wait above passes no game time, so the minute starts with the spawn: still running at 59
  // s, over at 60 s.
  advance(59);
  EXPECT_FALSE(visitor->isTimeOver());
  EXPECT_TRUE(visitor->visible());
  advance(1);
  EXPECT_TRUE(visitor->isTimeOver());
  advance(60);
  EXPECT_FALSE(record->spawned);
  EXPECT_NE(visitor->scenario(), nullptr) << "its chapter stays unopened";
}

// A sleepy visitor called in directly, so that the test need not wait for the spawner's draw.
std::shared_ptr<SleepyCustomer> sleepyVisitor() {
  // Its library was loaded in SetUp, so the figure exists when this call returns. The result is
  // null if no figure came or it is of another class, which callers check.
  CustomerSpawnHandler::getInstance().spawnSpecial(CharacterDataManager::getInstance().findCharacterByCode("QXCHAR0104"));
  return std::dynamic_pointer_cast<SleepyCustomer>(CustomerSpawnHandler::getInstance().figureOf("QXCHAR0104"));
}

TEST_F(CustomerVisitTest, ASleepyCustomerEatsLeavesAPlateAndDozesThirtySecondsAtTheTable) {
  const auto sleepy = sleepyVisitor();
  ASSERT_NE(sleepy, nullptr);
  // A value of -1 means not seen yet. Each time is recorded once, at its first sighting.
  double seated = -1, dozing = -1, woke = -1;
  bool ate = false;
  for (double t = 0; t < 120 && sleepy->visible(); t += 0.5) {
    advance(0.5);
    if (seated < 0 && tableOf(sleepy)) seated = t;
    // Noted in every pass, because the bread is replaced by the plate before the doze begins and
    // could not be found afterwards.
    if (tableOf(sleepy) && dynamic_cast<const BreadTableOverlay*>(tableOf(sleepy)->overlay().get()) != nullptr) ate = true;
    if (dozing < 0 && sleepy->isSleeping()) {
      dozing = t;
      ASSERT_NE(tableOf(sleepy), nullptr) << "it dozes at its table";
      EXPECT_TRUE(tableOf(sleepy)->emptyPlate()) << "the plate lies on the table during the doze";
      // rfind with position 0 matches only at the start, so this accepts the doze clip in
      // whichever direction the chair faces.
      EXPECT_EQ(sleepy->prevAniName().rfind("doze_", 0), 0u) << sleepy->prevAniName();
    }
    if (dozing >= 0 && woke < 0 && !sleepy->isSleeping()) woke = t;
  }
  ASSERT_GE(seated, 0) << "it took a table";
  EXPECT_TRUE(ate) << "its bread lay on the table before the plate";
  ASSERT_GE(dozing, 0);
  // The state is looked at every 0.5 s, so the measured span can be off by up to half a second;
  // 0.6 allows for that.
  EXPECT_NEAR(woke - dozing, 30, 0.6) << "a 30 s doze";
  EXPECT_FALSE(sleepy->visible()) << "then it walks out and hides";
  EXPECT_FALSE(sleepy->vo()->spawned);
  EXPECT_TRUE(sleepy->isThirsty() == false && sleepy->isTakeout() == false) << "no drink, no take-out";
}

TEST_F(CustomerVisitTest, ATapWakesADozingSleepyCustomerForItsRewardAndItLeavesAtOnce) {
  const auto sleepy = sleepyVisitor();
  ASSERT_NE(sleepy, nullptr);
  const int gold = stock("MN00001");
  bool tappedWhileEating = false;
  for (double t = 0; t < 120 && !sleepy->isSleeping(); t += 0.5) {
    advance(0.5);
    // The tap is tried once, at the first eating clip seen. The flag is asserted after the loop,
    // so the test cannot pass without having made this tap.
    if (!tappedWhileEating && sleepy->prevAniName().rfind("eat", 0) == 0) {
      tapOn(*sleepy);
      tappedWhileEating = true;
      EXPECT_EQ(stock("MN00001"), gold) << "a tap on an eating sleepy customer does nothing";
    }
  }
  ASSERT_TRUE(tappedWhileEating);
  ASSERT_TRUE(sleepy->isSleeping());
  advance(5);
  tapOn(*sleepy);
  EXPECT_EQ(SleepyCustomer::wakeUpReward(), 100) << "the package's extra data";
  // The reward is paid with the tap itself, before the gauge is full. That is why the running
  // gauge has to block further taps, or each would pay another 100.
  EXPECT_EQ(stock("MN00001"), gold + 100);
  EXPECT_TRUE(sleepy->gaugeOnProgress());
  tapOn(*sleepy);
  EXPECT_EQ(stock("MN00001"), gold + 100) << "a second tap while the gauge runs pays nothing";
  // Long enough for the gauge to run out. Only its end wakes the customer and gives the table
  // back.
  advance(1.1);
  EXPECT_FALSE(sleepy->isSleeping()) << "woken";
  EXPECT_FALSE(sleepy->gaugeOnProgress());
  EXPECT_EQ(tableOf(sleepy), nullptr) << "its table is free";
  advance(25);
  EXPECT_FALSE(sleepy->visible()) << "it walked out well before the doze would have ended";
}

// Decorate mode takes every figure off while the wake-up gauge still runs: the woken customer
// stays off the stage instead of setting out again.
TEST_F(CustomerVisitTest, ASleepyCustomerTakenOffWhileItsWakeUpRunsStaysOff) {
  const auto sleepy = sleepyVisitor();
  ASSERT_NE(sleepy, nullptr);
  for (double t = 0; t < 120 && !sleepy->isSleeping(); t += 0.5) advance(0.5);
  ASSERT_TRUE(sleepy->isSleeping());
  tapOn(*sleepy);
  ASSERT_TRUE(sleepy->gaugeOnProgress());
  // The gauge is still running when the figure goes, so its end comes after the removal. It must
  // not give the figure a new queue, or a figure without a parent would start walking.
  bakery().removeAllCharacters();
  advance(1.1);
  EXPECT_FALSE(sleepy->actionQueue().has_value()) << "no plan revived for a figure off the stage";
  EXPECT_EQ(sleepy->parent(), nullptr);
}

TEST_F(CustomerVisitTest, ACustomerTakenOffDuringItsDrinkChanceGivesTheChanceBack) {
  // Built directly and not through the spawner, so the drink request is the only action the
  // customer has and its chance is not left to a draw.
  auto customer = std::make_shared<Customer>(CharacterDataManager::getInstance().findCharacterByCode("QXCHAR0101"));
  customer->setPosition(IntegerPair(12, 12));
  over().addSubObject(customer);
  customer->pushAction(std::make_shared<GameAction>(Action::REQUEST_DRINK, GameAction::Params{}));
  EXPECT_TRUE(customer->isThirsty());
  // This flag is shared by all customers and stands for the one open chance. Whoever opened it
  // must return it when taken off, or nobody could ask for a drink again.
  EXPECT_TRUE(GameConstants::DOES_DRINKING_CUSTOMER_EXIST);

  auto second = std::make_shared<Customer>(CharacterDataManager::getInstance().findCharacterByCode("QXCHAR0102"));
  second->setPosition(IntegerPair(11, 12));
  over().addSubObject(second);
  second->pushAction(std::make_shared<GameAction>(Action::REQUEST_DRINK, GameAction::Params{}));
  EXPECT_FALSE(second->isThirsty()) << "one drink chance at a time";

  bakery().removeAllCharacters();
  EXPECT_FALSE(GameConstants::DOES_DRINKING_CUSTOMER_EXIST);
  // The removal left this figure unable to take actions; clearing the queue revives it, so the
  // request below is really handled.
  second->clearQueue();
  second->pushAction(std::make_shared<GameAction>(Action::REQUEST_DRINK, GameAction::Params{}));
  EXPECT_TRUE(second->isThirsty());

  // A record without drink orders never opens a chance.
  auto dry = std::make_shared<Customer>(CharacterDataManager::getInstance().findCharacterByCode("QXCHAR0104"));
  dry->pushAction(std::make_shared<GameAction>(Action::REQUEST_DRINK, GameAction::Params{}));
  EXPECT_FALSE(dry->isThirsty());
}

// The bakery grows twice while a customer is in: it stays on its moved chair, drawn on it, and
// later, on its way out, it goes on over the moved cells to the street.
TEST_F(CustomerVisitTest, AGrowingBakeryTakesASeatedAndALeavingCustomerAlong) {
  CustomerSpawnHandler::getInstance().startSpawnNormalCustomer();
  const auto guest = playUntil(300, seated);
  ASSERT_NE(guest, nullptr);
  // No further visitors, so that nobody else crosses the guest's way or takes a chair during the
  // walk.
  CustomerSpawnHandler::getInstance().stopSpawnNormalCustomer();
  // The chair is held on its own because tableOf() finds nothing once the guest has given up the
  // table.
  const auto chair = tableOf(guest)->chair();
  extendUnder(*guest);
  EXPECT_EQ(guest->position().toCoordString(), chair->position().toCoordString()) << "on its chair";
  EXPECT_FLOAT_EQ(guest->x(), chair->x());
  EXPECT_FLOAT_EQ(guest->y(), chair->y());

  // Waits for the guest to be in the middle of a step inside the shop on its way out, the hardest
  // moment for the second growth: step, remaining route and drawn point all have to move along.
  ASSERT_TRUE(walkUntil(*guest, *chair, [&] { return !tableOf(guest) && stepping(*guest) && insideTheShop(guest->position()); }));
  extendUnder(*guest);
  ASSERT_TRUE(walkUntil(*guest, *chair, [&] { return !guest->visible(); }));
  // Read after both growths, so the guest is compared with the street cells as they lie now. A
  // route left on the old cells would end beside them.
  const auto& streetCells = bakery().spawners();
  EXPECT_NE(std::find(streetCells.begin(), streetCells.end(), guest->position()), streetCells.end())
      << "it walked out to a street cell, not " << guest->position().toCoordString();
}

// The customer is on its way from the counter to its chair when the bakery grows: it walks on and
// sits on the chair where the chair now stands.
TEST_F(CustomerVisitTest, ACustomerWalkingToItsChairWhenTheBakeryGrowsSitsOnTheMovedChair) {
  CustomerSpawnHandler::getInstance().startSpawnNormalCustomer();
  const auto guest = playUntil(300, [](const Customer& customer) {
    // The table is reserved but the chair not reached, and the figure is between two cells, so the
    // route to the chair was planned before the map moved.
    return tableOf(customer) && !seated(customer) && stepping(customer);
  });
  ASSERT_NE(guest, nullptr);
  CustomerSpawnHandler::getInstance().stopSpawnNormalCustomer();
  const auto chair = tableOf(guest)->chair();
  // A copy, because the growth moves the chair itself: a chair on (11,10), for instance, must
  // afterwards stand on (10,9).
  const IntegerPair chairBefore = chair->position();
  extendUnder(*guest);
  ASSERT_EQ(chair->position().toCoordString(), IntegerPair(chairBefore.x - 1, chairBefore.y - 1).toCoordString());
  ASSERT_TRUE(walkUntil(*guest, *chair, [&] { return seated(*guest); })) << guest->position().toCoordString();
  EXPECT_FLOAT_EQ(guest->x(), chair->x());
  EXPECT_FLOAT_EQ(guest->y(), chair->y());
}

TEST_F(CustomerVisitTest, ALibraryThatFinishesLoadingAfterPlayWasLeftFreesItsRecord) {
  const auto& pool = CharacterDataManager::getInstance().normalCustomers();
  // Undoes the loading from SetUp, so that the next spawn has to wait for its library.
  for (const auto& record : pool) GameAssetManager::getInstance().disposeSwf(record->textureName());
  CustomerSpawnHandler::getInstance().startSpawnNormalCustomer();
  // The timer marks a record as spawned before its figure exists. advance() does not drain the
  // main thread queue, so the finished load is delivered only in the loop below, when play has
  // already been left.
  advance(6);
  const auto picked = std::find_if(pool.begin(), pool.end(), [](const auto& record) { return record->spawned; });
  ASSERT_NE(picked, pool.end()) << "a record was picked and its library is loading";
  GameStateManager::getInstance().setState(GameStateConstants::DECORATE_STATE);
  for (int wait = 0; wait < 500 && (*picked)->spawned; ++wait) {
    platform::MainThreadQueue::instance().drain();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // The late load must release the record even though no figure is made. A mark left behind would
  // keep this customer from ever being picked again.
  EXPECT_FALSE((*picked)->spawned);
  EXPECT_TRUE(customers().empty()) << "no customer walks into decoration mode";
}

}  // namespace
}  // namespace velku
