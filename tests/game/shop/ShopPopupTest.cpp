/*
 * Taps through the shop as a player would and checks which popups stand on the popup layer, which
 * piece ends up in hand and which batches or screens were asked for. The fixture swaps two HUD
 * hooks for recorders, so a started batch does no work and stays unfinished until a test calls its
 * stored callback. Lists are reached through an opened shop, and a card tapped there hands its
 * piece to the decorating overlay. That overlay, the user data and the pointer helper are
 * singletons, so several tests set or clear their state by hand.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "batch/error/HandleErrorTask.h"
#include "batch/item/ItemLedgerSteps.h"
#include "data/IndicationHelper.h"
#include "data/MilestoneConst.h"
#include "data/TimeManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/event/PopupEvent.h"
#include "game/shop/ShopFixture.h"
#include "platform/anim/Juggler.h"
#include "platform/display/MovieClip.h"
#include "view/gameobj/GameObjectType.h"
#include "view/gameobj/PositionUtil.h"
#include "view/gameobj/deco/DecoObjectHandlingOverlay.h"
#include "view/ui/UITabMenu.h"
#include "view/ui/freecharge/FreeShopPopup.h"
#include "view/ui/freecharge/RewardScreens.h"
#include "view/ui/hud/HudHooks.h"
#include "view/ui/popup/GenericDialogs.h"
#include "view/ui/shop/FeedBoxes.h"
#include "view/ui/shop/FurnitureDP.h"
#include "view/ui/shop/ShopPopup.h"
#include "view/ui/shop/ShopSelectPopups.h"

namespace velku::test {
namespace {

using Source = DecoObjectHandlingOverlay::Source;

// The shop main screen over the default bakery; batches and screens opened by name are recorded.
class ShopPopupTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    RewardScreens::install();
    ShopPopup::install();
    // Assigned after the install calls, so the recorders replace whatever the two hooks held by
    // then.
    HudHooks& hooks = HudHooks::getInstance();
    hooks.startBatch = [this](const std::string& name, BatchParamPtr, HudHooks::Done done) {
      batches.push_back(name);
      // The callback is stored, not called: the batch looks unfinished to the shop until a test
      // runs it.
      pending.push_back(std::move(done));
    };
    hooks.openScreen = [this](const std::string& screen, const HudHooks::Done&) { screens.push_back(screen); };
  }
  // Runs the main juggler 0.1 s past the pop-in time, so the opening animation is over before a
  // test taps anything.
  std::shared_ptr<ShopPopup> openShop() {
    auto shop = std::make_shared<ShopPopup>();
    RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, shop);
    platform::Juggler::main().advanceTime(AbstractPopup::POP_IN_TIME + 0.1);
    return shop;
  }
  // Goes through the cards now in the list's lister, skipping items of other kinds; null means
  // that no card there has the code.
  static std::shared_ptr<FurnitureDP> cardOf(const FurnitureListPopup& list, const std::string& code) {
    const auto lister = list.lister();
    for (int i = 0; i < lister->numItems(); ++i)
      if (auto card = std::dynamic_pointer_cast<FurnitureDP>(lister->getItemAt(i)); card && card->record()->code() == code) return card;
    return nullptr;
  }
  static DecoObjectHandlingOverlay& ring() { return DecoObjectHandlingOverlay::getInstance(); }

  std::vector<std::string> batches;
  // Grows in step with batches: the callback at an index belongs to the batch name at the same
  // index.
  std::vector<HudHooks::Done> pending;
  std::vector<std::string> screens;
};

TEST_F(ShopPopupTest, DuringTheTutorialOnlyTheCookerListOpens) {
  const struct {
    const char* button;
    bool opensInTutorial;
  } cases[] = {{"interiorbtn", false}, {"kitchinbtn", true}, {"extendbtn", false}, {"paybtn", false}};
  for (const bool tutorial : {true, false}) {
    UserDataManager::getInstance().user()->setIsCompletedTutorial(!tutorial);
    for (const auto& c : cases) {
      // Each case starts from an empty layer, otherwise popups of the case before would be counted
      // below.
      RootUI::getInstance().removeObjectsAtLayer(UILayerConstants::POPUP_LAYER);
      const auto shop = openShop();
      // In the tutorial the tapped control is the one the tutorial points at.
      if (tutorial) {
        tapIndicated(*shop, c.button);
      } else {
        tap(*shop, c.button);
      }
      // The shop itself is one child of the layer, so a second child means that the tap opened
      // something.
      const bool opened = popupLayer()->numChildren() > 1;
      // Outside the tutorial all four buttons must open something; inside it only kitchinbtn may.
      // So interiorbtn expects false on the first pass and true on the second.
      const bool expected = !tutorial || c.opensInTutorial;
      EXPECT_EQ(opened, expected) << c.button << (tutorial ? " in the tutorial" : "");
    }
  }
  RootUI::getInstance().removeObjectsAtLayer(UILayerConstants::POPUP_LAYER);
  // The loop ended with the tutorial completed, so it is switched back on to try the close button
  // under tutorial rules.
  UserDataManager::getInstance().user()->setIsCompletedTutorial(false);
  tapIndicated(*openShop()->cookerShop(CookerTabConstants::STAND), "cancle");
  EXPECT_EQ(popupLayer()->numChildren(), 0) << "hide closes every popup";
}

TEST_F(ShopPopupTest, TheTutorialCookerCardIsOnTheStandTab) {
  const auto list = openShop()->cookerShop(CookerTabConstants::STAND);
  const auto card = cardOf(*list, "QXDECO0008");
  ASSERT_TRUE(card);
  // The pointer finds its target by display name, so the DP_ prefix plus the code is a contract
  // with the indication used in the next test.
  EXPECT_EQ(card->name(), "DP_QXDECO0008");
  EXPECT_FALSE(card->locked());
}

// The tab's own tap moves the pointer on before that tab's cards exist; the new cards take it.
TEST_F(ShopPopupTest, ThePointerMovesFromTheStandTabToTheTutorialCard) {
  UserDataManager::getInstance().user()->setIsCompletedTutorial(false);
  auto& gate = IndicationHelper::getInstance();
  // The order matters: the tab is pointed at first, and the card's turn comes once the tab has
  // been tapped.
  gate.pushIndications({std::make_shared<HelpIndicatorVO>(HelpIndicatorVO{"tab2_off", {}}),
                        std::make_shared<HelpIndicatorVO>(HelpIndicatorVO{"DP_QXDECO0008", {}})});
  // Opening on the oven tab leaves the stand tab inactive, so its tab2_off look is there to be
  // tapped.
  const auto list = openShop()->cookerShop(CookerTabConstants::OVEN);
  const auto menu = std::dynamic_pointer_cast<UITabMenu>(list->findChildByID("tabmenu"));
  ASSERT_TRUE(menu);
  const auto& look = menu->findTabByID("tab2")->inactiveSprite();
  ASSERT_EQ(look->name(), "tab2_off");
  tapOn(*look);
  const auto card = cardOf(*list, "QXDECO0008");
  ASSERT_TRUE(card) << "the stand tab is shown";
  // The pointer is added on top of the card, so it is looked for as the last child and recognised
  // by being a movie clip.
  EXPECT_TRUE(std::dynamic_pointer_cast<platform::MovieClip>(card->getChildAt(card->numChildren() - 1)))
      << "the pointer is on the card";
  // The helper outlives this test, so pointers left in it would carry over to later ones.
  gate.clearIndications();
}

TEST_F(ShopPopupTest, ChoosingAPieceClosesThePopupsAndHoldsItInDecorateModeToBuy) {
  const FurniturePtr earlier = piece("QXDECO0251", IntegerPair(11, 11));
  // A piece from the shop is already in hand, so the choice below has to get rid of it as well as
  // take the new one.
  ASSERT_TRUE(ring().take(earlier, Source::SHOP));
  const auto shop = openShop();
  const auto list = shop->cookerShop(CookerTabConstants::STAND);
  const auto card = cardOf(*list, "QXDECO0008");
  ASSERT_TRUE(card);
  tap(*card, "nameTf");
  EXPECT_EQ(popupLayer()->numChildren(), 0);
  const FurniturePtr held = ring().handlingObject();
  ASSERT_TRUE(held);
  EXPECT_EQ(held->vo()->code(), "QXDECO0008");
  EXPECT_TRUE(ring().shoppingMode());
  EXPECT_EQ(earlier->parent(), nullptr) << "the new piece held before is dropped";
  EXPECT_TRUE(bakery().isPlacable(*held)) << "it starts where it fits";
  // The view must centre on the held piece: its cell is shifted by 15 and 16 before the
  // conversion, so a piece at (2, 3) gives the display point of tile (17, 19).
  const platform::Point centre =
      PositionUtil::getTileDisplayCoord(IntegerPair(15 + held->position().x, 16 + held->position().y));
  EXPECT_EQ(world().pivotX(), centre.x);
  EXPECT_EQ(world().pivotY(), centre.y);
  // The batch's callback is never run here, so closing the popups and taking the piece in hand do
  // not wait for it to finish.
  EXPECT_EQ(batches, std::vector<std::string>{"StartDecoModeBatch"});
  EXPECT_EQ(ShopCookerSelectPopup::cachedTab().id(), std::optional<std::string>("tab2")) << "remembered on choosing";
}

// A piece of a kind the bakery already holds starts on the nearest cell where it fits, not over
// the one standing at the starting cell.
TEST_F(ShopPopupTest, ABoughtPieceWhoseStartingCellIsTakenStartsWhereItFits) {
  for (const char* code : {"QXDECO0030", "QXDECO0006", "QXDECO0255", "QXDECO0251", "QXDECO0012"}) {
    const auto shop = openShop();
    // Calls the choice directly, without a list or card, so only the search for a starting cell is
    // under test.
    shop->choose(record(code));
    const FurniturePtr held = ring().handlingObject();
    ASSERT_TRUE(held) << code;
    EXPECT_TRUE(bakery().isInsideOfMap(*held) && bakery().isPlacable(*held)) << code << " held over another piece";
    const IntegerPair start = held->initPosition();
    // Distance is counted in steps along both axes: from (5, 5), a piece at (7, 6) is 3 away and
    // passes, while one at (8, 7) is 5 away and fails.
    EXPECT_LE(std::abs(held->position().x - start.x) + std::abs(held->position().y - start.y), 4) << code;
    // Empties the hand and takes the piece off the map, so that each code meets the same bakery;
    // the local pointer keeps the piece alive in between.
    DecoObjectHandlingOverlay::dispose();
    bakery().decoLayer()->removeSubObject(held);
  }
}

TEST_F(ShopPopupTest, ASecondCashCounterAsksToSwapWithTheOneOnTheMap) {
  setLevel(5);
  const auto standing = std::dynamic_pointer_cast<Furniture>(GameObject::shared(over().getObjectAt(10, 10)));
  ASSERT_TRUE(standing && standing->type() == GameObjectType::CASHER);
  const int stored = standing->vo()->owningCnt();
  // No has to come first: yes takes the old counter off the map, and the no pass checks that it
  // still stands there.
  for (const bool yes : {false, true}) {
    const auto list = openShop()->interiorShop(InteriorTabConstants::CASHER);
    const auto card = cardOf(*list, "QXDECO0090");
    ASSERT_TRUE(card);
    tap(*card, "nameTf");
    const auto question = popups<ChoiceToastPopup>();
    ASSERT_EQ(question.size(), 1u);
    EXPECT_EQ(text(*question.front(), "descTf1"), said(ShopPopup::CASHER_QUESTION));
    // The answer is dispatched as an event on the dialog instead of being tapped.
    question.front()->dispatchEventWith(yes ? PopupEvent::SELECTED_YES : PopupEvent::SELECTED_NO);
    if (!yes) {
      question.front()->removeFromParent();
      EXPECT_EQ(popups<ShopInteriorSelectPopup>().size(), 1u) << "no leaves the list open";
      EXPECT_EQ(over().getObjectAt(10, 10), standing.get());
      EXPECT_EQ(ring().handlingObject(), nullptr);
      RootUI::getInstance().removeObjectsAtLayer(UILayerConstants::POPUP_LAYER);
      continue;
    }
    EXPECT_EQ(over().findFurnitureByCode("QXDECO0004").size(), 0u) << "the old counter leaves the map";
    EXPECT_EQ(standing->vo()->owningCnt(), stored + 1) << "and waits in the stash";
    ASSERT_TRUE(ring().handlingObject());
    EXPECT_EQ(ring().handlingObject()->vo()->code(), "QXDECO0090");
    // The new counter takes over the cell the old one stood on, (10, 10), instead of looking for a
    // free one.
    EXPECT_EQ(ring().handlingObject()->position(), IntegerPair(10, 10));
  }
}

TEST_F(ShopPopupTest, HeartAndGoldBoxesWaitAnHourAndTheStashLinkClosesTheShop) {
  TimeManager& time = TimeManager::getInstance();
  const double now = time.currentTime();
  // Stamping both milestones with the present moment makes the wait start now, so either box must
  // answer with the cooldown toast and start nothing.
  for (const char* milestone : {MilestoneConst::HEART_FEED, MilestoneConst::GOLD_ADMOBS}) time.setMilestone(milestone, now);
  const auto list = openShop()->interiorShop();
  for (const char* box : {"heartbox", "goldbox"}) {
    tap(*list, box);
    ASSERT_EQ(popups<ToastPopup>().size(), 1u) << box;
    EXPECT_EQ(text(*popups<ToastPopup>().front(), "descTf1"), said(FeedBoxes::COOLDOWN_TEXT));
    popups<ToastPopup>().front()->removeFromParent();
  }
  EXPECT_TRUE(batches.empty());

  // Times are in milliseconds, so 3600 * 1000.0 moves both stamps back one hour and ends the wait.
  for (const char* milestone : {MilestoneConst::HEART_FEED, MilestoneConst::GOLD_ADMOBS})
    time.setMilestone(milestone, now - 3600 * 1000.0);
  tap(*list, "heartbox");
  tap(*list, "heartbox");
  EXPECT_EQ(batches, std::vector<std::string>{FeedBoxes::FEED_BATCH}) << "one feed at a time";
  // Finishing the first feed frees the box. The recorder left the milestone alone, so the next tap
  // may start a second feed at once.
  pending.front()();
  tap(*list, "heartbox");
  EXPECT_EQ(batches.size(), 2u);
  tap(*list, "goldbox");
  EXPECT_EQ(popups<ShopInteriorSelectPopup>().size(), 1u) << "nothing while a feed runs";
  // The last callback belongs to the second feed; only after it runs does the gold box respond.
  pending.back()();
  tap(*list, "goldbox");
  EXPECT_EQ(popups<ShopInteriorSelectPopup>().size(), 0u) << "the gold box goes back";
  EXPECT_EQ(popups<ShopPopup>().size(), 1u);

  tap(*popups<ShopPopup>().front(), "kitchinbtn");
  tap(*popups<ShopCookerSelectPopup>().front(), "gokeeppage");
  EXPECT_EQ(popupLayer()->numChildren(), 0);
  EXPECT_EQ(screens, std::vector<std::string>{ShopListPopup::STASH_SCREEN});
}

TEST_F(ShopPopupTest, TheNotEnoughCashDialogOpensTheFreeChargeShopOverANewShop) {
  setStock("MN00002", 0);
  // Both currencies are emptied, so the cost of 5 cannot be met from either.
  setStock("MN00005", 0);
  auto param = std::make_shared<BatchParam>();
  param->set(BatchParameterType::COST, ItemVO::makeAmount("MN00002", 5));
  auto batch = std::make_shared<BatchProcessManager>();
  // The charge runs first and fails, which gives the error task after it something to report. This
  // is a real batch, so the recording hook plays no part.
  batch->addBatchProcess(std::make_shared<LoseItemTask>());
  batch->addBatchProcess(std::make_shared<HandleErrorTask>());
  batch->startBatch(param);
  const auto dialog = popups<NotEnoughCashPopup>();
  ASSERT_EQ(dialog.size(), 1u);
  dialog.front()->dispatchEventWith(PopupEvent::SELECTED_YES);
  ASSERT_EQ(popups<ShopPopup>().size(), 1u);
  ASSERT_EQ(popups<FreeShopPopup>().size(), 1u);
  // A lower child index is drawn further back, so this puts the shop beneath the free-charge
  // popup.
  EXPECT_LT(popupLayer()->getChildIndex(popups<ShopPopup>().front().get()), popupLayer()->getChildIndex(popups<FreeShopPopup>().front().get()));
}

}  // namespace
}  // namespace velku::test
