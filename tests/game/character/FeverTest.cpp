/*
 * Follows a fever from the payment in stickers through the splash, the leader's laps and the
 * reward notice to the return of the HUD, and checks the reward table, notice and splash on their
 * own. Most tests drive simulated time with runFor() or advance() and then read the global fever
 * flags, the leader instance, the action queues, the stock and the recorded events. A full start
 * goes through the batch; other tests set IS_FEVER by hand and call startFever() on a leader they
 * placed themselves, which skips the payment and the splash. The flags and the game managers are
 * shared state, so the order of setting up, starting and reading matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "batch/fever/EndFeverBatch.h"
#include "batch/fever/FeverReward.h"
#include "batch/fever/StartFeverBatch.h"
#include "batch/map/MapSteps.h"
#include "data/character/CharacterDataManager.h"
#include "data/character/CharacterTypeConstants.h"
#include "data/constants/ItemCode.h"
#include "data/event/GameStateEvent.h"
#include "data/event/PopupEvent.h"
#include "data/vo/BreadGroupVO.h"
#include "game/production/MachineFixture.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/RandomSource.h"
#include "view/gameobj/character/CharacterActionConstant.h"
#include "view/gameobj/character/CharacterFactory.h"
#include "view/gameobj/character/CustomerSpawnHandler.h"
#include "view/gameobj/character/FeverCustomer.h"
#include "view/gameobj/character/SleepyCustomer.h"
#include "view/ui/RootUI.h"
#include "view/ui/UILabel.h"
#include "view/ui/fever/FeverRewardPopup.h"
#include "view/ui/fever/FeverSplash.h"
#include "view/ui/popup/GenericDialogs.h"
#include "view/ui/quest/RewardDP.h"

namespace velku {
namespace {

using Action = CharacterActionConstant;

TEST(FeverRewardTable, PaysByComboBandWithTheBonusOfAnExactTen) {
  struct Case {
    int combo;
    FeverReward gold, hearts;  // below 0.7 and from 0.7 on
  };
  // An exact ten pays its bonus on top of either draw. Combo 11 gives 150 gold or 2 hearts, while
  // 10 gives 650 gold or 500 gold with 2 hearts, so the bonus is 500 gold. At 40 it is 10 hearts:
  // 41 gives 300 gold or 5 hearts, 40 gives 300 gold with 10 hearts, or 15 hearts. Combo 400 pays
  // the same as 41, so not every multiple of ten earns a bonus.
  const Case cases[] = {
      {0, {100, 0}, {0, 1}},     {9, {100, 0}, {0, 1}},     {10, {650, 0}, {500, 2}}, {11, {150, 0}, {0, 2}},
      {20, {200, 5}, {0, 8}},    {30, {1250, 0}, {1000, 4}}, {40, {300, 10}, {0, 15}}, {41, {300, 0}, {0, 5}},
      {400, {300, 0}, {0, 5}},
  };
  for (const Case& c : cases) {
    // Both ends of each range are drawn, so a shifted limit or a swapped comparison fails: 0.6999
    // still pays the first column and 0.7 the second.
    for (const double draw : {0.0, 0.6999})
      EXPECT_EQ(FeverReward::of(c.combo, draw), c.gold) << c.combo << " at " << draw;
    for (const double draw : {0.7, 0.9999})
      EXPECT_EQ(FeverReward::of(c.combo, draw), c.hearts) << c.combo << " at " << draw;
  }
}

// The default bakery in play with a selling stand, the UI root on the stage and the figures'
// libraries loaded ahead, so that each spawn completes at once.
class FeverTest : public test::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    // Spawn corners and reward draws are random; the seed makes each run repeat them.
    platform::RandomSource::getInstance().seed(19);
    const auto group = std::dynamic_pointer_cast<BreadGroupVO>(ItemDataManager::getInstance().findItemByCode("QXBREAD0022"));
    // A clone is stocked, so setting its count to 50 leaves the group's own bread as it was.
    BreadPtr bread = group->currentBread()->clone();
    bread->setCnt(50);
    stand()->startSelling(bread);
    run({std::make_shared<MatchTableChairConnTask>()});
    root->addChild(RootUI::getInstance().sharedFromThis());
    CustomerSpawnHandler::getInstance().initialize();
    // The leader's library is named separately and the ordinary customers' libraries are added
    // from their records.
    std::vector<std::string> libraries{"Fever_Leader"};
    for (const auto& record : CharacterDataManager::getInstance().normalCustomers()) libraries.push_back(record->textureName());
    for (const auto& name : libraries) {
      bool loaded = false;
      GameAssetManager::getInstance().loadSwf(name, CustomerSpawnHandler::libraryPath(name), [&loaded] { loaded = true; });
      // The callback writes to a local flag by reference, so the loop waits here before going on
      // to the next library.
      waitFor([&loaded] { return loaded; });
      ASSERT_TRUE(loaded) << name;
    }
    // Both types go into one list in order of arrival, so a test can check that an event came, how
    // often, and that no other came with it.
    for (const auto* type : {&GameStateEvent::FEVER_STARTED, &GameStateEvent::FEVER_ENDED})
      GameStateManager::getInstance().addEventListener(*type, [this](platform::Event& event) { events.push_back(event.type()); });
  }

  // Polls for at most 500 rounds of 10 ms, about 5 s of real time, and runs the work posted to the
  // main thread in each round. It returns quietly when the time is up, so the caller has to check
  // the condition afterwards.
  static void waitFor(const std::function<bool()>& done) {
    for (int wait = 0; wait < 500 && !done(); ++wait) {
      platform::MainThreadQueue::instance().drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  // Starts the fever as the HUD's paper does; `completed` turns true when the start is over.
  void startFeverBatch() {
    // The parameters are the object on the far corner cell as target, the price in stickers and a
    // description. The callback only sets a flag, because the batch goes on over later frames and
    // the test must advance time to see it finish.
    auto param = std::make_shared<BatchParam>();
    param->set("target", GameObject::shared(under().getObjectAt(GameConstants::USER_MAP_SIZE - 1, GameConstants::USER_MAP_SIZE - 1)));
    param->set("cost", ItemVO::makeAmount(ItemCode::STICKER, GameConstants::FEVER_COST));
    param->set("desc", std::string("FEVER"));
    startBatch = std::make_shared<StartFeverBatch>();
    startBatch->startBatch(param, [this](BatchParamPtr) { completed = true; });
  }
  // Picks the children of one UI layer that are of type T, in child order; others are passed over,
  // so an empty result means none of that type is showing.
  template <class T>
  static std::vector<std::shared_ptr<T>> onLayer(int layer) {
    std::vector<std::shared_ptr<T>> found;
    const auto& holder = *RootUI::getInstance().layer(layer);
    for (int i = 0; i < holder.numChildren(); ++i)
      if (auto each = std::dynamic_pointer_cast<T>(holder.getChildAt(i))) found.push_back(each);
    return found;
  }
  static std::vector<std::shared_ptr<FeverRewardPopup>> notices() { return onLayer<FeverRewardPopup>(UILayerConstants::POPUP_LAYER); }
  static bool hudShown() { return RootUI::getInstance().layer(UILayerConstants::BASE_UI_LAYER)->visible(); }
  // A figure of the record on a street cell, sent on its way as the spawner would.
  template <class T>
  static std::shared_ptr<T> figureAt(const std::shared_ptr<CharacterVO>& record, const IntegerPair& cell) {
    // The cast gives null if the record makes a figure of another class, and the next line would
    // then dereference it. T has to fit the record.
    auto figure = std::dynamic_pointer_cast<T>(CharacterFactory::makeCharacter(record));
    figure->setPosition(cell);
    over().addSubObject(figure);
    if (auto* customer = dynamic_cast<Customer*>(figure.get())) customer->spawn();
    return figure;
  }
  // The spawner's records of that type, in table order.
  static std::vector<std::shared_ptr<CharacterVO>> records(const std::string& type) {
    std::vector<std::shared_ptr<CharacterVO>> found;
    for (const auto& record : CharacterDataManager::getInstance().normalCustomers())
      if (record->type() == type) found.push_back(record);
    return found;
  }
  // The leader is looked up by its own code and not by type, unlike the customers from records().
  static std::shared_ptr<CharacterVO> leaderRecord() {
    return CharacterDataManager::getInstance().findCharacterByCode(CustomerSpawnHandler::FEVER_LEADER_CODE);
  }
  // Looks through the whole queue by name, so a match says that the action is planned or running,
  // not which of the two.
  static bool queued(const Character& figure, const std::string& name) {
    const auto& queue = *figure.actionQueue();
    return std::any_of(queue.begin(), queue.end(), [&name](const GameActionPtr& each) { return each->action() == name; });
  }

  // Held by the fixture so that a test can read the steps still to come while the batch is under
  // way.
  std::shared_ptr<StartFeverBatch> startBatch;
  bool completed = false;
  std::vector<std::string> events;
};

TEST_F(FeverTest, FifteenStickersBringTheLeaderTheSplashAndThenTheParade) {
  ItemDataManager::getInstance().getItem(ItemCode::STICKER, 20);
  ASSERT_TRUE(oven()->overlay()) << "the idle oven's dough mark";
  EXPECT_TRUE(oven()->overlay()->visible());
  startFeverBatch();
  // The camera is moving; the leader is on the map already.
  EXPECT_EQ(stepNames(*startBatch),
            (std::vector<std::string>{"ShowFeverSplashTask", "StartFeverPostActionTask", "UpdateStickerrQuestStatusTask",
                                      "SaveArchiveDataTask", "HandleErrorTask", "HideTransparentSplashTask"}));
  // The price is 15 and is taken at the very start: 20 - 15 = 5, before the camera arrives.
  EXPECT_EQ(stock(ItemCode::STICKER), 5);
  const auto leader = FeverCustomer::getInstance();
  ASSERT_NE(leader, nullptr);
  EXPECT_TRUE(leader->position() == IntegerPair(0, 16) || leader->position() == IntegerPair(16, 0));
  EXPECT_EQ(world().camState(), CameraActionState::UNUSABLE);

  runFor(2);
  ASSERT_EQ(onLayer<FeverSplash>(UILayerConstants::POPUP_LAYER).size(), 1u) << "the camera has arrived";
  EXPECT_FALSE(hudShown());
  EXPECT_FALSE(CustomerSpawnHandler::getInstance().armed()) << "no customers during the splash";
  EXPECT_TRUE(playing(ShowFeverSplashTask::SOUND));
  EXPECT_FALSE(GameConstants::IS_FEVER);
  // A leftover value is planted here, so the 0 read after the splash proves that the start resets
  // the count.
  GameConstants::FEVER_COMBO = 7;

  // The splash lives 2 s and was already up, so 2.1 s more carries the batch past it and through
  // the closing steps.
  runFor(2.1);
  EXPECT_TRUE(onLayer<FeverSplash>(UILayerConstants::POPUP_LAYER).empty());
  EXPECT_TRUE(completed);
  EXPECT_TRUE(GameConstants::IS_FEVER);
  EXPECT_EQ(GameConstants::FEVER_COMBO, 0);
  EXPECT_TRUE(CustomerSpawnHandler::getInstance().armed());
  EXPECT_EQ(world().camState(), CameraActionState::IDLE);
  // Comparing the whole list also shows that the start was announced once and no end came yet.
  EXPECT_EQ(events, std::vector<std::string>{GameStateEvent::FEVER_STARTED});
  EXPECT_TRUE(queued(*leader, Action::CALL_FUNC)) << "the laps are queued";
  EXPECT_TRUE(playing(FeverCustomer::FEVER_MUSIC));
  EXPECT_FALSE(hudShown()) << "the HUD stays away during the fever";
  EXPECT_FALSE(oven()->overlay()->visible()) << "and so do the machines' marks";

  // Small steps stop right when the flag drops, so the marks are checked at the end of the fever
  // and not long after it. The bound of 60 s keeps a fever that never ends from hanging the test.
  for (double t = 0; t < 60 && GameConstants::IS_FEVER; t += 0.1) advance(0.1);
  ASSERT_FALSE(GameConstants::IS_FEVER);
  EXPECT_TRUE(oven()->overlay()->visible()) << "the marks come back when the fever ends";
}

TEST_F(FeverTest, AStartWithoutLeaderOrStickersTakesNothingShowsNoSplashAndGivesTheCameraBack) {
  struct Case {
    const char* why;
    int stickers;
    std::string state;
  };
  // Each case fails for one reason alone: the first has the full price but the wrong state, the
  // second the right state but one sticker too few.
  for (const Case& c : {Case{"no leader outside play", 15, GameStateConstants::DECORATE_STATE},
                        Case{"too few stickers", 14, GameStateConstants::IN_GAME_STATE}}) {
    // Works as a difference in both directions. The second case finds the 15 stickers that the
    // first left untouched and adds 14 - 15 = -1.
    ItemDataManager::getInstance().getItem(ItemCode::STICKER, c.stickers - stock(ItemCode::STICKER));
    GameStateManager::getInstance().setState(c.state);
    // Cleared for each round, or the first round's true would pass for the second.
    completed = false;
    startFeverBatch();
    runFor(2.1);
    EXPECT_TRUE(completed) << c.why;
    // Unchanged stock covers both ways to fail: nothing may be paid for a leader who cannot come.
    EXPECT_EQ(stock(ItemCode::STICKER), c.stickers) << c.why;
    EXPECT_EQ(FeverCustomer::getInstance(), nullptr) << c.why;
    EXPECT_TRUE(over().findSubObjectsByType("fever").empty()) << c.why;
    EXPECT_TRUE(onLayer<FeverSplash>(UILayerConstants::POPUP_LAYER).empty()) << c.why;
    EXPECT_EQ(world().camState(), CameraActionState::IDLE) << c.why;
    EXPECT_FALSE(GameConstants::IS_FEVER) << c.why;
    EXPECT_TRUE(hudShown()) << c.why;
    EXPECT_TRUE(events.empty()) << c.why;
  }
  EXPECT_EQ(onLayer<ToastPopup>(UILayerConstants::POPUP_LAYER).size(), 1u) << "only the shortage is told";

  // Even a failed start hands the camera back.
  world().setCamState(CameraActionState::UNUSABLE);
  // The closing task runs alone here, with a failed result set by hand, so the camera's release
  // cannot come from an earlier step of the batch.
  auto failed = std::make_shared<BatchParam>();
  failed->set("result", false);
  auto post = std::make_shared<BatchProcessManager>();
  post->addBatchProcess(std::make_shared<StartFeverPostActionTask>());
  post->startBatch(failed);
  EXPECT_EQ(world().camState(), CameraActionState::IDLE);
  EXPECT_TRUE(events.empty());
}

// The leader taken off the map while the camera moves to it: no fever would ever end, so none
// starts, and the stickers paid for it come back, saved.
TEST_F(FeverTest, ALeaderGoneBeforeTheParadeGivesTheStickersBackAndCountsNoFever) {
  ItemDataManager::getInstance().getItem(ItemCode::STICKER, 20);
  startFeverBatch();
  ASSERT_EQ(stock(ItemCode::STICKER), 5);
  {
    // The block lets go of the test's own reference to the leader before the lookup below is
    // checked.
    const auto leader = FeverCustomer::getInstance();
    ASSERT_NE(leader, nullptr);
    over().removeSubObject(leader);
    leader->dispose();
  }
  ASSERT_EQ(FeverCustomer::getInstance(), nullptr);
  // Covers the camera's way and the splash, 2 s and 2.1 s in the full run, so the batch has
  // reached its last steps when the refund is read.
  runFor(4.1);
  EXPECT_TRUE(completed);
  EXPECT_FALSE(GameConstants::IS_FEVER);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(hudShown());
  EXPECT_EQ(stock(ItemCode::STICKER), 20);
  // The default of -1 keeps a missing entry from passing as an amount. The refund must reach the
  // saved data too, since the payment of 15 would otherwise survive a restart.
  EXPECT_EQ(slot("item").value(ItemCode::STICKER, -1), 20) << "saved";
}

TEST_F(FeverTest, OnlyVisibleOrdinaryCustomersNotYetInsideFallInAndEnterAtTheEntrance) {
  // All four figures stand on the leader's cell, so distance cannot explain who is left out. Each
  // of the other three differs from the first in one respect: already marked as having followed,
  // invisible, or of another type.
  const auto normal = records(CharacterTypeConstants::NORMAL);
  const IntegerPair street(0, 16);
  const auto fresh = figureAt<Customer>(normal.at(0), street);
  const auto inside = figureAt<Customer>(normal.at(1), street);
  inside->setFollowedZendro(true);
  const auto hidden = figureAt<Customer>(normal.at(2), street);
  hidden->setVisible(false);
  const auto sleepy = figureAt<SleepyCustomer>(records(CharacterTypeConstants::SLEEPY).at(0), street);

  // Set by hand because this test skips the start batch; the leader is also placed without the
  // spawner.
  GameConstants::IS_FEVER = true;
  const auto leader = std::dynamic_pointer_cast<FeverCustomer>(CharacterFactory::makeCharacter(leaderRecord()));
  leader->setPosition(street);
  over().addSubObject(leader);
  leader->startFever();
  // The leader is the first entry of its own list, so a size of 1 means that nobody is following.
  ASSERT_EQ(leader->followers(), (std::vector<std::shared_ptr<Customer>>{leader, fresh}));
  EXPECT_TRUE(fresh->followedZendro());
  EXPECT_TRUE(queued(*fresh, Action::MOVE_TO));
  EXPECT_TRUE(queued(*fresh, Action::FOLLOW_CHARACTER)) << "one chain step per leader step";
  // Following replaces the plan made by spawn(). With the visit still queued, the customer would
  // have two plans at once.
  EXPECT_FALSE(queued(*fresh, Action::CHECK_STAND)) << "its visit is dropped while it follows";
  for (const std::shared_ptr<Customer>& other : {inside, hidden, std::static_pointer_cast<Customer>(sleepy)}) EXPECT_FALSE(queued(*other, Action::FOLLOW_CHARACTER)) << other->vo()->code();

  // Out to spawner 1 and back to the entrance: the chain enters the shop there.
  for (int tenth = 0; tenth < 600 && leader->followers().size() > 1; ++tenth) advance(0.1);
  // Back to 1, the leader alone: the chain is let go at the entrance, which the position below
  // confirms.
  ASSERT_EQ(leader->followers().size(), 1u);
  EXPECT_EQ(leader->position(), bakery().entrance());
  EXPECT_TRUE(queued(*fresh, Action::CHECK_STAND)) << "the follower starts its visit";
  // The mark outlasts the chain, and a marked customer is not picked up, as the second figure
  // showed. So it will not fall in again on a later lap.
  EXPECT_TRUE(fresh->followedZendro());
}

// The fever ends once: at the leader's next action 40 s after its spawn, or (without the timer)
// after the fifth lap. The reward notice waits for its tap; then the leader walks away, taking the
// followers behind it home, and the HUD comes back.
TEST_F(FeverTest, TheFeverEndsOnceByTheTimerOrAfterTheLastLapAndTheLeaderLeavesAfterTheNotice) {
  struct Case {
    bool timer;
    double earliest, latest;  // seconds after the parade starts
  };
  // The timer's range is 40 s with a tenth less for the step size and some room above, as the end
  // waits for the leader's next action. The laps have no exact time, so their range is wide and
  // begins above 40 s, where the timer can no longer be the cause.
  for (const Case& c : {Case{true, 39.9, 40.4}, Case{false, 45, 90}}) {
    SCOPED_TRACE(c.timer ? "by the timer" : "by the laps");
    // Closes a notice left by the round before, so that the count of one further down belongs to
    // this round.
    for (const auto& notice : notices()) notice->back();
    events.clear();
    GameConstants::IS_FEVER = true;
    // An exact ten makes the reward easy to recognise: 650 gold, or 500 gold and 2 hearts,
    // depending on the draw.
    GameConstants::FEVER_COMBO = 10;
    RootUI::getInstance().hideLayer(UILayerConstants::BASE_UI_LAYER);
    std::shared_ptr<FeverCustomer> leader;
    // Only the spawner's way sets the 40 s timer. A leader made by the factory and placed by hand
    // has none, and so walks all its laps.
    if (c.timer) {
      CustomerSpawnHandler::getInstance().spawnFeverCustomer(
          [&leader](const std::shared_ptr<Character>& placed) { leader = std::dynamic_pointer_cast<FeverCustomer>(placed); });
    } else {
      leader = std::dynamic_pointer_cast<FeverCustomer>(CharacterFactory::makeCharacter(leaderRecord()));
      leader->setPosition(IntegerPair(0, 16));
      over().addSubObject(leader);
    }
    // The callback above has already run by now, because the leader's library was loaded in
    // SetUp().
    ASSERT_NE(leader, nullptr);
    leader->startFever();
    // Taken before the fever ends, so that later differences show only what the reward added.
    const int gold = stock(ItemCode::GOLD), hearts = stock(ItemCode::HEART);

    // A customer falls in behind the leader just before the timer runs out.
    std::shared_ptr<Customer> straggler;
    double elapsed = 0;
    for (; elapsed < 100 && !leader->ended(); elapsed += 0.1) {
      // Waits for 38 s so the straggler is still in the chain when the timer ends the fever at 40.
      // The direction is tested because it may be null and is dereferenced below.
      if (c.timer && !straggler && elapsed > 38 && leader->prevDirection()) {
        // Standing where the leader's step is taking it.
        straggler = std::static_pointer_cast<Customer>(CharacterFactory::makeCharacter(records(CharacterTypeConstants::NORMAL).at(0)));
        // A leader on (3, 16) stepping by (1, 0) gives (4, 16). The sum is made on a copy, so the
        // leader's own position stays put.
        straggler->setPosition(IntegerPair(leader->position()).add(*leader->prevDirection()));
        over().addSubObject(straggler);
        // With an empty queue the figure stays on that cell until the leader picks it up.
        straggler->clearQueue();
      }
      advance(0.1);
    }
    EXPECT_GE(elapsed, c.earliest);
    EXPECT_LE(elapsed, c.latest);
    ASSERT_EQ(notices().size(), 1u);
    EXPECT_FALSE(GameConstants::IS_FEVER);
    EXPECT_EQ(events, std::vector<std::string>{GameStateEvent::FEVER_ENDED});
    // Gold and hearts are compared as a pair, so 650 gold together with 2 hearts would fail even
    // though each number is valid in some draw.
    const std::pair<int, int> paid{stock(ItemCode::GOLD) - gold, stock(ItemCode::HEART) - hearts};
    EXPECT_TRUE(paid == std::pair(650, 0) || paid == std::pair(500, 2)) << paid.first << " " << paid.second;
    EXPECT_EQ(slot("item").value(ItemCode::GOLD, -1), stock(ItemCode::GOLD)) << "saved";
    EXPECT_TRUE(playing(FeverCustomer::MUSIC));
    if (straggler) {
      // The leader counts as one, so 2 means that the straggler is still in the chain after the
      // end.
      EXPECT_EQ(leader->followers().size(), 2u);
    }

    // Another minute passes with the notice open. A timer or lap still running would show here as
    // a second notice or a second payment.
    runFor(60);
    EXPECT_EQ(notices().size(), 1u) << "no second end";
    EXPECT_EQ(stock(ItemCode::GOLD) - gold, paid.first);
    if (c.timer) {
      EXPECT_EQ(FeverCustomer::getInstance(), leader) << "the leader waits for the notice";
    }

    // Dismissing the notice is what sets the leader free; one further step lets the HUD return and
    // the followers get their way home.
    notices()[0]->back();
    runFor(0.1);
    EXPECT_TRUE(hudShown());
    if (straggler) {
      EXPECT_TRUE(queued(*straggler, Action::DISPOSE)) << "it walks home";
      EXPECT_FALSE(queued(*straggler, Action::CHECK_STAND)) << "without entering";
    }
    for (double t = 0; t < 60 && leader->visible(); t += 0.1) advance(0.1);
    EXPECT_FALSE(leader->visible());
    EXPECT_EQ(leader->position(), bakery().spawners()[0]);
    EXPECT_EQ(FeverCustomer::getInstance(), nullptr);
    // Still the single end event, now that the leader has gone as well.
    EXPECT_EQ(events.size(), 1u);
    // Cleared for the next round. The straggler may have left the map on its own by then, so its
    // parent is checked first.
    over().removeSubObject(leader);
    if (straggler && straggler->parentObject() != nullptr) over().removeSubObject(straggler);
  }
}

TEST_F(FeverTest, TheNoticeCentresItsRewardsGoldFirstShowsZendroAndClosesOnAnyTap) {
  struct Case {
    std::vector<ItemPtr> rewards;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {{ItemVO::makeAmount(ItemCode::GOLD, 100)}, {" x100"}},
      {{ItemVO::makeAmount(ItemCode::GOLD, 500), ItemVO::makeAmount(ItemCode::HEART, 2)}, {" x500", " x2"}},
  };
  for (const Case& c : cases) {
    const auto notice = std::make_shared<FeverRewardPopup>(c.rewards);
    RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, notice);
    const auto holder = notice->findChildByID("rewardHolder");
    // The holder carries a single row and the row carries the panels, so centring moves the row
    // and leaves the panels' own places alone.
    ASSERT_EQ(holder->numChildren(), 1);
    const auto& row = static_cast<const platform::DisplayObjectContainer&>(*holder->getChildAt(0));
    ASSERT_EQ(row.numChildren(), static_cast<int>(c.labels.size()));
    float width = 0;
    for (int i = 0; i < row.numChildren(); ++i) {
      const auto panel = std::dynamic_pointer_cast<RewardDP>(row.getChildAt(i));
      ASSERT_NE(panel, nullptr);
      // Panels stand edge to edge from 0. Two panels of 80 lie at 0 and 80, and the row at -80
      // puts their middle on the holder's origin.
      EXPECT_FLOAT_EQ(panel->x(), panel->panelWidth() * static_cast<float>(i));
      EXPECT_EQ(std::dynamic_pointer_cast<UILabel>(panel->findChildByID("rewardTf"))->text(), c.labels[i]);
      width += panel->panelWidth();
    }
    EXPECT_FLOAT_EQ(row.x(), -width / 2) << "centred on the holder";
    // The figure comes from a library loaded in the background, so it appears some time after the
    // notice itself.
    waitFor([&notice] { return notice->findChildByID("npcHolder")->numChildren() > 0; });
    EXPECT_EQ(notice->findChildByID("npcHolder")->numChildren(), 1) << "zendro stands by";

    bool hidden = false;
    notice->addEventListener(PopupEvent::HIDE_POPUP, [&hidden](platform::Event&) { hidden = true; });
    // Lets the opening animation finish, with a tenth to spare, before the tap.
    runFor(AbstractPopup::POP_IN_TIME + 0.1);
    tapOn(*notice->findChildByID("checkbtn"));
    EXPECT_TRUE(hidden);
    EXPECT_EQ(GameAssetManager::getInstance().getLibrary(FeverRewardPopup::FIGURE_DOMAIN), nullptr) << "unloaded when it goes";
  }

  // Removed only after the cases above, which need the picture. The library was also unloaded when
  // each notice closed, so the next one has to go back to the missing file.
  std::filesystem::remove(downloaded() / "swf" / "QuestStanding_zendro.vlib");
  // An empty reward list is allowed and still gives a notice with its texts.
  const auto bare = std::make_shared<FeverRewardPopup>(std::vector<ItemPtr>{});
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, bare);
  platform::MainThreadQueue::instance().drain();
  EXPECT_EQ(bare->findChildByID("npcHolder")->numChildren(), 0) << "no library, no picture";
  EXPECT_NE(std::dynamic_pointer_cast<UILabel>(bare->findChildByID("text1"))->text(), "") << "the texts still show";
}

TEST_F(FeverTest, TheSplashSlidesInForASecondAndGoesAfterTwo) {
  int gone = 0;
  const auto splash = std::make_shared<FeverSplash>([&gone] { ++gone; });
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, splash);
  ASSERT_TRUE(splash->left() && splash->right() && splash->title());
  const float w = static_cast<float>(GameConstants::SCREEN_WIDTH), h = static_cast<float>(GameConstants::SCREEN_HEIGHT);
  // Each part starts just outside its edge: the left picture by its own width, the right one at
  // the screen's width, the title by its own height above the top.
  EXPECT_FLOAT_EQ(splash->left()->x(), -splash->left()->width());
  EXPECT_FLOAT_EQ(splash->right()->x(), w);
  EXPECT_FLOAT_EQ(splash->title()->y(), -splash->title()->height());
  runFor(FeverSplash::SLIDE_SECONDS);
  EXPECT_NEAR(splash->left()->x(), 0, 0.01);
  // Both sides come to rest flush with their edges. On a screen 800 wide, a right picture of 200
  // stops at 600, and a title of 300 is centred at 250.
  EXPECT_NEAR(splash->left()->y(), h - splash->left()->height(), 0.01);
  EXPECT_NEAR(splash->right()->x(), w - splash->right()->width(), 0.01);
  EXPECT_NEAR(splash->title()->x(), (w - splash->title()->width()) / 2, 0.01);
  EXPECT_NEAR(splash->title()->y() + splash->title()->height() / 2, h * FeverSplash::TITLE_CENTRE, 0.01);
  // The life counts from the moment of showing and includes the slide, so only the rest is run: 2
  // - 1 = 1 s.
  runFor(FeverSplash::LIFE_SECONDS - FeverSplash::SLIDE_SECONDS);
  EXPECT_EQ(splash->parent(), nullptr);
  // A counter instead of a flag, so a callback that ran twice would be noticed.
  EXPECT_EQ(gone, 1);
  EXPECT_EQ(splash->numChildren(), 0) << "its pictures are let go";
}

}  // namespace
}  // namespace velku
