/*
 * Checks the small jobs around customers in the shop: weighted reward draws, sweeping up trash,
 * take-out offers and touch rewards. The first test works on reward tables alone; the others use a
 * fixture that puts bread on a stand and loads one customer's pictures. Customers are driven by
 * pushed actions and simulated taps, and the tests then compare stocks, the street and the
 * customer. Rewards are in stock as soon as the tap or batch start returns, while whatever waits
 * for a gauge to end needs the test to move the animation clock on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "batch/shop/CustomerTouchRewardBatch.h"
#include "batch/ItemLists.h"
#include "data/QuestDataManager.h"
#include "data/character/CharacterDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/QuestTargetKey.h"
#include "data/vo/BreadGroupVO.h"
#include "data/vo/QuestVO.h"
#include "data/vo/RandomRewardVO.h"
#include "game/production/MachineFixture.h"
#include "game/quest/ReceivedQuest.h"
#include "platform/anim/Juggler.h"
#include "platform/core/RandomSource.h"
#include "platform/display/Stage.h"
#include "view/gameobj/character/CharacterActionConstant.h"
#include "view/gameobj/character/Customer.h"
#include "view/gameobj/character/CustomerSpawnHandler.h"
#include "view/gameobj/etc/TrashObject.h"

namespace velku {
namespace {

using Action = CharacterActionConstant;
using nlohmann::json;

// Builds one table entry with the count range fixed at 1 to 3, so a test varies only code and
// weight. The weight is relative to the other entries of its level, not a percentage.
json prize(const std::string& code, int weight) { return {{"code", code}, {"prob", weight}, {"cntMin", 1}, {"cntMax", 3}}; }

TEST(RewardTable, EntriesComeWithTheChanceOfTheirWeightAndLevelsPastTheTableUseItsLast) {
  const RandomRewardListVO table(json::array({json::array({prize("MN00001", 1), prize("MN00003", 1), prize("IT00002", 2)}),
                                              json::array({prize("MN00002", 5)})}));
  const auto& first = table.rewardList(1);
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[2]->rewardCode(), "IT00002");
  EXPECT_EQ(first[2]->prob(), 2);
  EXPECT_EQ(first[2]->rewardCntMin(), 1);
  EXPECT_EQ(first[2]->rewardCntMax(), 3);
  std::map<std::string, int> chosen;
  constexpr int DRAWS = 400;
  // Weights 1, 1 and 2 split the range 0 to 1 at 0.25 and 0.5. Feeding the midpoints of 400 equal
  // slices keeps every sample off those borders (slice 99 gives 0.24875, slice 100 gives 0.25125),
  // so the counts are exactly 100, 100 and 200 with no tolerance needed.
  for (int i = 0; i < DRAWS; ++i) ++chosen[RandomRewardListVO::pick(first, (i + 0.5) / DRAWS)->rewardCode()];
  EXPECT_EQ(chosen["MN00001"], DRAWS / 4);
  EXPECT_EQ(chosen["MN00003"], DRAWS / 4);
  EXPECT_EQ(chosen["IT00002"], DRAWS / 2);

  // Levels count from 1 and the table has two: level 2 reads the second list directly, and level 7
  // falls back on it.
  for (int level : {2, 7}) {
    ASSERT_EQ(table.rewardList(level).size(), 1u) << level;
    EXPECT_EQ(table.randomReward(level)->rewardCode(), "MN00002") << "a single entry always wins, level " << level;
  }
  EXPECT_EQ(RandomRewardListVO(json::array()).randomReward(1), nullptr) << "an empty table pays nothing";
  // Here the fallback itself lands on a level without entries, which must also give null.
  EXPECT_EQ(RandomRewardListVO(json::array({json::array()})).randomReward(3), nullptr);
}

// A customer whose walk a test can stop where it is.
class HeldCustomer : public Customer {
 public:
  using Customer::Customer;
  // Clearing the queue drops the steps still to come and cancelling the animation ends the one
  // under way; with only one of the two the customer could still move on.
  void stop() {
    clearQueue();
    cancelAnimation();
  }
};

// The default bakery in play with a selling stand; customers are made by hand.
class ShopChoresTest : public test::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    // A fixed seed makes the random choices repeat from run to run.
    platform::RandomSource::getInstance().seed(15);
    const auto group = std::dynamic_pointer_cast<BreadGroupVO>(ItemDataManager::getInstance().findItemByCode("QXBREAD0022"));
    // The stand sells a clone, so setting 50 pieces leaves the bread group's own record untouched.
    BreadPtr bread = group->currentBread()->clone();
    bread->setCnt(50);
    stand()->startSelling(bread);
    CustomerSpawnHandler::getInstance().initialize();
    const auto& record = *CharacterDataManager::getInstance().findCharacterByCode("QXCHAR0101");
    bool loaded = false;
    GameAssetManager::getInstance().loadSwf(record.textureName(), CustomerSpawnHandler::libraryPath(record.textureName()),
                                            [&loaded] { loaded = true; });
    // The load reports back through the main-thread queue, which the test has to drain itself.
    // After 500 waits of 10 ms, about 5 seconds, it gives up and the assertion fails instead of
    // the test hanging.
    for (int wait = 0; wait < 500 && !loaded; ++wait) {
      platform::MainThreadQueue::instance().drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(loaded);
  }
  void TearDown() override {
    // The fever values are static and would otherwise carry over into the next test.
    GameConstants::IS_FEVER = false;
    GameConstants::FEVER_COMBO = 0;
    MachineTest::TearDown();
  }
  // Plays the time in frames of 0.1 s, so 1.1 becomes 11 frames. The last microsecond makes up for
  // rounding in the summed frames, so that something due exactly at the end has happened.
  static void advance(double seconds) {
    for (long frame = std::lround(seconds * 10); frame > 0; --frame) platform::Juggler::main().advanceTime(0.1);
    platform::Juggler::main().advanceTime(1e-6);
  }
  // Presses and releases at the centre of the object's box. The box is read once, before the
  // press, so both touches hit the same point even if the object reacts in between.
  void tap(const platform::DisplayObject& object) {
    const platform::Rectangle box = object.getBounds(nullptr);
    stage->touchProcessor().onTouch(5, platform::TouchPhase::BEGAN, box.x + box.width / 2, box.y + box.height / 2);
    stage->touchProcessor().onTouch(5, platform::TouchPhase::ENDED, box.x + box.width / 2, box.y + box.height / 2);
  }
  // The returned list holds its own pointers, so a caller may take pieces off the map while going
  // through it.
  static std::vector<std::shared_ptr<TrashObject>> trash() {
    std::vector<std::shared_ptr<TrashObject>> found;
    for (const auto& child : over().subObjects())
      if (auto piece = std::dynamic_pointer_cast<TrashObject>(child)) found.push_back(piece);
    return found;
  }
  // A received quest counting one condition type from 0.
  static QuestCondPtr receive(const std::string& type) { return test::receiveQuestCondition(type); }
  // A customer at the entrance that has chosen the selling stand's bread and sits eating with a
  // take-out offer open.
  static std::shared_ptr<Customer> customerOfferingTakeout() {
    auto customer = std::make_shared<HeldCustomer>(CharacterDataManager::getInstance().findCharacterByCode("QXCHAR0101"));
    customer->setPosition(bakery().entrance());
    over().addSubObject(customer);
    // The order matters: the stand check gives the customer its bread, stop() ends the walk that
    // follows, and only then come the offer and the eating animation, which a later stop() would
    // cancel.
    customer->pushAction(std::make_shared<GameAction>(Action::CHECK_STAND, GameAction::Params{}));
    customer->stop();
    customer->pushAction(std::make_shared<GameAction>(Action::TAKEOUT, GameAction::Params{}));
    customer->pushAction(std::make_shared<GameAction>(Action::ANIMATION_TO_CURRENT_DIR, GameAction::Params{std::string("eat"), 10}));
    return customer;
  }
};

TEST_F(ShopChoresTest, TrashLandsOnTheStreetAndASweepPaysOnceAndLeavesTheMap) {
  auto customer = std::make_shared<Customer>(CharacterDataManager::getInstance().findCharacterByCode("QXCHAR0101"));
  customer->setPosition(bakery().entrance());
  over().addSubObject(customer);
  // Saved after the customer is added, so that only the trash could make a difference later.
  const json map = bakery().saveData();
  for (int i = 0; i < 40; ++i) customer->pushAction(std::make_shared<GameAction>(Action::DROP_TRASH, GameAction::Params{}));
  ASSERT_EQ(trash().size(), 40u);
  for (const auto& piece : trash()) {
    // One coordinate of 15 or more is enough to be on the street: (15, 3) passes, (14, 14) does
    // not.
    EXPECT_TRUE(piece->position().x >= 15 || piece->position().y >= 15) << piece->position().toCoordString();
    EXPECT_FALSE(piece->isGrid());
  }
  EXPECT_EQ(bakery().saveData(), map) << "trash is not part of the map's save";

  // One piece that lies on the screen.
  const auto all = trash();
  const auto onScreen = std::find_if(all.begin(), all.end(), [](const auto& each) {
    const platform::Rectangle box = each->getBounds(nullptr);
    return box.x >= 0 && box.y >= 0 && box.x + box.width <= 1280 && box.y + box.height <= 720;
  });
  ASSERT_NE(onScreen, all.end());
  const auto piece = *onScreen;
  // With the other pieces gone, the tap cannot hit an overlapping one, and an empty list
  // afterwards proves that this piece left.
  for (const auto& each : all)
    if (each != piece) over().removeSubObject(each);
  const QuestCondPtr cleared = receive(QuestTargetKey::TRASH_CLEAR);
  const int gold = stock("MN00001"), experience = stock("IT00002");
  tap(*piece);
  EXPECT_EQ(stock("MN00001"), gold + 10);
  EXPECT_EQ(stock("IT00002"), experience + 2);
  EXPECT_EQ(cleared->currentValue(), 1) << "one trash clear";
  EXPECT_TRUE(trash().empty()) << "the swept trash leaves the map at the tap";
  EXPECT_TRUE(piece->swept());
  // The local pointer keeps the piece alive off the map, so it can be tapped again.
  tap(*piece);
  EXPECT_EQ(stock("MN00001"), gold + 10) << "a piece pays once";
  advance(1.1);
  EXPECT_FALSE(piece->gaugeOnProgress());
}

TEST_F(ShopChoresTest, ATakeoutTapFreezesTheCustomerPaysTakesABreadAndSendsItHome) {
  const auto customer = customerOfferingTakeout();
  ASSERT_TRUE(customer->isTakeout());
  ASSERT_NE(customer->overlay(), nullptr) << "the take-out icon";
  ASSERT_EQ(customer->bread(), stand()->bread());
  advance(2);
  const QuestCondPtr takeouts = receive(QuestTargetKey::GUEST_TAKEOUT);
  const int gold = stock("MN00001"), pieces = stand()->bread()->cnt();
  const float x = customer->x(), y = customer->y();
  const std::string eating = customer->prevAniName();
  tap(*customer);
  EXPECT_EQ(stock("MN00001"), gold + 10) << "the package's takeOutReward";
  EXPECT_EQ(stand()->bread()->cnt(), pieces - 1);
  EXPECT_EQ(takeouts->currentValue(), 1);
  EXPECT_TRUE(customer->gaugeOnProgress());
  tap(*customer);
  EXPECT_EQ(stock("MN00001"), gold + 10) << "no second take-out while the gauge runs";
  advance(0.5);
  EXPECT_EQ(customer->x(), x);
  EXPECT_EQ(customer->y(), y);
  EXPECT_EQ(customer->prevAniName(), eating) << "held in its picture";

  // Together with the 0.5 s above this is 1.1 s since the tap, past the end of the gauge; only
  // then do the offer and its icon go and the walk home begin.
  advance(0.6);
  EXPECT_FALSE(customer->gaugeOnProgress());
  EXPECT_FALSE(customer->isTakeout());
  EXPECT_EQ(customer->overlay(), nullptr);
  ASSERT_TRUE(customer->actionQueue());
  ASSERT_FALSE(customer->actionQueue()->empty()) << "walking home";
  // Disposal is queued last, so the customer walks first and vanishes on arrival.
  EXPECT_EQ(customer->actionQueue()->back()->action(), Action::DISPOSE);
  advance(30);
  EXPECT_FALSE(customer->visible());
  const IntegerPair home = customer->position();
  // Either end of the street counts as home.
  EXPECT_TRUE(home == IntegerPair(0, 16) || home == IntegerPair(16, 0)) << home.toCoordString();
}

TEST_F(ShopChoresTest, ATakeoutWhenNoStandHoldsTheBreadStillPaysAndChangesNoStand) {
  const auto customer = customerOfferingTakeout();
  // Emptied only after the customer has chosen, so it still holds a bread that no stand has.
  stand()->cleanUpStand();
  GameConstants::IS_FEVER = true;
  const int gold = stock("MN00001");
  tap(*customer);
  EXPECT_EQ(stock("MN00001"), gold + 10);
  EXPECT_EQ(stand()->bread(), nullptr);
  EXPECT_EQ(GameConstants::FEVER_COMBO, 0) << "counted when the batch ends";
  advance(1.1);
  EXPECT_EQ(GameConstants::FEVER_COMBO, 1);
}

TEST_F(ShopChoresTest, ATouchRewardPaysItsPrizeAtOnceWithoutAGauge) {
  const int hearts = stock("MN00003");
  auto param = std::make_shared<BatchParam>();
  param->set(BatchParameterType::TARGET, std::static_pointer_cast<GameObject>(stand()));
  const ItemPtr prize = ItemVO::makeAmount("MN00003", 3);
  // The same prize is listed both as gain and as pop-out, yet it must be paid once: the hearts
  // rise by 3, not 6.
  ItemLists::set(*param, BatchParameterType::GAIN, {prize});
  ItemLists::set(*param, BatchParameterType::POPOUT, {prize});
  param->set(BatchParameterType::ACTION_DESC, "QXCHAR0101");
  bool done = false;
  std::make_shared<CustomerTouchRewardBatch>()->startBatch(param, [&done](BatchParamPtr) { done = true; });
  // No time is advanced here, so the batch has to finish inside startBatch.
  EXPECT_TRUE(done);
  EXPECT_EQ(stock("MN00003"), hearts + 3);
  EXPECT_EQ(param->get<bool>(BatchParameterType::RESULT), true);
  EXPECT_FALSE(stand()->gaugeOnProgress());
}

}  // namespace
}  // namespace velku
