#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "batch/deco/ExtendMapBatch.h"
#include "batch/item/ItemLedgerSteps.h"
#include "batch/item/ServerPageSteps.h"
#include "data/BakeryMapHooks.h"
#include "data/MilestoneConst.h"
#include "data/TimeManager.h"
#include "data/UserDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/GameErrorCode.h"
#include "data/constants/GameErrorVO.h"
#include "data/vo/UserVO.h"
#include "game/quest/QuestFixture.h"
#include "platform/core/Settings.h"
#include "platform/native/GameServices.h"
#include "platform/native/RecordingGameServices.h"
#include "platform/anim/Juggler.h"
#include "view/gameobj/GameMap.h"
#include "view/gameobj/UserMap.h"
#include "view/ui/RootUI.h"

namespace velku::test {
namespace {

using K = BatchParameterType;

class ItemLedgerTest : public QuestTest {
 protected:
  // Reads the player's holding from the catalogue item itself. The code must be known, as the
  // looked-up item is used without a check.
  static int count(const std::string& code) { return ItemDataManager::getInstance().findItemByCode(code)->cnt(); }
  static void setCount(const std::string& code, int value) {
    ItemDataManager::getInstance().findItemByCode(code)->setCnt(value);
  }
  // Builds the gain list in the order given, one amount item per pair. Repeated codes, zero
  // amounts and unknown codes are passed on as they are, so the step under test has to deal with
  // them.
  static BatchParamPtr gaining(std::vector<std::pair<std::string, int>> gains) {
    auto param = std::make_shared<BatchParam>();
    std::vector<ItemPtr> items;
    for (const auto& [code, amount] : gains) items.push_back(ItemVO::makeAmount(code, amount));
    ItemGains::set(*param, std::move(items));
    return param;
  }
  // Puts a single item under the cost key; its count is the price and not what the player holds.
  static BatchParamPtr costing(const std::string& code, int amount) {
    auto param = std::make_shared<BatchParam>();
    param->set(K::COST, ItemVO::makeAmount(code, amount));
    return param;
  }
};

// Cash and event cash are one pool, event cash first; paid cash only when the step says so.
TEST_F(ItemLedgerTest, CashPoolSpendsEventCashFirst) {
  struct Case {
    std::string code;
    int event, cash, cost;
    bool realCash;
    bool taken;
    int eventAfter, cashAfter;
  };
  // With 3 event cash and 10 paid cash the pool is 13. A cost of 5 takes the 3 and then 2 paid,
  // leaving 8; 13 empties both; 14 takes nothing. The cost may name either code with the same
  // outcome. When only paid cash counts, a cost of 5 against 3 paid fails although 10 event cash
  // lie beside it. A cost of 0 succeeds and changes nothing.
  for (const Case& c : std::vector<Case>{{"MN00002", 3, 10, 5, false, true, 0, 8},
                                        {"MN00002", 3, 10, 13, false, true, 0, 0},
                                        {"MN00002", 3, 10, 14, false, false, 3, 10},
                                        {"MN00005", 3, 10, 5, false, true, 0, 8},
                                        {"MN00002", 10, 3, 2, false, true, 8, 3},
                                        {"MN00002", 10, 3, 5, true, false, 10, 3},
                                        {"MN00002", 10, 3, 3, true, true, 10, 0},
                                        {"MN00002", 3, 10, 0, false, true, 3, 10}}) {
    // Both counts are set again in each round, because the round before has spent from the same
    // shared items.
    setCount("MN00005", c.event);
    setCount("MN00002", c.cash);
    const BatchParamPtr param = run(costing(c.code, c.cost), {std::make_shared<LoseItemTask>(c.realCash)});
    const std::string label = c.code + " cost " + std::to_string(c.cost) + (c.realCash ? " paid cash only" : "");
    EXPECT_EQ(param->get<bool>(K::RESULT), c.taken) << label;
    EXPECT_EQ(count("MN00005"), c.eventAfter) << label;
    EXPECT_EQ(count("MN00002"), c.cashAfter) << label;
    // Success must leave no error record at all, so a later step or screen can take its presence
    // as a sign of failure.
    const auto error = param->get<GameErrorVO>(K::ERROR);
    if (c.taken) {
      EXPECT_EQ(error, nullptr) << label;
    } else {
      ASSERT_NE(error, nullptr) << label;
      EXPECT_EQ(error->code(), GameErrorCode::NOT_ENOUGH_ITEM);
      // The record names the code the cost asked for, which lets the caller say which item is
      // short.
      EXPECT_EQ(error->desc(), c.code);
    }
  }
}

TEST_F(ItemLedgerTest, ShortageOfAnItemTakesNothingAndDoesNotSave) {
  setCount("MN00001", 40);
  const BatchParamPtr param = run(costing("MN00001", 50), {std::make_shared<LoseItemTask>()});
  EXPECT_EQ(param->get<bool>(K::RESULT), false);
  EXPECT_EQ(count("MN00001"), 40);

  // The second cost is covered: 40 less 15 leaves 25. The count in memory changes at once, while
  // the slot is still unwritten until the save step runs.
  run(costing("MN00001", 15), {std::make_shared<LoseItemTask>()});
  EXPECT_EQ(count("MN00001"), 25);
  EXPECT_TRUE(savedSlot("item").is_null()) << "the spend waits for the next save of the slot";
  run(std::make_shared<BatchParam>(), {std::make_shared<SaveItemDataTask>()});
  EXPECT_EQ(savedSlot("item")["MN00001"], 25);
}

// A negative, missing or mistyped cost ends as a failure with an error record, never a throw.
TEST_F(ItemLedgerTest, MalformedCostFailsWithAnErrorRecord) {
  setCount("MN00001", 40);
  auto wrongType = std::make_shared<BatchParam>();
  wrongType->set(K::COST, std::string("MN00001"));
  // Subtracting the cost of -5 unchecked would raise 40 to 45. The other two parameters have no
  // cost, or a string where an item belongs. One count check after the loop covers all three, as
  // none may touch the 40.
  for (const BatchParamPtr& param : {costing("MN00001", -5), std::make_shared<BatchParam>(), wrongType}) {
    run(param, {std::make_shared<LoseItemTask>()});
    EXPECT_EQ(param->get<bool>(K::RESULT), false);
    ASSERT_NE(param->get<GameErrorVO>(K::ERROR), nullptr);
  }
  EXPECT_EQ(count("MN00001"), 40);
}

TEST_F(ItemLedgerTest, EarlierFailureStopsBothSteps) {
  setCount("MN00001", 40);
  // Cost and gain name the same item with different amounts, so any step that ran would show: 35
  // after the cost alone, 47 after the gain alone and 42 after both.
  const BatchParamPtr param = gaining({{"MN00001", 7}});
  param->set(K::COST, ItemVO::makeAmount("MN00001", 5));
  param->set(K::RESULT, false);
  run(param, {std::make_shared<LoseItemTask>(), std::make_shared<GetItemTask>()});
  EXPECT_EQ(count("MN00001"), 40);
  EXPECT_EQ(param->get<bool>(K::RESULT), false);
  // The skipped steps add no error record of their own; the failure still belongs to whoever set
  // the result.
  EXPECT_EQ(param->get<GameErrorVO>(K::ERROR), nullptr);

  // With no gain list there is nothing to report, and the result stays absent instead of turning
  // true.
  const BatchParamPtr noGain = run(std::make_shared<BatchParam>(), {std::make_shared<GetItemTask>()});
  EXPECT_FALSE(noGain->has(K::RESULT));
}

TEST_F(ItemLedgerTest, GainsAddInOrderAndSave) {
  setCount("IT00001", 95);
  // The zero amount and the unknown code sit between valid gains to show that neither ends the
  // run: MN00001 still receives 5 and 2, so 7 in all.
  const BatchParamPtr param = gaining({{"IT00001", 30}, {"MN00001", 5}, {"MN00001", 0}, {"NOPE0001", 3}, {"MN00001", 2}});
  const int gold = count("MN00001");
  run(param, {std::make_shared<GetItemTask>()});
  EXPECT_EQ(param->get<bool>(K::RESULT), true);
  EXPECT_EQ(count("IT00001"), 125) << "no cap on material here";
  EXPECT_EQ(count("MN00001"), gold + 7);
  EXPECT_EQ(savedSlot("item")["MN00001"], gold + 7);
  // All five entries remain, including the zero and the unknown one, so the list is neither
  // consumed nor filtered by the step.
  EXPECT_EQ(ItemGains::of(*param)->size(), 5u) << "the gain list stays for the later steps";
}

TEST_F(ItemLedgerTest, ExperienceIsDoubledUnderTheBooster) {
  constexpr int most = std::numeric_limits<int>::max();
  struct Case {
    bool booster;
    int gain, after;
  };
  // Doubling the largest int less 3 does not fit in an int, so the sum has to be held at the
  // maximum. Plain int arithmetic would overflow, which is undefined behaviour in C++.
  for (const Case& c : std::vector<Case>{{false, 5, 5}, {true, 5, 10}, {true, most - 3, most}}) {
    // Starting from zero makes the final count equal to the gain, and leaves room for the largest
    // case to reach the maximum exactly.
    setCount("IT00002", 0);
    // The milestone is the moment the booster ends: 600 seconds ahead means it is running, 600
    // seconds ago that it has run out.
    TimeManager::getInstance().setMilestone(MilestoneConst::EXP_BOOSTER_TIME,
                                            TimeManager::getInstance().currentSec() + (c.booster ? 600 : -600));
    run(gaining({{"IT00002", c.gain}}), {std::make_shared<GetItemTask>()});
    EXPECT_EQ(count("IT00002"), c.after) << c.gain << (c.booster ? " under the booster" : "");
  }
}

// A ticket adds one extension named for the map's width, whatever its count, and grows the map
// once (after its toast, without the completion screen); after the map is saved the place limits
// follow the new extension.
TEST_F(ItemLedgerTest, TicketAddsTheExtensionOfTheMapWidth) {
  BakeryMapHooks& map = BakeryMapHooks::getInstance();
  int width = 9;
  // The hook reads the local variable at each call, so assigning a new width further down changes
  // what the map reports without installing another hook.
  map.mapWidth = [&] { return width; };
  const UserMap& bakery = *GameMap::getInstance()->userMap();
  const int sideBefore = bakery.currentSize().x;

  const UserVO& player = *UserDataManager::getInstance().user();
  const int tables = player.getLimitSum("table");
  // The gain is three tickets, yet one extension is counted and the side grows by one, so the
  // amount does not multiply the effect.
  run(gaining({{"IT00007", 3}}), {std::make_shared<GetItemTask>()});
  EXPECT_EQ(count("QXEXTEND0004"), 1) << "the first extension named 9";
  EXPECT_EQ(count("IT00007"), 0) << "the ticket itself is never counted";
  EXPECT_EQ(bakery.currentSize().x, sideBefore) << "the map waits for its toast";
  // Growth hangs on the main juggler, so the test moves that clock by the toast's length itself;
  // until then the side has to be unchanged.
  platform::Juggler::main().advanceTime(ExtendMapTask::TOAST_SECONDS);
  EXPECT_EQ(bakery.currentSize().x, sideBefore + 1);
  EXPECT_GT(player.getLimitSum("table"), tables) << "the new extension's limits count";
  EXPECT_FALSE(savedSlot("map").is_null()) << "the map is saved after it grew";
  EXPECT_EQ(RootUI::getInstance().layer(UILayerConstants::POPUP_LAYER)->numChildren(), 0) << "no completion screen";

  // No extension is named for 99. The clock is advanced again so that a delayed growth would have
  // time to show, and the gain as a whole still counts as a success.
  width = 99;
  const BatchParamPtr none = run(gaining({{"IT00007", 1}}), {std::make_shared<GetItemTask>()});
  platform::Juggler::main().advanceTime(ExtendMapTask::TOAST_SECONDS);
  EXPECT_EQ(bakery.currentSize().x, sideBefore + 1) << "no extension of that width: nothing grows";
  EXPECT_EQ(none->get<bool>(K::RESULT), true);
}

// What each server stand-in does to "result": absent, true, false before it.
TEST_F(ItemLedgerTest, ServerPageStepsResultTable) {
  using Maker = std::function<BatchTaskPtr()>;
  struct Row {
    const char* name;
    // A maker is stored instead of a task, so each starting state gets a fresh step and no state
    // carries over from the run before.
    Maker make;
    std::optional<bool> afterAbsent, afterTrue, afterFalse;
  };
  // Shorthand for the steps that leave the result as they found it: absent stays absent, true
  // stays true and false stays false.
  auto keep = [](const char* name, Maker make) { return Row{name, std::move(make), std::nullopt, true, false}; };
  // Three rows differ from the rest. CallGetGoldPageTask sets true whatever came before, even over
  // a failure. CallUseGoldPageTask and CallUseHeartPageTask turn an absent result into true but
  // let an earlier false stand.
  const std::vector<Row> rows{
      keep("CallGetCashPageTask", [] { return std::make_shared<CallGetCashPageTask>(); }),
      keep("CallGetMaterialPageTask", [] { return std::make_shared<CallGetMaterialPageTask>(); }),
      keep("CallGetExpPageTask", [] { return std::make_shared<CallGetExpPageTask>(); }),
      keep("CallGetHeartPageTask", [] { return std::make_shared<CallGetHeartPageTask>(); }),
      keep("CallGetStickerPageTask", [] { return std::make_shared<CallGetStickerPageTask>(); }),
      {"CallGetGoldPageTask", [] { return std::make_shared<CallGetGoldPageTask>(); }, true, true, true},
      keep("CallUseCashPageTask", [] { return std::make_shared<CallUseCashPageTask>(); }),
      {"CallUseGoldPageTask", [] { return std::make_shared<CallUseGoldPageTask>(); }, true, true, false},
      {"CallUseHeartPageTask", [] { return std::make_shared<CallUseHeartPageTask>(); }, true, true, false},
      keep("CallUseStickerPageTask", [] { return std::make_shared<CallUseStickerPageTask>(); }),
      keep("CallPurchaseItemPageTask", [] { return std::make_shared<CallPurchaseItemPageTask>(); }),
  };
  for (const Row& row : rows) {
    // Each of the eleven steps runs three times, once per starting state, which makes 33 separate
    // batches.
    const std::vector<std::pair<std::optional<bool>, std::optional<bool>>> cases{
        {std::nullopt, row.afterAbsent}, {true, row.afterTrue}, {false, row.afterFalse}};
    for (const auto& [before, after] : cases) {
      auto param = std::make_shared<BatchParam>();
      if (before) param->set(K::RESULT, *before);
      bool completed = false;
      auto batch = std::make_shared<BatchProcessManager>();
      batch->addBatchProcess(row.make());
      batch->startBatch(param, [&](BatchParamPtr) { completed = true; });
      EXPECT_TRUE(completed) << row.name;
      // The read gives an optional, so an absent result and a false one compare as different. The
      // label prints -1 for an absent start.
      EXPECT_EQ(param->get<bool>(K::RESULT), after) << row.name << " before " << (before ? *before : -1);
      // The parameter began with at most the result in it, so its size must be 1 when a result is
      // expected and 0 otherwise; any further key would raise it.
      EXPECT_EQ(param->size(), after ? 1u : 0u) << row.name << " touches nothing else";
    }
  }
}

}  // namespace
}  // namespace velku::test
