/*
 * Checks regular customers on two levels: as records loaded from small hand-made rows, and as
 * figures walking through a running bakery. A record holds favour points, from which its level,
 * price and effects follow, and a cooldown that a call starts and a save restores. A call runs as
 * a batch that takes the price, raises the favour, starts the cooldown, brings the figure and
 * saves the records. The figure then acts by itself on the stand or the map, while the tests run
 * frames until it hides.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "batch/customer/CallRegularCustomerBatch.h"
#include "data/GameStateManager.h"
#include "data/LocalSlots.h"
#include "data/TimeManager.h"
#include "data/character/CharacterDataManager.h"
#include "data/character/RegularCustomerVO.h"
#include "data/constants/BatchParameterType.h"
#include "data/storage/SaveDataClassification.h"
#include "data/vo/BreadGroupVO.h"
#include "game/data/DataFixtures.h"
#include "game/production/MachineFixture.h"
#include "platform/anim/Juggler.h"
#include "platform/core/RandomSource.h"
#include "platform/core/WallClock.h"
#include "support/TestSupport.h"
#include "view/gameobj/character/CustomerSpawnHandler.h"
#include "view/gameobj/character/RegularCustomerKinds.h"
#include "view/gameobj/etc/TrashObject.h"
#include "view/gameobj/overlay/CommentOverlay.h"
#include "view/ui/RootUI.h"
#include "view/ui/UILabel.h"
#include "view/ui/character/RegularCustomerLevelupPopup.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {
namespace {

// Moves the animation clock and leaves the wall clock and the game clock alone, so a countdown
// shrinks while a stored start time keeps its value. The last tiny step makes up for the rounding
// of summed 0.1 s frames, which could leave a timer just short of its end.
void advance(double seconds) {
  for (long frame = std::lround(seconds * 10); frame > 0; --frame) platform::Juggler::main().advanceTime(0.1);
  platform::Juggler::main().advanceTime(1e-6);
}

// --- records

class RegularRecords : public test::CleanStateTest {
 protected:
  void SetUp() override {
    CleanStateTest::SetUp();
    // Prices name items by code, so the item table is loaded before any row. The game clock is
    // then set to a fixed time in milliseconds, which lets start stamps be compared as exact text.
    test::loadItemTable();
    TimeManager::getInstance().setCurrentTime(1800000000000.0);
  }
  static RegularCustomerPtr load(const nlohmann::json& row) {
    CharacterDataManager::getInstance().loadFromJson({{"Data", {row}}});
    return std::dynamic_pointer_cast<RegularCustomerVO>(CharacterDataManager::getInstance().regularCustomers().at(0));
  }
  static nlohmann::json prices(std::initializer_list<int> counts) {
    nlohmann::json list = nlohmann::json::array();
    for (int count : counts) list.push_back({{"code", "MN00001"}, {"cnt", count}});
    return list;
  }
  // Fills in what the caller left out, so a test can give one broken or empty field and keep the
  // rest valid; name and type are set in any case. With the defaults, levels 2 to 5 begin at 2, 5,
  // 9 and 14 points and the prices run from 10 to 50.
  static nlohmann::json row(const std::string& type, nlohmann::json more = nlohmann::json::object()) {
    if (!more.contains("code")) more["code"] = "QXCTMR0009";
    more["name"] = "R";
    more["type"] = type;
    if (!more.contains("levelTable")) more["levelTable"] = {2, 5, 9, 14, 99};
    if (!more.contains("cost")) more["cost"] = prices({10, 20, 30, 40, 50});
    if (!more.contains("cooltime")) more["cooltime"] = 300;
    return more;
  }
};

TEST_F(RegularRecords, FavourLevelsBeginAtTheFirstFourThresholdsAndPickThePrice) {
  const auto regular = load(row("regular_draw_poster"));
  ASSERT_NE(regular, nullptr);
  const struct {
    int points, level, price;
  } cases[] = {{0, 1, 10}, {1, 1, 10}, {2, 2, 20}, {8, 3, 30}, {9, 4, 40}, {13, 4, 40}, {14, 5, 50}, {98, 5, 50}, {5000, 5, 50}};
  // The level is 1 plus the number of the first four thresholds reached: 8 points pass 2 and 5,
  // which gives level 3 and the third price, 30. The fifth threshold, 99, opens no level, so 5000
  // points still give 5.
  for (const auto& c : cases) {
    regular->setFavorExp(c.points);
    EXPECT_EQ(regular->favorLevel(), c.level) << c.points;
    EXPECT_EQ(regular->cost()->code(), "MN00001");
    EXPECT_EQ(regular->cost()->cnt(), c.price) << c.points;
  }
}

TEST_F(RegularRecords, EachKindReadsItsFieldsForTheCurrentLevel) {
  auto& manager = CharacterDataManager::getInstance();
  manager.loadFromJson({{"Data",
                         {row("regular_takeout_much", {{"effect", {10, 20, 30, 40, 50}}}),
                          row("regular_eat_much", {{"effect", {50, 60, 70, 80, 90}}, {"times", {3, 4, 5, 6, 7}}}),
                          row("regular_throw_trash", {{"numTrash", {2, 3, 4, 5, 6}}, {"trash", {{{{"prob", 1}}}}}}),
                          row("regular_touch", {{"maxTouch", 3},
                                                {"touchReward", {{{{"prob", 1}, {"code", "MN00001"}, {"cntMin", 5}, {"cntMax", 10}}},
                                                                 {{{"prob", 1}, {"code", "MN00003"}, {"cntMin", 1}, {"cntMax", 2}}}}}})}}});
  const auto& all = manager.regularCustomers();
  ASSERT_EQ(all.size(), 4u);
  const auto& takeout = dynamic_cast<RegularTakeoutMuchCustomerVO&>(*all[0]);
  const auto& eat = dynamic_cast<RegularEatMuchCustomerVO&>(*all[1]);
  const auto& trash = dynamic_cast<RegularThrowTrashCustomerVO&>(*all[2]);
  const auto& touch = dynamic_cast<RegularTouchCustomerVO&>(*all[3]);
  EXPECT_DOUBLE_EQ(takeout.effect(), 0.1);
  EXPECT_DOUBLE_EQ(eat.effect(), 0.5);
  EXPECT_EQ(eat.times(), 3);
  EXPECT_EQ(trash.trashCnt(), 2);
  EXPECT_EQ(touch.touchCnt(), 3);
  EXPECT_EQ(touch.touchReward().rewardList(touch.favorLevel()).at(0)->rewardCode(), "MN00001");
  // 5 points reach the thresholds 2 and 5, so level 3 and the third entries apply. Effects are
  // stored in percent, so 30 becomes 0.3. There are just two reward tables, and level 3 falls back
  // to the last of them.
  for (const auto& regular : all) std::static_pointer_cast<RegularCustomerVO>(regular)->setFavorExp(5);
  EXPECT_DOUBLE_EQ(takeout.effect(), 0.3);
  EXPECT_EQ(eat.times(), 5);
  EXPECT_EQ(trash.trashCnt(), 4);
  EXPECT_EQ(touch.touchCnt(), 3) << "the same at every level";
  EXPECT_EQ(touch.touchReward().rewardList(touch.favorLevel()).at(0)->rewardCode(), "MN00003") << "the table follows the level";
}

TEST_F(RegularRecords, BadRowsUseTheirLastEntryAndAZeroCooldownHasRatioZero) {
  // Each field is short or empty in its own way. 100 points pass both thresholds, which gives
  // level 3; there the price falls back to its second entry, 20, and the effect to its single one,
  // 40 percent, while the empty list gives 0. With a cooldown of 0 the ratio has to be 0 and not
  // the NaN of 0 / 0.
  const auto regular = std::dynamic_pointer_cast<RegularEatMuchCustomerVO>(
      load(row("regular_eat_much", {{"cost", prices({10, 20})}, {"effect", {40}}, {"times", nlohmann::json::array()},
                                    {"levelTable", {1, 2}}, {"cooltime", 0}})));
  ASSERT_NE(regular, nullptr);
  regular->setFavorExp(100);
  EXPECT_EQ(regular->favorLevel(), 3) << "only the thresholds there count";
  EXPECT_EQ(regular->cost()->cnt(), 20);
  EXPECT_DOUBLE_EQ(regular->effect(), 0.4);
  EXPECT_EQ(regular->times(), 0);
  regular->startCooldown();
  EXPECT_DOUBLE_EQ(regular->cooltime(), 0);
  EXPECT_DOUBLE_EQ(regular->cooltimeRatio(), 0);
  EXPECT_TRUE(regular->callable());
  EXPECT_EQ(load(row("regular_touch", {{"cost", nlohmann::json::array()}}))->cost(), nullptr);
}

TEST_F(RegularRecords, ACooldownRunsOnTheAnimationClockAndIsStampedWithTheGameClock) {
  const auto regular = load(row("regular_touch"));
  // The device clock is a day off the game clock; only the game clock stamps and measures.
  platform::wallClock().setNowMs(1800000000000 - 86400000);
  regular->startCooldown();
  EXPECT_DOUBLE_EQ(regular->startTime(), TimeManager::getInstance().currentTime());
  EXPECT_DOUBLE_EQ(regular->cooltime(), 300);
  advance(100);
  EXPECT_NEAR(regular->cooltime(), 200, 0.01);
  EXPECT_NEAR(regular->cooltimeRatio(), 2.0 / 3, 0.001);
  // The start is saved as a string of whole milliseconds and the favour as a number. The 100 s
  // that have run leave no trace in it, because a restore works out the remaining time from the
  // start.
  EXPECT_EQ(regular->saveData(), (nlohmann::json{{"favor", 0}, {"startTime", "1800000000000"}}));
  advance(200);
  EXPECT_DOUBLE_EQ(regular->cooltime(), 0);
  EXPECT_TRUE(regular->callable());
}

TEST_F(RegularRecords, ARestoredCooldownGoesOnFromItsStoredStart) {
  const auto regular = load(row("regular_touch"));
  const double now = TimeManager::getInstance().currentTime();
  // Stored times are in milliseconds and cooltime is in seconds: a start 100000 ms ago leaves 300
  // - 100 = 200. The cast to an integer is needed because to_string of a double would add
  // decimals.
  regular->setSaveData({{"favor", 3}, {"startTime", std::to_string(static_cast<long long>(now - 100000))}});
  EXPECT_EQ(regular->favorExp(), 3);
  EXPECT_NEAR(regular->cooltime(), 200, 0.01);
  advance(199.5);
  EXPECT_GT(regular->cooltime(), 0);
  advance(0.6);
  EXPECT_DOUBLE_EQ(regular->cooltime(), 0) << "it ends 200 s later";

  // A start further back than the full cooldown leaves it callable, with no countdown.
  regular->setSaveData({{"favor", 3}, {"startTime", std::to_string(static_cast<long long>(now - 400000))}});
  // 300 - 400 gives about -100, so cooltime can be negative, and a test for readiness has to
  // accept 0 or less, not just 0.
  const double restored = regular->cooltime();
  EXPECT_LT(restored, 0);
  advance(5);
  EXPECT_DOUBLE_EQ(regular->cooltime(), restored);

  // Restoring stops a running countdown; values of the wrong type count as missing.
  regular->startCooldown();
  regular->setSaveData({{"favor", "many"}, {"startTime", {1, 2}}});
  EXPECT_EQ(regular->favorExp(), 0);
  EXPECT_DOUBLE_EQ(regular->startTime(), 0);
  EXPECT_TRUE(regular->callable());
  regular->setSaveData("not an entry");
  EXPECT_TRUE(regular->callable());
}

TEST_F(RegularRecords, TheLoadStepRestoresTheRegularsOfTheSlotAndSkipsTheRest) {
  auto& manager = CharacterDataManager::getInstance();
  manager.loadFromJson({{"Data", {row("regular_touch"), row("regular_eat_much", {{"code", "QXCTMR0010"}})}}});
  const auto run = [] {
    auto batch = std::make_shared<BatchProcessManager>();
    batch->addBatchProcess(std::make_shared<LoadUserRegularCustomerDataTask>());
    auto param = std::make_shared<BatchParam>();
    batch->startBatch(param);
    return param->getOr(BatchParameterType::RESULT, false);
  };
  const auto touch = std::static_pointer_cast<RegularCustomerVO>(manager.findCharacterByCode("QXCTMR0009"));
  touch->setFavorExp(4);
  EXPECT_TRUE(run()) << "a missing slot leaves the records as they are";
  EXPECT_EQ(touch->favorExp(), 4);

  // One entry is good, one is a number in place of an object, and one has a code that no record
  // carries. The step still reports success: the malformed entry leaves favour at 0 and the
  // unknown code is passed over.
  LocalSlots::save(SaveDataClassification::REGULAR_CUSTOMER,
                   {{"QXCTMR0009", {{"favor", 7}, {"startTime", "0"}}}, {"QXCTMR0010", 12}, {"QXCTMR0404", {{"favor", 1}}}});
  EXPECT_TRUE(run());
  EXPECT_EQ(touch->favorExp(), 7);
  EXPECT_EQ(std::static_pointer_cast<RegularCustomerVO>(manager.findCharacterByCode("QXCTMR0010"))->favorExp(), 0);
}

TEST(RegularDraws, PrizeCountsAndTakeOutsFollowTheirFormulas) {
  // The count is min + floor(draw x (max - min)): a draw of 0.5 gives 5 + floor(2.5) = 7, and
  // 0.9999 gives 5 + 4 = 9.
  EXPECT_EQ(RegularTouchCustomer::prizeCount(5, 10, 0.0), 5);
  EXPECT_EQ(RegularTouchCustomer::prizeCount(5, 10, 0.5), 7);
  EXPECT_EQ(RegularTouchCustomer::prizeCount(5, 10, 0.9999), 9) << "never cntMax";
  EXPECT_EQ(RegularTouchCustomer::prizeCount(5, 5, 0.9999), 5);
  // What is left is floor(count x (1 - elapsed / total) x (1 - effect)): 10 x 0.5 x 0.7 = 3.5
  // gives 3, and 9 x 8/9 x 0.5 gives 4. A total of 0 would mean a division by zero, so there the
  // count stays 10 and the effect is not applied.
  const struct {
    int count;
    double elapsed, total, effect;
    int left;
  } cases[] = {{10, 0, 60, 0.3, 7}, {10, 30, 60, 0.3, 3}, {10, 59, 60, 0.0, 0}, {10, 0, 0, 0.5, 10}, {9, 10, 90, 0.5, 4}};
  for (const auto& c : cases)
    EXPECT_EQ(RegularTakeoutMuchCustomer::countAfterTakeout(c.count, c.elapsed, c.total, c.effect), c.left)
        << c.count << " " << c.elapsed << "/" << c.total << " " << c.effect;
}

// --- figures and calls, on the default bakery with the shipped regulars

class RegularCustomerTest : public test::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    platform::RandomSource::getInstance().seed(19);
    CustomerSpawnHandler::getInstance().initialize();
    // The libraries are loaded ahead, so that each spawn completes at once.
    for (const auto& record : CharacterDataManager::getInstance().regularCustomers()) {
      bool loaded = false;
      GameAssetManager::getInstance().loadSwf(record->textureName(), CustomerSpawnHandler::libraryPath(record->textureName()),
                                              [&loaded] { loaded = true; });
      // Loading finishes in real time while the queue is drained, with up to 500 rounds of 10 ms,
      // 5 s, for each library. The spawn helper depends on it, since it asks for the figure right
      // after spawnSpecial.
      for (int wait = 0; wait < 500 && !loaded; ++wait) {
        platform::MainThreadQueue::instance().drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      ASSERT_TRUE(loaded) << record->code();
    }
  }
  static RegularCustomerPtr regular(const std::string& code) {
    return std::dynamic_pointer_cast<RegularCustomerVO>(CharacterDataManager::getInstance().findCharacterByCode(code));
  }
  // Stand 0 sells `count` pieces, by default slowly enough that no visit outlasts the sale.
  static void sell(int count, int secondsEach = 600) {
    const auto group = std::dynamic_pointer_cast<BreadGroupVO>(ItemDataManager::getInstance().findItemByCode("QXBREAD0022"));
    // This is a copy, so the changed sale time does not reach the shared item table. The whole
    // sale lasts count x secondsEach: 40 pieces at 600 s take 24000 s, while a single piece at 6 s
    // is gone before a visitor gets to the stand.
    nlohmann::json raw = group->currentBread()->rawData();
    raw["saletime"] = secondsEach;
    auto bread = std::make_shared<BreadVO>(raw, group);
    bread->setCnt(count);
    stand()->startSelling(bread);
  }
  template <class Figure>
  static std::shared_ptr<Figure> spawn(const std::string& code) {
    CustomerSpawnHandler::getInstance().spawnSpecial(regular(code));
    return std::dynamic_pointer_cast<Figure>(CustomerSpawnHandler::getInstance().figureOf(code));
  }
  // Runs until the figure hides, calling `each` every 0.1 s; false when it never left.
  template <class Figure>
  static bool runVisit(const std::shared_ptr<Figure>& figure, const std::function<void()>& each = {}) {
    // Allows 3000 frames, 300 s. Visibility is tested before a frame is run, and the callback sees
    // the state after it, including the frame in which the figure hides.
    for (int frame = 0; frame < 3000; ++frame) {
      if (!figure->visible()) return true;
      advance(0.1);
      if (each) each();
    }
    return false;
  }
  static bool onScreen(const platform::DisplayObject& figure) {
    const platform::Rectangle bounds = figure.getBounds(nullptr);
    const float x = bounds.x + bounds.width / 2, y = bounds.y + bounds.height / 2;
    return x > 0 && x < 1280 && y > 0 && y < 720;
  }
  static bool showsComment(const Character& figure) {
    return dynamic_cast<const CommentOverlay*>(figure.overlay().get()) != nullptr;
  }
  static std::vector<std::string> popupTexts() {
    std::vector<std::string> texts;
    const auto layer = RootUI::getInstance().layer(UILayerConstants::POPUP_LAYER);
    for (int i = 0; i < layer->numChildren(); ++i) {
      const auto popup = std::dynamic_pointer_cast<AbstractPopup>(layer->getChildAt(i));
      const auto label = popup ? std::dynamic_pointer_cast<UILabel>(popup->findChildByID("descTf1")) : nullptr;
      if (label) texts.push_back(label->text());
    }
    return texts;
  }
  // The cost is read before the batch runs, so a call pays the price of the level held at that
  // moment, even when the same call raises the level.
  static BatchParamPtr call(const RegularCustomerPtr& regular) {
    auto param = std::make_shared<BatchParam>();
    param->set(BatchParameterType::COST, regular->cost());
    std::make_shared<CallRegularCustomerBatch>(regular)->startBatch(param);
    return param;
  }
  static int trashOnMap() {
    int count = 0;
    for (const auto& child : over().subObjects()) count += std::dynamic_pointer_cast<TrashObject>(child) ? 1 : 0;
    return count;
  }
};

TEST_F(RegularCustomerTest, AnEatMuchRegularCutsTheStandAtEachChoiceAndLeavesWithTheComment) {
  sell(9);
  const auto figure = spawn<RegularEatMuchCustomer>("QXCTMR0003");
  ASSERT_NE(figure, nullptr);
  // Half is kept at each choice, rounded down: 9 x 0.5 = 4.5 gives 4, then 2, then 1. Changes are
  // recorded as they happen, since the final count alone would not show three separate cuts.
  std::vector<int> counts{stand()->bread()->cnt()};
  bool commented = false;
  ASSERT_TRUE(runVisit(figure, [&] {
    if (stand()->bread()->cnt() != counts.back()) counts.push_back(stand()->bread()->cnt());
    commented = commented || showsComment(*figure);
  }));
  EXPECT_EQ(counts, (std::vector<int>{9, 4, 2, 1}));
  EXPECT_EQ(figure->visitsLeft(), 0);
  EXPECT_TRUE(commented) << "it leaves with the comment after its third visit";
  EXPECT_FALSE(regular("QXCTMR0003")->spawned) << "the record is free again";
  const nlohmann::json saved = LocalSlots::load(SaveDataClassification::STAND);
  // The slot maps a stand to a string that is JSON in itself, hence the second parse. A missing
  // count reads as -1, so the comparison fails instead of throwing.
  ASSERT_TRUE(saved.contains("1") && saved["1"].is_string()) << saved;
  EXPECT_EQ(nlohmann::json::parse(saved["1"].get<std::string>()).value("cnt", -1), 1) << "each change saves the stands";
}

TEST_F(RegularCustomerTest, APosterRegularSellsTheStandOut) {
  sell(30);
  const auto figure = spawn<RegularDrawPosterCustomer>("QXCTMR0004");
  ASSERT_NE(figure, nullptr);
  bool special = false;
  ASSERT_TRUE(runVisit(figure, [&] { special = special || figure->prevAniName() == "special"; }));
  EXPECT_EQ(stand()->bread()->cnt(), 0);
  EXPECT_EQ(stand()->state(), StandStateConstants::SOLD_OUT);
  EXPECT_TRUE(special);
}

TEST_F(RegularCustomerTest, ATakeoutRegularTakesByTheUnsoldShareAndItsEffect) {
  // 40 x 0.7 is 28 with no time gone, and the least elapsed time brings the floor down to 27. It
  // stays there until 1/28 of the sale, about 857 s, has passed, well beyond the 300 s that
  // runVisit allows.
  sell(40);
  const auto figure = spawn<RegularTakeoutMuchCustomer>("QXCTMR0002");
  ASSERT_NE(figure, nullptr);
  bool looked = false;
  ASSERT_TRUE(runVisit(figure, [&] { looked = looked || figure->prevAniName().rfind("look_", 0) == 0; }));
  // floor(40 x (1 - a few seconds of 24000) x (1 - 0.3)).
  EXPECT_EQ(stand()->bread()->cnt(), 27);
  EXPECT_TRUE(looked);
}

TEST_F(RegularCustomerTest, ATakeoutRegularWhoseStandSoldOutOnTheWayChangesNothing) {
  // The single piece sells out while the regular is still walking in. A sell-out by time leaves
  // the count at 1, so an unchanged 1 shows that the regular did nothing; the take-out formula
  // would have made it 0.
  sell(1, 6);
  const auto figure = spawn<RegularTakeoutMuchCustomer>("QXCTMR0002");
  ASSERT_NE(figure, nullptr);
  bool commented = false;
  ASSERT_TRUE(runVisit(figure, [&] { commented = commented || showsComment(*figure); }));
  EXPECT_TRUE(commented);
  EXPECT_EQ(stand()->state(), StandStateConstants::SOLD_OUT);
  EXPECT_EQ(stand()->bread()->cnt(), 1);
}

TEST_F(RegularCustomerTest, WithoutASellingStandTheStandKindsShowTheCommentAndLeave) {
  // Each visit runs to its end before the next regular is spawned, so the comment seen belongs to
  // the figure under test.
  for (const char* code : {"QXCTMR0002", "QXCTMR0003", "QXCTMR0004"}) {
    CustomerSpawnHandler::getInstance().spawnSpecial(regular(code));
    const auto figure = CustomerSpawnHandler::getInstance().figureOf(code);
    ASSERT_NE(figure, nullptr) << code;
    bool commented = false;
    ASSERT_TRUE(runVisit(figure, [&] { commented = commented || showsComment(*figure); })) << code;
    EXPECT_TRUE(commented) << code;
  }
  EXPECT_EQ(stand()->state(), StandStateConstants::STAND_BY);
}

TEST_F(RegularCustomerTest, AThrowTrashRegularDropsOneMoreThanItsCountEachWithAnAngryPoseThenLeaves) {
  const auto figure = spawn<RegularThrowTrashCustomer>("QXCTMR0001");
  ASSERT_NE(figure, nullptr);
  int angry = 0;
  std::string last;
  ASSERT_TRUE(runVisit(figure, [&] {
    // Counts the changes into the pose and not the frames that show it, so a pose held for many
    // frames counts once. The drop counter starts at 2 and ends at -1, which makes three drops.
    if (figure->prevAniName() == "anger" && last != "anger") ++angry;
    last = figure->prevAniName();
  }));
  EXPECT_EQ(trashOnMap(), 3) << "trashCnt 2";
  EXPECT_EQ(angry, 3);
  EXPECT_EQ(figure->dropsLeft(), -1);
}

TEST_F(RegularCustomerTest, ATouchRegularPaysEachTapAndLeavesRightAfterTheThird) {
  const auto figure = spawn<RegularTouchCustomer>("QXCTMR0005");
  ASSERT_NE(figure, nullptr);
  // It walks in from the street, off the screen.
  const auto waitOnScreen = [&] {
    for (int frame = 0; frame < 600 && !onScreen(*figure); ++frame) advance(0.1);
    ASSERT_TRUE(onScreen(*figure));
  };
  int gold = test::stockOf("MN00001");
  for (int tap = 1; tap <= 3; ++tap) {
    waitOnScreen();
    test::finishFrame();
    tapOn(*figure);
    const int paid = test::stockOf("MN00001") - gold;
    // 5 to 9 is what prizeCount gives for a prize of 5 to 10, whose upper count is not reached.
    // The stored gold follows the stock, so each tap is measured by itself.
    EXPECT_GE(paid, 5) << tap;
    EXPECT_LE(paid, 9) << tap;
    gold += paid;
    EXPECT_EQ(figure->touchesLeft(), 3 - tap);
    EXPECT_EQ(figure->prevAniName(), "special") << "the pose starts at the tap";
    advance(1);
  }
  waitOnScreen();
  test::finishFrame();
  tapOn(*figure);
  EXPECT_EQ(test::stockOf("MN00001"), gold) << "no tap is left";
  ASSERT_TRUE(runVisit(figure));
  EXPECT_FALSE(regular("QXCTMR0005")->spawned);
}

TEST_F(RegularCustomerTest, ACallPaysRaisesFavourStartsTheCooldownBringsTheFigureAndSavesEveryRegular) {
  const auto mole = regular("QXCTMR0001");
  test::setStock("MN00001", 1000);
  const auto param = call(mole);
  EXPECT_TRUE(param->getOr(BatchParameterType::RESULT, false));
  // The first price is 100. One favour point is enough for this record to reach level 2, so the
  // price read after the call is already the next one, 150.
  EXPECT_EQ(test::stockOf("MN00001"), 900);
  EXPECT_EQ(mole->favorExp(), 1);
  EXPECT_EQ(mole->favorLevel(), 2);
  EXPECT_EQ(popupTexts(), (std::vector<std::string>{"단골손님 심술쟁이 두더지의 호감도 레벨이 올랐어요!"}));
  EXPECT_EQ(mole->cost()->cnt(), 150) << "the next call costs the next price";
  EXPECT_DOUBLE_EQ(mole->cooltime(), 300);
  EXPECT_NE(CustomerSpawnHandler::getInstance().figureOf("QXCTMR0001"), nullptr);

  const nlohmann::json slot = LocalSlots::load(SaveDataClassification::REGULAR_CUSTOMER);
  // All five regulars are written, not just the one called. A regular without a call has favour 0
  // and the start "0", still as a string.
  ASSERT_EQ(slot.size(), 5u);
  for (const auto& record : CharacterDataManager::getInstance().regularCustomers()) {
    ASSERT_TRUE(slot.contains(record->code())) << record->code();
    EXPECT_TRUE(slot[record->code()]["startTime"].is_string());
  }
  EXPECT_EQ(slot["QXCTMR0001"]["favor"], 1);
  EXPECT_EQ(slot["QXCTMR0001"]["startTime"], std::to_string(static_cast<long long>(now())));
  EXPECT_EQ(slot["QXCTMR0002"], (nlohmann::json{{"favor", 0}, {"startTime", "0"}}));
}

TEST_F(RegularCustomerTest, TheNoticeComesOnlyWhenACallReachesANewLevel) {
  const auto duck = regular("QXCTMR0005");
  // A call adds one point, so the notice is due where points + 1 meets a threshold: 0, 2 and 9
  // step onto 1, 3 and 10. From 40 there is no further level to reach. No clock moves between the
  // calls, and each is still expected to raise the favour.
  const struct {
    int points;
    bool notice;
  } cases[] = {{0, true}, {1, false}, {2, true}, {9, true}, {10, false}, {40, false}};
  for (const auto& c : cases) {
    RootUI::getInstance().removeObjectsAtLayer(UILayerConstants::POPUP_LAYER);
    // The figure of the call before goes, so that this call can bring one.
    if (const auto before = CustomerSpawnHandler::getInstance().figureOf("QXCTMR0005")) before->hideCharacter();
    duck->setFavorExp(c.points);
    test::setStock("MN00003", 100);
    call(duck);
    EXPECT_EQ(duck->favorExp(), c.points + 1);
    EXPECT_EQ(popupTexts().size(), c.notice ? 1u : 0u) << c.points;
  }
}

TEST_F(RegularCustomerTest, ACallThatCannotBringItsFigureTakesNothing) {
  const auto mole = regular("QXCTMR0001");
  test::setStock("MN00001", 1000);
  const auto expectNothingTaken = [&](const std::string& why) {
    EXPECT_EQ(test::stockOf("MN00001"), 1000) << why;
    EXPECT_EQ(mole->favorExp(), 0) << why;
    EXPECT_TRUE(mole->callable()) << why;
    EXPECT_TRUE(LocalSlots::load(SaveDataClassification::REGULAR_CUSTOMER).is_null()) << why;
    EXPECT_EQ(popupTexts(), (std::vector<std::string>{"아직 부를 수 없어요. 조금만 기다려 주세요."})) << why;
    RootUI::getInstance().removeObjectsAtLayer(UILayerConstants::POPUP_LAYER);
  };
  GameStateManager::getInstance().setState(GameStateConstants::DECORATE_STATE);
  // The default is true here, so the check passes just when the batch itself has written false; a
  // result left unset would fail it.
  EXPECT_FALSE(call(mole)->getOr(BatchParameterType::RESULT, true));
  expectNothingTaken("outside play");

  GameStateManager::getInstance().setState(GameStateConstants::IN_GAME_STATE);
  // The flag is set by hand in place of a real figure on the map. It is cleared again below, or
  // the shortage case could be refused for this reason instead of the price.
  mole->spawned = true;
  call(mole);
  expectNothingTaken("while it is on the map");
  mole->spawned = false;

  // Short of gold: the shortage notice and nothing else.
  test::setStock("MN00001", 50);
  call(mole);
  EXPECT_EQ(test::stockOf("MN00001"), 50);
  EXPECT_EQ(mole->favorExp(), 0);
  EXPECT_TRUE(mole->callable());
  EXPECT_EQ(CustomerSpawnHandler::getInstance().figureOf("QXCTMR0001"), nullptr);
  EXPECT_EQ(popupTexts(), (std::vector<std::string>{"골드가 부족해요."}));
}

}  // namespace
}  // namespace velku
