/*
 * Tests the records built from table rows: how loosely typed JSON fields become numbers, flags and
 * texts, how a price is found, and what a copy of a record keeps. Rows are either given straight
 * to a record or loaded through the item manager where a code must be looked up, as a currency in
 * a price is. That is why the item table is loaded before records with prices or rewards are made.
 * Odd input, such as unknown codes, wrong types and prices that refer to each other, must lead to
 * missing or default values and not to a failure.
 */
#include <gtest/gtest.h>

#include "data/BakeryMapHooks.h"
#include "data/ItemDataManager.h"
#include "data/vo/ValueConversion.h"
#include "game/data/DataFixtures.h"
#include "support/TestSupport.h"

namespace velku {
namespace {

using nlohmann::json;

class ValueObjects : public test::CleanStateTest {};

// Numbers may come as text or as numbers, and anything that cannot be read as one gives 0. A flag
// is stricter than "not zero": only 1 or "1" is on, so 2 is off.
TEST_F(ValueObjects, LenientConversions) {
  struct Case {
    json value;
    int asInt;
    bool asFlag;
  };
  const Case cases[] = {
      {"4", 4, false},     {4, 4, false},       {"1", 1, true},     {1, 1, true},        {2, 2, false},
      {"2", 2, false},     {4.9, 4, false},     {-4.9, -4, false},  {"", 0, false},      {"abc", 0, false},
      {nullptr, 0, false}, {json::array(), 0, false}, {4294967297.0, 1, false}, {2147483648.0, -2147483647 - 1, false},
  };
  for (const Case& c : cases) {
    json row = {{"v", c.value}};
    EXPECT_EQ(vo::readInt(row, "v"), c.asInt) << c.value.dump();
    EXPECT_EQ(vo::readFlag(row, "v"), c.asFlag) << c.value.dump();
  }
  EXPECT_EQ(vo::readInt(json::object(), "missing"), 0);
  EXPECT_FALSE(vo::readFlag(json::object(), "missing"));
  EXPECT_EQ(vo::readText(json::object(), "missing"), "");
  EXPECT_EQ(vo::readText({{"v", "버터"}}, "v"), "버터");
}

TEST_F(ValueObjects, PriceFromEitherForm) {
  test::loadItemTable();
  // The table has to be loaded first, since the price's code is looked up in it. The amount is a
  // text here and a number in the flat form; both must give an int.
  ItemVO nested({{"code", "A"}, {"price", {{"cnt", "5"}, {"code", "MN00001"}}}});
  ASSERT_TRUE(nested.price());
  EXPECT_EQ(nested.price()->code(), "MN00001");
  EXPECT_EQ(nested.price()->cnt(), 5);

  ItemVO flat({{"code", "B"}, {"priceCode", "MN00003"}, {"priceCnt", 100}, {"isForSale", "1"}});
  EXPECT_EQ(flat.price()->code(), "MN00003");
  EXPECT_EQ(flat.price()->cnt(), 100);
  EXPECT_TRUE(flat.isForSale());
  EXPECT_EQ(flat.levelLimit(), 0);

  // A price in a currency the table does not hold is dropped altogether, so callers must be ready
  // for a null price.
  ItemVO unknownCurrency({{"code", "C"}, {"priceCode", "MN09999"}, {"priceCnt", 1}});
  EXPECT_FALSE(unknownCurrency.price());
}

// Rows priced in themselves or in each other, once crashing the catalogue build: the row whose
// chain comes back gets no price; the rest keep theirs.
TEST_F(ValueObjects, PriceChainReturningToItsItemIsRefused) {
  ItemDataManager& items = ItemDataManager::getInstance();
  // MN00001 is priced in itself and also stands twice, while QA and QB are priced in each other.
  // QA's chain comes back to QA, so QA ends without a price; QB and QC can still be priced in QA,
  // because that chain now stops there.
  items.loadFromJson({{"Data",
                       {{"Item",
                         {{{"code", "MN00001"}, {"priceCode", "MN00001"}, {"priceCnt", 1}},
                          {{"code", "MN00001"}, {"priceCode", "MN00001"}, {"priceCnt", 1}},
                          {{"code", "QA"}, {"priceCode", "QB"}, {"priceCnt", 2}},
                          {{"code", "QB"}, {"priceCode", "QA"}, {"priceCnt", 3}},
                          {{"code", "QC"}, {"priceCode", "QA"}, {"priceCnt", 4}}}}}}});
  EXPECT_FALSE(items.findItemByCode("MN00001")->price());
  EXPECT_EQ(items.findItemByCode("QB")->price()->code(), "QA");
  const ItemPtr price = items.findItemByCode("QC")->price();
  ASSERT_TRUE(price);
  EXPECT_EQ(price->code(), "QA");
  // An amount made from the code follows the same rule and must not start the chain again.
  EXPECT_FALSE(ItemVO::makeAmount("QA", 1)->price());
}

// What clone() gives for each record kind: the class, the kept fields and the count.
TEST_F(ValueObjects, CloneTable) {
  test::loadItemTable({{"MaterialOrder", {{{"code", "QXMETL0001"}, {"buildTime", 60}, {"priceCode", "MN00001"}, {"priceCnt", 5}}}},
                       {"CashItem", {{{"code", "QXCASH0001"}, {"reward", {{{"code", "MN00001"}, {"cnt", 10}}}}}}},
                       {"SlotExtension", {{{"code", "QXSLOT0001"}, {"subCategory", 5}, {"price", 50}}}},
                       {"Extension", {{{"code", "QXEXTEND0001"}, {"name", "확장 8"}, {"chair", 2}}}},
                       {"Costumes", {{{"code", "QXCOTM0003"}, {"isOpen", 1}, {"decoStat", 5}}}}});
  ItemDataManager& items = ItemDataManager::getInstance();
  items.loadDecoItemFromJson({{{"code", "QXDECO0006"}, {"rotate1", "QXDECO0006"}, {"type", "stand"}, {"isOpen", 1}, {"decoPts", "2"}}});
  items.loadIABFromJson({{"Data",
                          {{"BillingItem", {{{"code", "IABIT0001"}, {"iabCode", "cashitem0001"}, {"reward", {{{"code", "MN00002"}, {"cnt", 20}}}}}}},
                           {"Package", {{{"code", "Package_8"}, {"iabCode", "package0008"}, {"banner", "P.png"}, {"lv", {1, 10}}, {"key", {"extend"}}}}}}}});

  // Where sameClass is false, the copy is a plain ItemVO and the fields of the special class are
  // lost with it.
  struct Case {
    const char* code;
    bool sameClass;
  };
  for (const Case& c : {Case{"MN00001", true}, Case{"QXMETL0001", false}, Case{"QXCASH0001", false},
                        Case{"QXSLOT0001", false}, Case{"QXCOTM0003", true}, Case{"QXDECO0006", true},
                        Case{"QXEXTEND0001", true}, Case{"IABIT0001", true}}) {
    ItemPtr record = items.findItemByCode(c.code);
    ASSERT_TRUE(record) << c.code;
    // The record is given a count first, so that the copy's 0 shows that the count is left behind
    // and was not merely 0 already.
    record->setCnt(7);
    ItemPtr copy = record->clone();
    EXPECT_EQ(copy->code(), c.code);
    EXPECT_EQ(copy->cnt(), 0) << c.code;
    // typeid gives the class of the object only when applied to the object itself; on the two
    // shared pointers it would compare equal for any pair of records. The references lead to the
    // objects without a call inside typeid.
    const ItemVO& recordRef = *record;
    const ItemVO& copyRef = *copy;
    EXPECT_EQ(typeid(copyRef) == typeid(recordRef), c.sameClass) << c.code;
    if (!c.sameClass) {
      EXPECT_EQ(typeid(copyRef), typeid(ItemVO)) << c.code;
    }
    copy->setCnt(3);
    EXPECT_EQ(record->cnt(), 7);
  }
  EXPECT_EQ(std::dynamic_pointer_cast<MaterialOrderVO>(items.findItemByCode("QXMETL0001"))->buildTime(), 60);
  // The order's copy loses its build time along with its class, but its price stays.
  EXPECT_EQ(items.findItemByCode("QXMETL0001")->clone()->price()->cnt(), 5);
  EXPECT_EQ(items.findItemByCode("QXSLOT0001")->price()->cnt(), 50);
  // The slot's price comes from a bare number, 50, which a plain ItemVO does not take over, so the
  // copy has none.
  EXPECT_FALSE(items.findItemByCode("QXSLOT0001")->clone()->price());

  // A package copies as a plain store product.
  ItemPtr packageCopy = items.findItemByCode("Package_8")->clone();
  const ItemVO& packageCopyRef = *packageCopy;
  EXPECT_EQ(typeid(packageCopyRef), typeid(IABItemVO));
  EXPECT_EQ(std::static_pointer_cast<IABItemVO>(packageCopy)->iabCode(), "package0008");

  // Prices and rewards of a copy are its own.
  ItemPtr priced = items.findItemByCode("QXMETL0001");
  ItemPtr pricedCopy = priced->clone();
  // Changing the copy's price to 99 leaves the record's at 5. A shared price object would change
  // the cost of the item in the catalogue.
  pricedCopy->price()->setCnt(99);
  EXPECT_EQ(priced->price()->cnt(), 5);
}

TEST_F(ValueObjects, FurnitureAndExtensionsCostTheirTablePriceAtEveryLevel) {
  test::loadItemTable({{"Extension", {{{"code", "QXEXTEND0001"}, {"name", "확장 8"}, {"levelLimit", 3}, {"priceCode", "MN00001"}, {"priceCnt", 5000}}}}});
  test::loadSmallLevelTable();
  ItemDataManager& items = ItemDataManager::getInstance();
  items.loadDecoItemFromJson({{{"code", "QXDECO0060"}, {"rotate1", "QXDECO0060"}, {"type", "table"}, {"isOpen", 1},
                               {"levelLimit", 3}, {"priceCode", "MN00001"}, {"priceCnt", 1500}}});
  ItemPtr table = items.findItemByCode("QXDECO0060");
  ItemPtr extension = items.findItemByCode("QXEXTEND0001");
  for (int exp : {0, 71, 72, 500}) {  // levels 1, 2, 3 (the item's level) and 5
    // The stock of IT00002 is the experience from which the level follows, so the loop goes below,
    // to and beyond the level limit of 3. The price must not depend on which side the player is.
    test::setStock("IT00002", exp);
    EXPECT_EQ(table->price()->cnt(), 1500) << "exp " << exp;
    EXPECT_EQ(table->clone()->price()->cnt(), 1500) << "exp " << exp;
    EXPECT_EQ(extension->price()->cnt(), 5000) << "exp " << exp;
  }
}

TEST_F(ValueObjects, FurnitureRecord) {
  test::loadItemTable();
  // Sizes may be text or numbers in the same row, and an empty rotation is left out, so the list
  // of codes has two entries and not three.
  GameObjectVO wall({{"code", "QXDECO0799"}, {"rotate1", "QXDECO0799"}, {"rotate2", "QXDECO0800"}, {"rotate3", ""},
                     {"type", "wall"}, {"sizeX", "1"}, {"sizeY", 2}, {"decoPts", "0"}, {"itemset", "2"}});
  EXPECT_EQ(wall.code(), "QXDECO0799");
  EXPECT_EQ(wall.codes(), (std::vector<std::string>{"QXDECO0799", "QXDECO0800"}));
  EXPECT_EQ(wall.size(), IntegerPair(1, 2));
  EXPECT_EQ(wall.itemSet(), 2);
  // Without a second rotation only the first code remains; the empty text must not count as a
  // code.
  GameObjectVO single(json{{"rotate1", "QXDECO0001"}, {"rotate2", ""}});
  EXPECT_EQ(single.codes().size(), 1u);
}

TEST_F(ValueObjects, OwningCountSubtractsPiecesOnTheirLayer) {
  test::loadItemTable();
  std::string askedLayer;
  // The hook reports 2 pieces as placed whatever the code, so the counts below are 14 - 2 = 12 and
  // 3 - 2 = 1. It refers to a local variable and must not be called after this test has returned.
  BakeryMapHooks::getInstance().placedCount = [&](const std::string&, const std::string& layer) {
    askedLayer = layer;
    return 2;
  };
  GameObjectVO wall({{"rotate1", "QXDECO0002"}, {"type", "wall"}});
  wall.setCnt(14);
  EXPECT_EQ(wall.owningCnt(), 12);
  // Walls are counted on the "under" layer and tables on "over"; asking for the wrong one would
  // miss the pieces that are placed.
  EXPECT_EQ(askedLayer, "under");
  GameObjectVO table({{"rotate1", "QXDECO0010"}, {"type", "table"}});
  table.setCnt(3);
  EXPECT_EQ(table.owningCnt(), 1);
  EXPECT_EQ(askedLayer, "over");
}

TEST_F(ValueObjects, PackagesSlotsAndRewards) {
  test::loadItemTable();
  PackageVO package({{"code", "Package_8"}, {"lv", {3, 10}}, {"key", {"extend", "level_up"}}});
  // Both ends of the level range belong to the offer: 3 and 10 pass, 2 and 11 do not.
  for (auto [level, offered] : {std::pair{2, false}, {3, true}, {10, true}, {11, false}}) {
    EXPECT_EQ(package.isCondOK(level), offered) << level;
  }
  EXPECT_TRUE(package.isKeyExist("level_up"));
  EXPECT_FALSE(package.isKeyExist("charshop"));
  // Without "lv" the range is not open: level 0 passes and level 1 is already refused.
  PackageVO withoutLevels(json{{"code", "Package_9"}});
  EXPECT_TRUE(withoutLevels.isCondOK(0));
  EXPECT_FALSE(withoutLevels.isCondOK(1));

  // A number without a category gives an empty text, and the number may itself be written as text,
  // as "10" for the freezer.
  EXPECT_EQ(SlotExtensionVO(json{{"subCategory", 8}}).category(), "");
  EXPECT_EQ(SlotExtensionVO(json{{"subCategory", "10"}}).category(), "freezer");

  // The reward with the unknown code is left out and the other one is kept, so the list may be
  // shorter than the row says.
  IABItemVO product({{"code", "IABIT0002"}, {"reward", {{{"code", "MN00002"}, {"cnt", 50}}, {{"code", "QXNONE0001"}, {"cnt", 5}}}}});
  ASSERT_EQ(product.reward().size(), 1u);
  EXPECT_EQ(product.reward()[0]->cnt(), 50);
}

}  // namespace
}  // namespace velku
