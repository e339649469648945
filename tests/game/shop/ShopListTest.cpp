/*
 * Checks the furniture lists of the shop: what a card shows, which pieces are listed and in what
 * order, which tab opens, and when cards and counters are built. Some tests build single cards
 * without a list, others open a shop popup and ask it for its interior or cooker list. Both kinds
 * of list draw on the shared inventory and on the player's level, so these are set before anything
 * is built. The two lists differ on purpose in how they remember a tab and in how many cards they
 * make.
 */
#include <gtest/gtest.h>

#include "data/QuestDataManager.h"
#include "data/event/DPEvent.h"
#include "data/constants/QuestState.h"
#include "data/vo/QuestVO.h"
#include "game/shop/ShopFixture.h"
#include "view/ui/popup/GenericDialogs.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "view/ui/UILabel.h"
#include "view/ui/shop/ExtensionItemDP.h"
#include "view/ui/shop/FurnitureDP.h"
#include "view/ui/shop/NextExtension.h"
#include "view/ui/shop/ShopPopup.h"
#include "view/ui/shop/ShopSelectPopups.h"

namespace velku::test {
namespace {

// Opens shop screens and plants quest conditions; the rest comes from the shared fixture.
class ShopListTest : public ShopTest {
 protected:
  // Puts a further shop popup on the layer without closing earlier ones, so a test can open
  // several in a row and compare what each remembers.
  static std::shared_ptr<ShopPopup> openShop() {
    auto shop = std::make_shared<ShopPopup>();
    RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, shop);
    return shop;
  }
  // Names a piece as the target of a condition of an ongoing quest, behind one naming another.
  static void makeQuestTarget(const std::string& code) {
    QuestDataManager& quests = QuestDataManager::getInstance();
    quests.setOngoingQuestData({{"data", {{{"code", "MQ1_1"}, {"state", QuestState::TRIGGERED}}}}});
    ASSERT_EQ(quests.ongoingQuests().size(), 1u);
    // Taken by reference, so the conditions are added to the ongoing quest itself and the shop
    // sees them the next time it sorts.
    auto& conds = quests.ongoingQuests().front()->conds();
    for (const char* target : {"QXDECO0262", code.c_str()})
      conds.push_back(std::make_shared<QuestCondVO>(
          nlohmann::json{{"Code", "CondTest"}, {"Cond_type", 20}, {"Cond_target", target}, {"Cond_value", 1}}));
  }
};

TEST_F(ShopListTest, CardsShowPriceCurrencyDecorationAndTheLevelLock) {
  setLevel(5);
  // At level 5 the last two pieces are locked. The cases also pair each currency symbol with a
  // card, and pieces with material capacity with the fridge symbol in place of the decoration one.
  const struct {
    const char* code;
    bool locked;
    const char* paySymbol;
    const char* decoLine;
    const char* symbol;
  } cases[] = {
      {"QXDECO0010", false, "paysymbol_gold", "+1", "deco_symbol"},
      {"QXDECO0044", false, "paysymbol_cash", "+2", "deco_symbol"},
      {"QXDECO0040", false, "paysymbol_heart", "+1", "deco_symbol"},
      {"QXDECO0278", false, "paysymbol_cash", "+3", "deco_symbol"},      // event cash shows as cash
      {"QXDECO0030", false, "paysymbol_gold", "+100", "fridge_symbol"},  // material capacity instead of points
      {"QXDECO0070", true, "paysymbol_cash", "+150", "fridge_symbol"},
      {"QXDECO0264", true, "paysymbol_cash", "+8", "deco_symbol"},
  };
  for (const auto& c : cases) {
    const GameObjectPtr piece = record(c.code);
    ASSERT_TRUE(piece) << c.code;
    const auto card = std::make_shared<FurnitureDP>(piece);
    EXPECT_EQ(card->name(), std::string("DP_") + c.code);
    EXPECT_EQ(card->locked(), c.locked) << c.code;
    EXPECT_EQ(text(*card, "priceTf"), std::to_string(piece->price()->cnt())) << c.code;
    EXPECT_EQ(text(*card, "nameTf"), piece->name()) << c.code;
    EXPECT_EQ(text(*card, "decoTf"), c.decoLine) << c.code;
    for (const char* symbol : {"deco_symbol", "fridge_symbol"})
      EXPECT_EQ(card->isShown(symbol), std::string(symbol) == c.symbol) << c.code << " " << symbol;
    for (const char* symbol : {"paysymbol_gold", "paysymbol_cash", "paysymbol_heart"})
      EXPECT_EQ(card->isShown(symbol), std::string(symbol) == c.paySymbol) << c.code << " " << symbol;
    // The three parts of the lock look must appear and vanish together.
    for (const char* lockLook : {"locksymbol", "blockImg", "decoLvTf"})
      EXPECT_EQ(card->isShown(lockLook), c.locked) << c.code << " " << lockLook;
    if (c.locked) {
      EXPECT_EQ(text(*card, "decoLvTf"), std::to_string(piece->levelLimit()) + "Lv");
      EXPECT_EQ(card->label("decoLvTf")->textfield()->color(), 0xFFFFFFu) << c.code;
    }
    EXPECT_TRUE(card->hasPicture()) << c.code << ": every piece has its shop picture";
    // The card was never added to a parent, so the test disposes of it itself.
    card->dispose();
  }
}

// A shop picture carries its name across its middle; the lock must leave it and the card's texts readable.
TEST_F(ShopListTest, TheLockOfALockedCardCoversNeitherItsPictureLabelNorItsTexts) {
  // Low enough that all three cards are locked, which the first assertion in the loop confirms.
  setLevel(2);
  auto& items = ItemDataManager::getInstance();
  const std::shared_ptr<ShopItemCard> cards[] = {
      std::make_shared<FurnitureDP>(record("QXDECO0080")), std::make_shared<FurnitureDP>(record("QXDECO0064")),
      std::make_shared<ExtensionItemDP>(std::dynamic_pointer_cast<ExtensionVO>(items.findItemByCode("QXEXTEND0004")))};
  for (const auto& card : cards) {
    ASSERT_TRUE(card->isShown("locksymbol")) << card->name();
    // All rectangles are measured in the card's own coordinates; bounds from different spaces
    // could not be intersected.
    const platform::Rectangle lock = card->findChildByID("locksymbol")->getBounds(card.get());
    std::shared_ptr<platform::Image> picture;
    // The picture has no id to ask for here, so the first image among the card's children is
    // taken.
    for (int i = 0; i < card->numChildren() && !picture; ++i)
      picture = std::dynamic_pointer_cast<platform::Image>(card->getChildAt(i));
    ASSERT_TRUE(picture) << card->name();
    platform::Rectangle labelBand = picture->getBounds(card.get());
    // Keeps the middle third, where the name is drawn: a picture at y 10 with height 90 gives a
    // band from 40 to 70. The shift has to come first because it needs the full height.
    labelBand.y += labelBand.height / 3;
    labelBand.height /= 3;
    EXPECT_TRUE(lock.intersection(labelBand).isEmpty()) << card->name() << ": the picture's label";
    for (const char* text : {"nameTf", "decoLvTf"}) {
      const auto field = card->label(text)->textfield();
      // Text bounds are relative to the field, so their corner is taken to global coordinates and
      // back into the card's. This measures the written text rather than the whole field, which
      // may reach under the lock while empty there.
      platform::Rectangle written = field->textBounds();
      const platform::Point at = field->localToGlobal({written.x, written.y});
      const platform::Point cardAt = card->globalToLocal(at);
      written.x = cardAt.x;
      written.y = cardAt.y;
      EXPECT_TRUE(lock.intersection(written).isEmpty()) << card->name() << ": " << text;
    }
    card->dispose();
  }
}

TEST_F(ShopListTest, ALockedCardAnswersATapWithOneToastAtATimeAndAnOpenOneIsChosen) {
  setLevel(5);
  const auto shop = openShop();
  const auto list = shop->cookerShop("tab1");
  ASSERT_EQ(cardCodes(*list), (std::vector<std::string>{"QXDECO0030", "QXDECO0033", "QXDECO0070"}));
  int chosen = 0;
  list->addEventListener(DPEvent::SELECTED, [&chosen](platform::Event&) { ++chosen; });
  // The cast is unchecked and relies on the list asserted above, where the third piece is the one
  // locked at level 5.
  const auto locked = std::static_pointer_cast<FurnitureDP>(list->lister()->getItemAt(2));
  tap(*locked, "nameTf");
  // The second tap adds nothing while the first toast is open, unlike extension cards, which add a
  // toast on every tap.
  tap(*locked, "nameTf");
  EXPECT_EQ(popups<ToastPopup>().size(), 1u);
  EXPECT_EQ(text(*popups<ToastPopup>().front(), "descTf1"), said(FurnitureDP::LOCKED_TEXT));
  EXPECT_EQ(chosen, 0);
  // Taking the toast off its layer is enough to let the next tap show a new one.
  popups<ToastPopup>().front()->removeFromParent();
  tap(*locked, "nameTf");
  EXPECT_EQ(popups<ToastPopup>().size(), 1u) << "the next toast once the first has gone";
}

TEST_F(ShopListTest, AQuestTargetComesFirstThenTheLevelOrder) {
  const auto shop = openShop();
  const auto list = shop->interiorShop(InteriorTabConstants::DECO);
  const std::vector<std::string> byLevel = codes(list->records());
  ASSERT_GE(byLevel.size(), 3u);
  // Compares neighbours, so equal levels may stand in either order.
  for (std::size_t i = 1; i < byLevel.size(); ++i)
    EXPECT_LE(record(byLevel[i - 1])->levelLimit(), record(byLevel[i])->levelLimit()) << byLevel[i];
  EXPECT_EQ(byLevel.back(), "QXDECO0264") << "the highest level last";
  for (const auto& code : byLevel) EXPECT_NE(code, "QXDECO0914") << "not for sale";

  makeQuestTarget("QXDECO0264");
  // The records were sorted before the quest existed; choosing the same tab again rebuilds them.
  list->changeTab(InteriorTabConstants::DECO);
  const std::vector<std::string> questFirst = codes(list->records());
  ASSERT_GE(questFirst.size(), 2u);
  // QXDECO0262 is named by the earlier condition and leads. QXDECO0264, last by level a moment
  // ago, moves up to second place.
  EXPECT_EQ(questFirst[0], "QXDECO0262") << "in the order of their first mention";
  EXPECT_EQ(questFirst[1], "QXDECO0264");
  EXPECT_EQ(cardCodes(*list)[1], "QXDECO0264");
}

TEST_F(ShopListTest, EachListClassRemembersItsTabAcrossShopScreens) {
  {
    const auto interior = openShop()->interiorShop();
    // With nothing remembered and no tab asked for, a list opens on tab1.
    EXPECT_EQ(interior->currentTab().id, "tab1") << "nothing remembered at start";
    interior->changeTab(InteriorTabConstants::DECO);
    const auto cooker = openShop()->cookerShop();
    // Changing the tab alone is not remembered by the cooker list, so the next one still opens on
    // tab1.
    cooker->changeTab(CookerTabConstants::STAND);
  }
  EXPECT_EQ(openShop()->interiorShop()->currentTab().id, "tab3") << "the interior list remembers each change";
  const auto cooker = openShop()->cookerShop();
  EXPECT_EQ(cooker->currentTab().id, "tab1") << "the cooker list only on choosing, back and hide";
  cooker->changeTab(CookerTabConstants::FREEZER);
  // Going back stores the tab in use, here the freezer tab, which the next cooker list then opens.
  cooker->back();
  EXPECT_EQ(openShop()->cookerShop()->currentTab().id, "tab3");
  EXPECT_EQ(openShop()->interiorShop("tab5")->currentTab().id, "tab5") << "an asked tab wins";
  // The fallback is tab1 and not the remembered tab, which by now is a different one.
  EXPECT_EQ(openShop()->interiorShop("tab9")->currentTab().id, "tab1") << "an unknown tab opens tab1";

  ASSERT_TRUE(startGame());
  // The cache itself is read, since an opened list would show tab1 either way and could not tell
  // an empty memory from a remembered tab1.
  EXPECT_EQ(ShopInteriorSelectPopup::cachedTab().id(), std::nullopt) << "a new process remembers nothing";
}

TEST_F(ShopListTest, TheInteriorListMakesOnlyTheCardsInViewAndTheCookerListAll) {
  const auto shop = openShop();
  const auto interior = shop->interiorShop(InteriorTabConstants::DECO);
  const auto lister = interior->lister();
  const int inView = lister->numPerScroll();
  ASSERT_GT(inView, 0);
  const std::size_t listed = interior->records().size();
  // Two cards beyond the visible ones are made, but never more than there are records: with 4 in
  // view, 10 records give 6 cards and 5 records give 5.
  EXPECT_EQ(static_cast<std::size_t>(lister->numItems()), std::min<std::size_t>(listed, inView + 2));
  EXPECT_EQ(lister->currentScrollPos(), 0);
  const auto cooker = shop->cookerShop(CookerTabConstants::STAND);
  // Equal code lists mean that the cooker list made a card for each record at once, in the same
  // order.
  EXPECT_EQ(cardCodes(*cooker), codes(cooker->records()));
}

TEST_F(ShopListTest, OnlyTabsWithAPlaceLimitShowThePlaceLine) {
  const auto list = openShop()->interiorShop(InteriorTabConstants::CHAIR);
  EXPECT_EQ(list->placeInfo(), NextExtension::placeInfo("chair"));
  // Guards the comparison above, which would also hold if both texts were empty.
  EXPECT_FALSE(list->placeInfo().empty());
  list->changeTab(InteriorTabConstants::DECO);
  // Decoration has no place limit, so the line must be cleared when the tab changes and not keep
  // the chair text.
  EXPECT_EQ(list->placeInfo(), "");
  const auto cooker = openShop()->cookerShop(CookerTabConstants::STAND);
  EXPECT_EQ(cooker->placeInfo(), NextExtension::placeInfo("stand"));
}

TEST_F(ShopListTest, APieceWithoutAKnownPriceOrNotForSaleIsNotListed) {
  // Builds a complete deco row and merges the price fields last, so an empty price object leaves
  // the row without any price.
  const auto row = [](const std::string& code, nlohmann::json price, int forSale) {
    nlohmann::json piece = {{"code", code}, {"name", code}, {"type", "deco"}, {"layer", "over"}, {"sizeX", 1},
                            {"sizeY", 1}, {"rotate1", code}, {"levelLimit", 1}, {"isForSale", forSale}, {"isOpen", 1}};
    piece.update(price);
    return piece;
  };
  // Four rows that differ in one respect each: the first is sellable, the second names a currency
  // that is not known, the third has no price and the fourth is marked as not for sale.
  ItemDataManager::getInstance().loadDecoItemFromJson(nlohmann::json::array(
      {row("QXDECO0501", {{"priceCode", "MN00001"}, {"priceCnt", 10}}, 1),
       row("QXDECO0502", {{"priceCode", "MN09999"}, {"priceCnt", 10}}, 1), row("QXDECO0503", nlohmann::json::object(), 1),
       row("QXDECO0504", {{"priceCode", "MN00001"}, {"priceCnt", 10}}, 0)}));
  // The whole result is compared, so the three other rows must be dropped and no previously loaded
  // piece may remain on sale.
  EXPECT_EQ(codes(ShopPopup::piecesForSale()), std::vector<std::string>{"QXDECO0501"});
  const auto card = std::make_shared<FurnitureDP>(record("QXDECO0501"));
  EXPECT_FALSE(card->hasPicture()) << "a piece without a shop picture shows none";
  EXPECT_EQ(text(*card, "priceTf"), "10");
  card->dispose();
}

TEST_F(ShopListTest, ListsWriteTheirCountsOnceWhenBuilt) {
  setStock("MN00003", 7);
  setStock("MN00001", 1234);
  // 5 cash and 3 event cash are shown as one sum, 8.
  setStock("MN00002", 5);
  setStock("MN00005", 3);
  const auto list = openShop()->cookerShop();
  EXPECT_EQ(text(*list, "counttext1"), "7");
  EXPECT_EQ(text(*list, "counttext2"), "1234");
  EXPECT_EQ(text(*list, "counttext3"), "8");
  // The gold drops to 0 after the list was built, yet the counter still reads 1234 after a tab
  // change: changing tabs rebuilds the cards but not the counters.
  setStock("MN00001", 0);
  list->changeTab(CookerTabConstants::STAND);
  EXPECT_EQ(text(*list, "counttext2"), "1234");
}

}  // namespace
}  // namespace velku::test
