/*
 * Checks what happens to pieces kept off the map and to pieces sent as presents. The first fixture
 * calls the stash placement directly and compares three things: the piece in hand, the pieces on
 * the map and the unplaced count; it then sends a present through the confirmation popup. The
 * second fixture looks at the lists behind those actions: which cards they show, in what order and
 * on which tab. Stock and money are set before a list is built or its tab changed, because the
 * cards are read after that.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "batch/BatchProcessManager.h"
#include "batch/error/HandleErrorTask.h"
#include "batch/item/ItemLedgerSteps.h"
#include "data/GameStateManager.h"
#include "data/constants/BatchParameterType.h"
#include "game/shop/ShopFixture.h"
#include "view/gameobj/deco/DecoObjectHandlingOverlay.h"
#include "view/gameobj/deco/DecoRing.h"
#include "view/ui/hud/HudHooks.h"
#include "view/ui/shop/FurnitureDP.h"
#include "view/ui/shop/PresentCountSelectPopup.h"
#include "view/ui/shop/PresentPopup.h"
#include "view/ui/shop/PresentSelectPopups.h"
#include "view/ui/shop/StashItemDP.h"
#include "view/ui/shop/StashPopup.h"
#include "view/ui/shop/StashSelectPopups.h"
#include "view/ui/shop/StashPlacement.h"

namespace velku {
namespace {

using test::ShopTest;

const std::string COUNTER = "QXDECO0004";
const std::string CHAIR = "QXDECO0012";

class StashAndPresentTest : public ShopTest {
 protected:
  static GameObjectPtr record(const std::string& code) {
    return std::dynamic_pointer_cast<GameObjectVO>(ItemDataManager::getInstance().findItemByCode(code));
  }
  // Returns the first counter on the map or null, so the swap test can use it to see that the old
  // one has gone.
  static FurniturePtr counterOnMap() {
    const auto counters = over().findSubObjectsByType(GameObjectType::CASHER);
    return counters.empty() ? nullptr : std::static_pointer_cast<Furniture>(counters.front());
  }
};

// A stored chair comes out at its starting tile in decorating and placing mode, every popup
// closed, decorate mode started and the camera where it was.
TEST_F(StashAndPresentTest, AStoredPieceIsHeldAtItsStartingTileWithoutMovingTheCamera) {
  // One chair more than the player had leaves exactly one off the map, which is the piece that can
  // be handed out.
  setStock(CHAIR, stock(CHAIR) + 1);
  ASSERT_EQ(record(CHAIR)->owningCnt(), 1);
  // Any open popup will do here; it is there to show that choosing a piece empties the whole
  // layer.
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, std::make_shared<ToastPopup>("a list"));
  // Held by value, so it keeps the camera position from before the choice.
  const Camera before = world().cam();

  StashPlacement::choose(record(CHAIR));
  const FurniturePtr held = DecoObjectHandlingOverlay::held();
  ASSERT_TRUE(held);
  EXPECT_EQ(held->vo()->code(), CHAIR);
  EXPECT_EQ(held->position(), held->initPosition());
  EXPECT_EQ(popupCount(), 0);
  const DecoObjectHandlingOverlay& ring = DecoObjectHandlingOverlay::getInstance();
  EXPECT_FALSE(ring.shoppingMode());
  EXPECT_FALSE(ring.movingMode()) << "placing: cancelling takes it off the map again";
  EXPECT_TRUE(ring.ring()->isButtonVisible(DecoRing::STASH));
  EXPECT_TRUE(ring.ring()->isButtonVisible(DecoRing::ROTATE)) << "furniture buttons for an upper-layer piece";
  EXPECT_EQ(GameStateManager::getInstance().state(), GameStateConstants::DECORATE_STATE);
  EXPECT_EQ(world().cam().x, before.x);
  EXPECT_EQ(world().cam().y, before.y);
  EXPECT_EQ(record(CHAIR)->owningCnt(), 1) << "a held piece still counts as unplaced";
}

TEST_F(StashAndPresentTest, ASecondCounterAsksToSwapPlacesAndTheOldOneGoesIntoTheStash) {
  setStock(COUNTER, stock(COUNTER) + 1);
  const FurniturePtr old = counterOnMap();
  ASSERT_TRUE(old);
  // Copied before the swap, since the old counter is off the map by the time the tile is compared.
  const IntegerPair tile = old->position();

  StashPlacement::choose(record(COUNTER));
  auto question = topPopup<ChoiceToastPopup>();
  ASSERT_TRUE(question);
  EXPECT_EQ(label(*question, "descTf1"), text(StashPlacement::SWAP_COUNTER_QUESTION));
  // After no, both the hand and the map must be unchanged, which also lets the same question be
  // asked again below.
  answer(*question, false);
  EXPECT_EQ(DecoObjectHandlingOverlay::held(), nullptr) << "no leaves everything as it was";
  EXPECT_EQ(counterOnMap(), old);

  StashPlacement::choose(record(COUNTER));
  answer(*topPopup<ChoiceToastPopup>(), true);
  const FurniturePtr held = DecoObjectHandlingOverlay::held();
  ASSERT_TRUE(held);
  // Both pieces share a code, so only comparing the objects shows that the new counter is held and
  // not the old one.
  EXPECT_NE(held, old);
  EXPECT_EQ(held->position(), tile) << "on the old counter's tile";
  EXPECT_EQ(counterOnMap(), nullptr) << "the old counter left the map";
  // Two counters are owned. With one standing, one was unplaced; with the old one off the map and
  // the new one still in hand, both are.
  EXPECT_EQ(record(COUNTER)->owningCnt(), 2) << "both are unplaced until the new one is confirmed";
}

// A chair picked up in decorate mode still shows in the stash; choosing it there puts the one in
// hand back where it stood and hands out none the player does not own.
TEST_F(StashAndPresentTest, ChoosingThePieceInHandFromTheStashMakesNoCopy) {
  const auto placed = over().findFurnitureByCode(CHAIR);
  ASSERT_FALSE(placed.empty());
  // Nothing is spare at the start, so any second chair appearing later would be one the player
  // does not own.
  ASSERT_EQ(record(CHAIR)->owningCnt(), 0) << "every owned chair stands on the map";
  const FurniturePtr chair = placed.front();
  const IntegerPair cell = chair->position();
  // Lifting the chair raises the unplaced count from 0 to 1, and that is why the stash offers it
  // although no spare exists.
  ASSERT_TRUE(DecoObjectHandlingOverlay::getInstance().take(chair, DecoObjectHandlingOverlay::Source::PICK_UP));
  ASSERT_EQ(record(CHAIR)->owningCnt(), 1) << "the chair in hand counts as unplaced";

  StashPlacement::choose(record(CHAIR));
  const FurniturePtr held = DecoObjectHandlingOverlay::held();
  // Counts the hand separately, so the total holds whether the chair ends up back on the map or
  // still held.
  const int inHand = held && held->vo()->code() == CHAIR ? 1 : 0;
  // With one chair owned, the right outcome is 1 on the map plus 0 in hand; a copy handed out
  // would make it 1 plus 1.
  EXPECT_EQ(static_cast<int>(over().findFurnitureByCode(CHAIR).size()) + inHand, stock(CHAIR)) << "no chair more than owned";
  EXPECT_EQ(chair->position(), cell);
  EXPECT_EQ(record(CHAIR)->owningCnt(), 0);
  EXPECT_EQ(popupCount(), 0) << "the stash closes";
}

// The present is charged in cash for its price amount whatever the price names. With no present
// service the send does not go through: nothing is taken and no toast says it was sent; a send
// that cannot take real cash reports the not-enough-cash dialog.
TEST_F(StashAndPresentTest, APresentCostsItsPriceInCashAndOnlyASentPresentIsAnnounced) {
  // Works on a clone, so the new price does not reach the record that other code looks up.
  auto priced = std::static_pointer_cast<GameObjectVO>(record(CHAIR)->clone());
  priced->setPrice(ItemVO::makeAmount("MN00005", 30));
  // The price names 30 of MN00005, yet the cost comes out as 30 of MN00002: the amount is kept and
  // the currency replaced.
  const ItemPtr cost = PresentCountSelectPopup::costOf(*priced);
  EXPECT_EQ(cost->code(), "MN00002");
  EXPECT_EQ(cost->cnt(), 30);

  // The first amount is real cash and the second event cash, so the player has 0 of the one that
  // counts and 100 of the other.
  setMoney(0, 100);
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, std::make_shared<PresentCountSelectPopup>(priced));
  settle();
  auto confirm = topPopup<PresentCountSelectPopup>();
  ASSERT_TRUE(confirm);
  const auto panel = confirm->findChildByID(PresentCountSelectPopup::PANEL);
  ASSERT_TRUE(panel);
  EXPECT_EQ(label(*panel, "senditemnum"), "1");
  EXPECT_EQ(label(*panel, "senditemcash"), "30");
  EXPECT_EQ(label(*panel, "senditemtext"), priced->name());
  tap(*panel, "yesBtn");
  EXPECT_EQ(popupCount(), 0) << "the confirmation closes at once, and nothing announces a present";
  EXPECT_EQ(stock("MN00005"), 100);

  BatchParamPtr sent;
  // Stands in for the present service: it keeps the parameters for inspection and runs a real
  // charge, so the popup gets its done callback from an actual batch.
  HudHooks::getInstance().startBatch = [&sent](const std::string& name, BatchParamPtr param, HudHooks::Done done) {
    ASSERT_EQ(name, PresentCountSelectPopup::BATCH);
    sent = param;
    auto batch = std::make_shared<BatchProcessManager>();
    // With true passed, the charge looks at real cash only: 30 is due and 0 is there, so it fails
    // and the 100 event cash stays untouched.
    batch->addBatchProcess(std::make_shared<LoseItemTask>(true));
    batch->addBatchProcess(std::make_shared<HandleErrorTask>());
    batch->startBatch(param, [done](BatchParamPtr) { done(); });
  };
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, std::make_shared<PresentCountSelectPopup>(priced));
  settle();
  tap(*topPopup<PresentCountSelectPopup>()->findChildByID(PresentCountSelectPopup::PANEL), "yesBtn");
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->get<ItemVO>(BatchParameterType::FURNITURE)->cnt(), 1);
  // Lets half a second of game time pass, so a late toast would have had time to appear before its
  // absence is checked.
  runFor(0.5);
  EXPECT_EQ(popupsOfKind<NotEnoughCashPopup>(), 1) << "event cash never pays a present";
  EXPECT_EQ(stock("MN00005"), 100);
  EXPECT_EQ(ToastPopup::instance(), nullptr);

  setMoney(40, 0);
  // The dialog from the failed send is still open and would otherwise lie beneath the next
  // confirmation.
  RootUI::getInstance().removeObjectsAtLayer(UILayerConstants::POPUP_LAYER);
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, std::make_shared<PresentCountSelectPopup>(priced));
  settle();
  tap(*topPopup<PresentCountSelectPopup>()->findChildByID(PresentCountSelectPopup::PANEL), "yesBtn");
  // The same hook now succeeds: 40 real cash less 30 leaves 10, and this time the sent toast
  // follows.
  EXPECT_EQ(stock("MN00002"), 10);
  EXPECT_EQ(toastText(), text(PresentCountSelectPopup::SENT_TEXT));
}

}  // namespace
}  // namespace velku

namespace velku {
namespace {

using test::ShopTest;

// Reads the lists through their cards, so the tests see what a player would see and not just the
// records behind it.
class FurnitureListsTest : public ShopTest {
 protected:
  static GameObjectPtr record(const std::string& code) {
    return std::dynamic_pointer_cast<GameObjectVO>(ItemDataManager::getInstance().findItemByCode(code));
  }
  // A chair of the catalogue's shape under another code, priced and in an item set.
  static GameObjectPtr chair(const std::string& code, const std::string& currency, int itemSet) {
    // A copy of the chair's raw data is edited, so the catalogue entry stays as it is. The new
    // piece is not added to the catalogue; a test passes it to the list itself.
    nlohmann::json raw = record("QXDECO0012")->rawData();
    raw["code"] = code;
    raw["rotate1"] = code;
    raw["priceCode"] = currency;
    raw["priceCnt"] = 30;
    raw["itemset"] = itemSet;
    return std::make_shared<GameObjectVO>(raw);
  }
  // Keeps the order of the cards, so comparing the result checks sorting as well as content.
  static std::vector<std::string> shown(const FurnitureListPopup& list) {
    std::vector<std::string> codes;
    for (const auto& card : cards<AbstractDP>(list)) codes.push_back(card->valueObject()->code());
    return codes;
  }
  static std::string priceOf(const FurnitureListPopup& list, const std::string& code) {
    for (const auto& card : cards<StashItemDP>(list))
      if (card->valueObject()->code() == code) return card->label("priceTf")->text();
    // A text no price label would show, so a missing card cannot be mistaken for one with an empty
    // label.
    return "<no card>";
  }
};

// Cards count the pieces not on the map: upper-layer pieces on the upper layer, wallpapers on the
// floor layer (the default bakery's fourteen walls).
TEST_F(FurnitureListsTest, TheStashShowsOnlyPiecesWithSomeLeftOffTheMap) {
  const std::string WALL = "QXDECO0002";
  const auto stash = std::make_shared<StashPopup>();
  auto interior = stash->interiorList();
  settle();
  interior->changeTab(InteriorTabConstants::CHAIR);
  EXPECT_EQ(shown(*interior), std::vector<std::string>{}) << "the one chair stands on the map";
  interior->changeTab(InteriorTabConstants::WALL);
  EXPECT_EQ(shown(*interior), std::vector<std::string>{}) << "all fourteen wallpapers are on the walls";
  // The filter works on the cards: the list still holds every owned record, and those with nothing
  // left over simply get no card.
  EXPECT_EQ(interior->items().size(), StashPopup::ownedPieces().size()) << "the records are there all the same";

  // The card shows stock minus what is placed: 2 chairs less the 1 on the map, and 15 wallpapers
  // less the 14 on the walls, both giving x 1.
  setStock(CHAIR, 2);
  setStock(WALL, 15);
  // Changing the tab builds the cards anew, which is how the new stock gets into the list.
  interior->changeTab(InteriorTabConstants::CHAIR);
  EXPECT_EQ(priceOf(*interior, CHAIR), "x 1");
  const auto card = cards<StashItemDP>(*interior).at(0);
  // The price label carries the count here, so no currency symbol may stand beside it, and an
  // owned piece shows no lock.
  for (const char* hidden : {"paysymbol_gold", "paysymbol_cash", "paysymbol_heart", "locksymbol", "blockImg"})
    EXPECT_FALSE(card->isShown(hidden)) << hidden;
  EXPECT_EQ(card->label("decoLvTf")->text(), "");
  interior->changeTab(InteriorTabConstants::WALL);
  EXPECT_EQ(priceOf(*interior, WALL), "x 1");
  EXPECT_EQ(stash->interiorList(), interior) << "one interior list at a time";
}

TEST_F(FurnitureListsTest, EachStashListRemembersItsTabUntilTheProcessEnds) {
  // This stash is a temporary that is not kept, so the tab has to be remembered outside the popup
  // itself.
  std::make_shared<StashPopup>()->cookerList()->changeTab(CookerTabConstants::STAND);
  RootUI::getInstance().removeObjectsAtLayer(UILayerConstants::POPUP_LAYER);
  const auto again = std::make_shared<StashPopup>();
  EXPECT_EQ(again->cookerList()->currentTab().id, CookerTabConstants::STAND);
  EXPECT_EQ(again->interiorList()->currentTab().id, InteriorTabConstants::TABLE) << "the interior list keeps its own";
  RootUI::getInstance().removeObjectsAtLayer(UILayerConstants::POPUP_LAYER);
  // Starting the game again stands for a new process: the cooker list goes from the remembered
  // stand tab back to the oven tab.
  ASSERT_TRUE(startGame());
  EXPECT_EQ(std::make_shared<StashPopup>()->cookerList()->currentTab().id, CookerTabConstants::OVEN);
}

// Gold and heart prices are never listed; the lists always open on their first tab, order by
// item set, and a card's choice closes everything for the confirmation.
TEST_F(FurnitureListsTest, TheGiftListsOfferCashPiecesByItemSetAndAskBeforeSending) {
  for (const GameObjectPtr& piece : PresentPopup::giftablePieces()) {
    EXPECT_TRUE(piece->isForSale()) << piece->code();
    EXPECT_TRUE(piece->price()->code() == "MN00002" || piece->price()->code() == "MN00005") << piece->code();
  }
  const auto giftable = PresentPopup::giftablePieces();
  const auto listed = [&giftable](const std::string& code) {
    return std::any_of(giftable.begin(), giftable.end(), [&code](const GameObjectPtr& piece) { return piece->code() == code; });
  };
  EXPECT_TRUE(listed("QXDECO0044")) << "the cash-priced tile";
  EXPECT_FALSE(listed("QXDECO0040")) << "a heart-priced tile";
  EXPECT_FALSE(listed("QXDECO0012")) << "a gold-priced chair";

  setMoney(5, 7);
  // The sets are given as 3, 1, 2, out of order on purpose: only sorting turns that into
  // QXGIFT0002, QXGIFT0003, QXGIFT0001.
  const std::vector<GameObjectPtr> chairs{chair("QXGIFT0001", "MN00005", 3), chair("QXGIFT0002", "MN00002", 1),
                                          chair("QXGIFT0003", "MN00005", 2)};
  // Even when asked for the cached tab, a gift list starts on the table tab.
  auto list = std::make_shared<PresentInteriorSelectPopup>(chairs, InteriorTabConstants::CACHED_TAB);
  EXPECT_EQ(list->currentTab().id, InteriorTabConstants::TABLE);
  list->changeTab(InteriorTabConstants::CHAIR);
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, list);
  settle();
  EXPECT_EQ(shown(*list), (std::vector<std::string>{"QXGIFT0002", "QXGIFT0003", "QXGIFT0001"}));
  EXPECT_EQ(label(*list, "counttext1"), "7");
  // The second counter is the sum of both currencies, 5 cash plus 7 event cash; the first shows
  // the event cash alone.
  EXPECT_EQ(label(*list, "counttext2"), "12");
  // The last card is QXGIFT0001, from the highest set and priced in event cash.
  const auto event = cards<FurnitureDP>(*list).back();
  EXPECT_TRUE(event->isShown("paysymbol_cash")) << "event cash shows the cash symbol";

  tapOn(*event);
  // One popup left means the list closed itself and only the confirmation remains.
  EXPECT_EQ(popupCount(), 1);
  ASSERT_TRUE(topPopup<PresentCountSelectPopup>());
  // The earlier list was left on the chair tab, so opening on the table tab again shows that the
  // choice was not stored.
  EXPECT_EQ(std::make_shared<PresentInteriorSelectPopup>(chairs, InteriorTabConstants::CACHED_TAB)->currentTab().id,
            InteriorTabConstants::TABLE)
      << "nothing is remembered";
}

}  // namespace
}  // namespace velku
