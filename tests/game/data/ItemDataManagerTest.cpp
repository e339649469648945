/*
 * Checks the item catalogue and the stock counts in ItemDataManager: spending, limits, saving and
 * restoring, the worn costume and the event countdown. Counts live on the catalogue items, while a
 * separate save map records codes and counts, including codes the catalogue does not know. Many
 * tests therefore look at both sides, through stockOf() and saveData(). The fixture loads the item
 * table before the decorations, an order the code lookup depends on.
 */
#include <ctime>
#include <limits>

#include <gtest/gtest.h>

#include "data/BakeryMapHooks.h"
#include "data/ItemDataManager.h"
#include "data/LocalSlots.h"
#include "data/TimeManager.h"
#include "game/data/DataFixtures.h"
#include "platform/core/WallClock.h"
#include "support/TestSupport.h"

namespace velku {
namespace {

using nlohmann::json;

class ItemStock : public test::CleanStateTest {
 protected:
  void SetUp() override {
    CleanStateTest::SetUp();
    // "isOpen" is read as the number 1 or the text "1"; a row with 0 stays out of the catalogue.
    test::loadItemTable({{"Costumes", {{{"code", "QXCOTM0000"}, {"isOpen", 1}},
                                       {{"code", "QXCOTM0003"}, {"isOpen", "1"}},
                                       {{"code", "QXCOTM0009"}, {"isOpen", 0}}}}});
    // Has to follow the item table, because loading that one rebuilds the lookup by code and would
    // drop these rows from it.
    ItemDataManager::getInstance().loadDecoItemFromJson(
        {{{"code", "QXDECO0006"}, {"rotate1", "QXDECO0006"}, {"type", "stand"}, {"isOpen", 1}},
         {{"code", "QXDECO0099"}, {"rotate1", "QXDECO0099"}, {"type", "deco"}, {"isOpen", 0}}});
  }
  ItemDataManager& items() { return ItemDataManager::getInstance(); }
};

TEST_F(ItemStock, LoseCashPaysEventCashFirst) {
  struct Case {
    int eventCash, cash, cost;
    bool cashOnly, paid;
    int eventCashAfter, cashAfter;
  };
  // Payment is all or nothing. In the first case 10 comes from event cash (MN00005) and the other
  // 20 from cash (MN00002), which leaves 0 and 30.
  const Case cases[] = {
      {10, 50, 30, false, true, 0, 30},    // all event cash, then the rest in cash
      {40, 50, 30, false, true, 10, 50},   // event cash alone covers it
      {10, 15, 30, false, false, 10, 15},  // the sum falls short: nothing is taken
      {40, 20, 30, true, false, 40, 20},   // cash only, and the cash falls short
      {40, 50, 30, true, true, 40, 20},    // cash only
      {10, 50, -5, false, false, 10, 50},  // a negative price never pays the player
      {10, 50, -5, true, false, 10, 50},
  };
  for (const Case& c : cases) {
    test::setStock("MN00005", c.eventCash);
    test::setStock("MN00002", c.cash);
    EXPECT_EQ(items().cashCnt(), c.eventCash + c.cash);
    EXPECT_EQ(items().loseCash(c.cost, c.cashOnly), c.paid);
    EXPECT_EQ(test::stockOf("MN00005"), c.eventCashAfter);
    EXPECT_EQ(test::stockOf("MN00002"), c.cashAfter);
  }
}

TEST_F(ItemStock, GetAndLoseItemRecordTheSaveMap) {
  // A gain of 0 still creates an entry, and spending down to 0 later keeps it, so the map can hold
  // zeros.
  items().getItem("MN00001", 0);
  EXPECT_EQ(items().saveData(), (json{{"MN00001", 0}}));
  items().getItem("MN00001", 100);
  EXPECT_TRUE(items().loseItem("MN00001", 100));
  EXPECT_FALSE(items().loseItem("MN00001", 1));
  EXPECT_EQ(items().saveData()["MN00001"], 0);
  items().getItem("QXNONE0001", 5);
  // An unknown code fails even for a loss of 0, and the gain above leaves no trace in the save
  // map.
  EXPECT_FALSE(items().loseItem("QXNONE0001", 0));
  EXPECT_FALSE(items().saveData().contains("QXNONE0001"));
}

TEST_F(ItemStock, CountsStayInRange) {
  // Subtracting -10 would hand out 10 items, so a negative loss is refused.
  EXPECT_FALSE(items().loseItem("MN00001", -10));
  EXPECT_EQ(test::stockOf("MN00001"), 0);
  // One more than the largest int stays at the largest int; plain addition would overflow.
  items().getItem("MN00001", std::numeric_limits<int>::max());
  items().getItem("MN00001", 1);
  EXPECT_EQ(test::stockOf("MN00001"), std::numeric_limits<int>::max());
  // setCnt() takes -1 as it is, which lets the sum run past the lower end, where it is held as
  // well.
  test::setStock("MN00001", -1);
  items().getItem("MN00001", std::numeric_limits<int>::min());
  EXPECT_EQ(test::stockOf("MN00001"), std::numeric_limits<int>::min());
}

TEST_F(ItemStock, OnlyOpenRowsJoinTheCatalogue) {
  EXPECT_TRUE(items().findItemByCode("QXCOTM0003"));
  EXPECT_FALSE(items().findItemByCode("QXCOTM0009"));
  EXPECT_FALSE(items().findItemByCode("QXDECO0099"));
  EXPECT_EQ(items().furnitures().size(), 1u);
}

TEST_F(ItemStock, ReloadingTheItemTableDropsTheOtherTablesFromTheHash) {
  // The lookup by code is rebuilt from the item table alone, while the furniture list keeps its
  // row. After this the two disagree until the decorations are loaded again.
  test::loadItemTable();
  EXPECT_FALSE(items().findItemByCode("QXDECO0006"));
  EXPECT_EQ(items().furnitures().size(), 1u);
}

TEST_F(ItemStock, RestoreAddsSavedCountsAndKeepsUnknownCodes) {
  items().setSaveData({{"items", {{"MN00001", 100000}, {"QXDECO0006", "2"}, {"QXDECO0099", 3}, {"QXGONE0001", 4}}}});
  EXPECT_EQ(test::stockOf("MN00001"), 100000);
  EXPECT_EQ(test::stockOf("QXDECO0006"), 2);
  EXPECT_FALSE(items().findItemByCode("QXGONE0001"));
  // The closed decoration and the unknown code have no catalogue item to hold a count, but they
  // stay in the map, so the next save does not lose them. The text "2" comes back as a number.
  EXPECT_EQ(items().saveData(), (json{{"MN00001", 100000}, {"QXDECO0006", 2}, {"QXDECO0099", 3}, {"QXGONE0001", 4}}));
}

TEST_F(ItemStock, RestoredCountsAreHeldInTheValidRangeNeverWrapped) {
  // Wrapping to 32 bits would turn 4294967297 into 1 and -2147483649 into 2147483647. Restoring
  // holds the first at the upper limit and the second at 0, and text that is no usable number also
  // gives 0.
  const struct {
    json saved;
    int count;
  } cases[] = {{-2147483649.0, 0}, {"1e20", 2147483647}, {1e20, 2147483647}, {-5, 0}, {"NaN", 0}, {4294967297.0, 2147483647}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved.dump());
    // Starts each case from 0, so that the count of the case before cannot affect the result.
    items().findItemByCode("MN00001")->setCnt(0);
    items().setSaveData({{"items", {{"MN00001", c.saved}}}});
    EXPECT_EQ(test::stockOf("MN00001"), c.count);
  }
}

TEST_F(ItemStock, RestoreOfAWrongShapeChangesNothing) {
  for (const json& wrong : {json("broken"), json{{"items", json::array({1, 2})}}, json()}) {
    items().setSaveData(wrong);
    EXPECT_TRUE(items().saveData().empty()) << wrong.dump();
  }
}

TEST_F(ItemStock, WearingCostume) {
  std::vector<std::string> drawn;
  BakeryMapHooks::getInstance().setPlayerCharacter = [&](const std::string& code) { drawn.push_back(code); };
  EXPECT_EQ(items().wearingCloth()->code(), "QXCOTM0000");
  EXPECT_FALSE(items().hasChangedCostume());
  auto party = std::dynamic_pointer_cast<CostumeVO>(items().findItemByCode("QXCOTM0003"));
  items().setWearingCloth(party);
  EXPECT_TRUE(items().hasChangedCostume());
  // The clone is another object with the same code. It does not count as a change, so costumes are
  // compared by code and not by pointer, yet the character is drawn again.
  items().setWearingCloth(std::static_pointer_cast<CostumeVO>(party->clone()));  // a shop copy
  EXPECT_FALSE(items().hasChangedCostume());
  EXPECT_EQ(drawn, (std::vector<std::string>{"QXCHAR0001_QXCOTM0003", "QXCHAR0001_QXCOTM0003"}));
  EXPECT_EQ(LocalSlots::load("userData")["cloth"], "QXCOTM0003");
}

TEST_F(ItemStock, EventDueDate) {
  // Without an "EventDue" entry the result is -1, which keeps "no event" apart from 0 days left.
  EXPECT_EQ(items().leftEventDate(), -1);
  std::time_t now = static_cast<std::time_t>(TimeManager::getInstance().currentTime() / 1000);
  std::tm due{};
  localtime_r(&now, &due);
  // Near the end of a month this gives a day such as 33; mktime() carries it into the next month,
  // and -1 lets it work out daylight saving itself.
  due.tm_mday += 3;
  due.tm_isdst = -1;
  std::mktime(&due);
  char text[16];
  std::strftime(text, sizeof text, "%Y.%m.%d", &due);
  test::loadItemTable({{"EventDue", text}});
  EXPECT_EQ(items().leftEventDate(), 3);
  // The countdown follows TimeManager and is not fixed at load: five hours more, in milliseconds,
  // take it from 3 to 2 without a reload.
  TimeManager::getInstance().setCurrentTime(TimeManager::getInstance().currentTime() + 5 * 3600 * 1000.0);
  EXPECT_EQ(items().leftEventDate(), 2);
}

TEST_F(ItemStock, EventDueNamesItsOwnMonth) {
  // Loaded on 31 January: the 10th of April stays in April.
  const std::int64_t loadedAt = test::localTimeMs(2024, 1, 31);
  platform::wallClock().setNowMs(loadedAt);
  TimeManager::getInstance().setCurrentTime(static_cast<double>(loadedAt));
  test::loadItemTable({{"EventDue", "2024.04.10"}});
  // A date on the 31st that is moved to April before its day is set becomes 31 April and rolls
  // over into May. The 70 days expected here rule that out.
  EXPECT_EQ(items().leftEventDate(), 29 + 31 + 10);  // February 2024 has 29 days
}

}  // namespace
}  // namespace velku
