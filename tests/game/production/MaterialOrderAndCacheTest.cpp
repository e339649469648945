/*
 * Plays the freezer's order screen and the bar with the remembered product through taps, direct
 * requests and restored machine states, then reads the machines, the stock and the display tree. A
 * card tap places an order on the freezer. A bake or an order started while another machine of its
 * kind stands idle is remembered by ProductCacheManager, and a tap on that idle machine repeats it
 * without a screen. The tests work on shared singletons, so stock, level and machines are set
 * before the taps that depend on them.
 */
#include <functional>

#include <gtest/gtest.h>

#include "data/GameStateManager.h"
#include "data/LevelTableManager.h"
#include "data/TextDataManager.h"
#include "data/asset/GameAssetManager.h"
#include "data/vo/MaterialOrderVO.h"
#include "game/production/MachineScreenFixture.h"
#include "platform/display/Image.h"
#include "view/gameobj/machine/MachineQuickLinks.h"
#include "view/gameobj/overlay/GameObjectOverlay.h"
#include "view/ui/UIScrollLister.h"
#include "view/ui/popup/GenericDialogs.h"
#include "view/ui/production/BreadSelectPopup.h"
#include "view/ui/production/MachinePopups.h"
#include "view/ui/production/MaterialOrderPopup.h"
#include "view/ui/production/ProductCache.h"

namespace velku::test {
namespace {

// Adds the card and effect libraries, a player level reached through experience, and lookups in
// the order screen's list. The bakery starts with one oven and one freezer, so a test of the
// remembered product has to call addSecondMachines() before it expects one to be kept.
class MaterialOrderAndCacheTest : public MachineScreenTest {
 protected:
  // The bar covers the lower part of the second freezer.
  static constexpr float ABOVE_THE_BAR = 0.4f;

  void SetUp() override {
    MachineScreenTest::SetUp();
    GameAssetManager::getInstance().loadSwf(SWFDomains::MATERIAL_DP, "app:/package/swf/MaterialDP.vlib");
    GameAssetManager::getInstance().loadSwf(SWFDomains::EFFECTS, "app:/package/swf/Effects.vlib");
    // The loop drains the main thread's queue itself between looks at the library. It gives up
    // after 500 waits of 10 ms, about five seconds, so a library that never arrives ends in failed
    // checks and not in a hang.
    for (int wait = 0; wait < 500 && !GameAssetManager::getInstance().getLibrary(SWFDomains::MATERIAL_DP); ++wait) {
      platform::MainThreadQueue::instance().drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  // The experience at which the level begins.
  static void setLevel(int level) {
    // Experience starts from zero and is lifted one threshold at a time, since each threshold is
    // looked up from the experience reached so far. Level 3 takes two rounds.
    setStock("IT00002", 0);
    for (int grown = 1; grown < level; ++grown)
      setStock("IT00002", LevelTableManager::getInstance().maxExpForCurrentLevel(stock("IT00002")));
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_EQ(UserDataManager::getInstance().user()->level(), level);
  }
  // getItem takes a change and not a total: going from 100 to 0 passes -100.
  static void setStock(const std::string& code, int count) { ItemDataManager::getInstance().getItem(code, count - stock(code)); }
  static std::shared_ptr<MaterialOrderVO> order(const std::string& code) {
    // The cast gives null when the code belongs to something other than a material order.
    return std::dynamic_pointer_cast<MaterialOrderVO>(ItemDataManager::getInstance().findItemByCode(code));
  }
  static BreadGroupPtr butterRecipe() {
    return std::dynamic_pointer_cast<BreadGroupVO>(ItemDataManager::getInstance().findItemByCode("QXBREAD0022"));
  }
  static std::vector<std::string> cardNames(const MaterialOrderPopup& screen) {
    const auto lister = std::dynamic_pointer_cast<UIScrollLister>(screen.findChildByID("inpanelhLister"));
    std::vector<std::string> names;
    // The names come in the lister's order, which lets a test compare the sequence as well as the
    // set. Without a lister the result is empty.
    for (int i = 0; lister && i < lister->numItems(); ++i) names.push_back(lister->getItemAt(i)->name());
    return names;
  }
  static std::shared_ptr<MaterialDP> card(const MaterialOrderPopup& screen, const std::string& code) {
    const auto lister = std::dynamic_pointer_cast<UIScrollLister>(screen.findChildByID("inpanelhLister"));
    for (int i = 0; lister && i < lister->numItems(); ++i)
      if (lister->getItemAt(i)->name() == "DP_" + code) return std::dynamic_pointer_cast<MaterialDP>(lister->getItemAt(i));
    // Null stands for both a missing lister and a missing card; tapCard() turns it into a failure
    // that names the code.
    return nullptr;
  }
  static bool shown(const AbstractUIComp& panel, const std::string& id) {
    const auto control = panel.findChildByID(id);
    // A control that does not exist counts as not shown, so a false result does not prove that the
    // id is right.
    return control && control->visible();
  }
  void tapCard(const MaterialOrderPopup& screen, const std::string& code) {
    const auto found = card(screen, code);
    ASSERT_TRUE(found) << code;
    tapOn(*found);
    runFor(0.2);
  }
  // A second oven and a second freezer beside the default ones.
  static void addSecondMachines() {
    over().addSubObject(piece("QXDECO0030", IntegerPair(8, 9)));
    over().addSubObject(piece("QXDECO0255", IntegerPair(12, 9)));
  }
  static ProductCacheManager& cache() { return ProductCacheManager::getInstance(); }
  // This and shownY() read the bar through view(), which is empty until a product has been
  // remembered for the first time. Call them after that.
  static float barY() { return cache().view()->y(); }
  // When shown, the bar stands with its lower edge on the bottom of the screen.
  static float shownY() { return static_cast<float>(GameConstants::SCREEN_HEIGHT) - cache().view()->height(); }
  static float hiddenY() { return static_cast<float>(GameConstants::SCREEN_HEIGHT * CachedProductView::BELOW_SCREEN); }
};

TEST_F(MaterialOrderAndCacheTest, ACardShowsItsOrderAndLocksAboveThePlayersLevel) {
  setLevel(3);
  struct Case {
    const char* code;
    bool locked;
    const char* time;
    const char* level;
    int pictures;
  };
  // The player is at level 3. QXMETL0003 asks for level 5, so its card is locked, gives "5Lv" and
  // leaves the time empty; the two open cards do the reverse.
  for (const Case& c : std::vector<Case>{{"QXMETL0002", false, "05분00초", "", 1},
                                         {"QXMETL0003", true, "", "5Lv", 1},
                                         {"QXMETL0011", false, "01분30초", "", 1}}) {
    const auto panel = std::make_shared<MaterialDP>(order(c.code));
    EXPECT_EQ(panel->locked(), c.locked) << c.code;
    EXPECT_EQ(panel->name(), std::string("DP_") + c.code);
    EXPECT_EQ(label(*panel, "nameTf"), order(c.code)->name());
    EXPECT_EQ(label(*panel, "timeTf"), c.time) << c.code;
    EXPECT_EQ(label(*panel, "decoLvTf"), c.level) << c.code;
    EXPECT_EQ(label(*panel, "priceTf"), std::to_string(order(c.code)->price()->cnt()));
    EXPECT_EQ(label(*panel, "doughTf"), std::to_string(order(c.code)->outcome()));
    EXPECT_EQ(label(*panel, "expTf"), std::to_string(order(c.code)->buildExp()));
    for (const char* lock : {"locksymbol", "blockImg"}) EXPECT_EQ(shown(*panel, lock), c.locked) << c.code << lock;
    EXPECT_EQ(shown(*panel, "prisetime"), !c.locked) << c.code;
    const auto picture = panel->findChildByID("dpHolder");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->numChildren(), c.pictures) << c.code << ": the order's picture";
  }
  // Cash-priced orders still show the gold icon and only the count.
  auto cashOrder = std::make_shared<MaterialOrderVO>(nlohmann::json{
      {"code", "QXMETL0001"}, {"name", "x"}, {"levelLimit", 1}, {"priceCode", "MN00002"}, {"priceCnt", 7}});
  const auto panel = std::make_shared<MaterialDP>(cashOrder);
  EXPECT_EQ(label(*panel, "priceTf"), "7");
  EXPECT_TRUE(shown(*panel, "gold"));
}

TEST_F(MaterialOrderAndCacheTest, TheIdleFreezerOpensOneScreenOfTheOrdersForSaleAndOrdersTheChoice) {
  setLevel(3);
  setStock("MN00001", 100);
  tap(*freezer());
  MaterialOrderPopup* screen = MaterialOrderPopup::instance();
  ASSERT_NE(screen, nullptr);
  const std::vector<std::string> forSale{"DP_QXMETL0001", "DP_QXMETL0002", "DP_QXMETL0003", "DP_QXMETL0004",
                                         "DP_QXMETL0005", "DP_QXMETL0006", "DP_QXMETL0009", "DP_QXMETL0011"};
  EXPECT_EQ(cardNames(*screen), forSale) << "catalogue order, none whose isForSale is 0";
  // The screen is already open, so a second request has to leave the popup layer with its one
  // child.
  freezer()->showMaterialOrderPopup();
  EXPECT_EQ(RootUI::getInstance().layer(UILayerConstants::POPUP_LAYER)->numChildren(), 1) << "no second screen";

  tapCard(*screen, "QXMETL0003");
  ASSERT_NE(ToastPopup::instance(), nullptr) << "a locked order explains";
  EXPECT_EQ(MaterialOrderPopup::instance(), screen);
  EXPECT_EQ(freezer()->state(), "stand_by");
  // The toast lies in the popup layer with the order screen. It is taken off so that the next tap
  // goes to the card.
  ToastPopup::instance()->removeFromParent();

  tapCard(*screen, "QXMETL0002");
  runFor(1.5);
  EXPECT_EQ(MaterialOrderPopup::instance(), nullptr);
  EXPECT_EQ(freezer()->state(), "delivering");
  EXPECT_EQ(freezer()->material()->code(), "QXMETL0002");
  // QXMETL0002 costs 23, paid when the order is placed: 100 falls to 77 while the delivery is
  // still running.
  EXPECT_EQ(stock("MN00001"), 100 - 23);
}

TEST_F(MaterialOrderAndCacheTest, InTheTutorialTheIndicatedCardIsChosen) {
  setStock("MN00001", 100);
  UserDataManager::getInstance().user()->setIsCompletedTutorial(false);
  IndicationHelper::getInstance().pushIndications({std::make_shared<HelpIndicatorVO>(HelpIndicatorVO{"DP_QXMETL0001", {}})});
  // Opened by a direct call, so the test's taps are just the two it compares: cancle, which is not
  // indicated, and the indicated card.
  freezer()->showMaterialOrderPopup();
  // tap() on a machine contains this wait for the pop-in; after a direct call the test has to make
  // it itself.
  runFor(AbstractPopup::POP_IN_TIME + 0.1);
  ASSERT_NE(MaterialOrderPopup::instance(), nullptr);
  tap(*MaterialOrderPopup::instance(), "cancle");
  runFor(0.2);
  ASSERT_NE(MaterialOrderPopup::instance(), nullptr) << "only the indicated card takes a tap";
  tapCard(*MaterialOrderPopup::instance(), "QXMETL0001");
  IndicationHelper::getInstance().clearIndications();
  EXPECT_EQ(MaterialOrderPopup::instance(), nullptr);
  // The screen is gone within tapCard's short pause, while the freezer gets longer to reach its
  // delivering state.
  runFor(1.5);
  EXPECT_EQ(freezer()->state(), "delivering");
}

TEST_F(MaterialOrderAndCacheTest, AnOrderThePlayerCannotPayStillClosesTheScreenAndCancleClosesToo) {
  setStock("MN00001", 0);
  tap(*freezer());
  ASSERT_NE(MaterialOrderPopup::instance(), nullptr);
  tap(*MaterialOrderPopup::instance(), "cancle");
  runFor(0.2);
  EXPECT_EQ(MaterialOrderPopup::instance(), nullptr);

  tap(*freezer());
  ASSERT_NE(MaterialOrderPopup::instance(), nullptr) << "a new screen after the close";
  // With no gold the choice starts no delivery, yet it still ends the screen. The toast is what
  // tells the player why.
  tapCard(*MaterialOrderPopup::instance(), "QXMETL0001");
  EXPECT_EQ(MaterialOrderPopup::instance(), nullptr);
  EXPECT_EQ(freezer()->state(), "stand_by");
  ASSERT_NE(ToastPopup::instance(), nullptr);
}

TEST_F(MaterialOrderAndCacheTest, ABakeIsRememberedWhileAnotherOvenStandsIdle) {
  setStock("IT00001", 100);
  oven()->requestBreadBaking(butterRecipe()->currentBread());
  runFor(1.5);
  EXPECT_EQ(cache().cachedProduct(), nullptr) << "one oven: none left idle";
  EXPECT_FALSE(cache().view());

  // Clearing the first oven matters: with it still baking, the added oven would be the last idle
  // one and the next bake would again be forgotten.
  oven()->cleanUpBread();
  addSecondMachines();
  const auto ovens = machines<Oven>(GameObjectType::OVEN);
  setStock("MN00002", 10);
  ovens[0]->requestBreadBaking(butterRecipe()->premiumBread());
  runFor(1.5);
  // The cache holds the recipe group and not the premium row that was baked. This is why the
  // repeat below is an ordinary bake.
  ASSERT_EQ(cache().cachedProduct(), butterRecipe()) << "the recipe of a premium bake too";
  ASSERT_TRUE(cache().view());
  EXPECT_EQ(cache().view()->parent(), RootUI::getInstance().layer(UILayerConstants::BASE_UI_LAYER).get());
  EXPECT_FLOAT_EQ(barY(), shownY());
  EXPECT_EQ(label(*cache().view(), "nameTf"), butterRecipe()->name());

  // The level changes after the recipe was remembered. The repeat looks up the current row at the
  // moment of the tap, so the second oven bakes grade 2.
  butterRecipe()->setLevel(2);
  tap(*ovens[1]);
  runFor(1.5);
  EXPECT_EQ(ovens[1]->state(), "baking") << "baked without the screen";
  EXPECT_NE(ovens[1]->bread()->type(), "premium");
  EXPECT_EQ(ovens[1]->bread()->grade(), 2) << "the row of the recipe's level now";
  // The repeat took the second of two ovens. With none left to repeat on, the product is dropped
  // and the bar slides away.
  EXPECT_EQ(cache().cachedProduct(), nullptr) << "no oven idle any more";
  EXPECT_FLOAT_EQ(barY(), hiddenY()) << "slid out";
}

TEST_F(MaterialOrderAndCacheTest, AMaterialOrderReplacesTheRememberedRecipe) {
  setStock("IT00001", 100);
  setStock("MN00001", 100);
  addSecondMachines();
  const auto ovens = machines<Oven>(GameObjectType::OVEN);
  const auto freezers = machines<Freezer>(GameObjectType::FREEZER);
  ovens[0]->requestBreadBaking(butterRecipe()->currentBread());
  runFor(1.5);
  ASSERT_EQ(cache().cachedProduct(), butterRecipe());
  freezers[0]->requestMaterialOrder(order("QXMETL0001"));
  runFor(1.5);
  // Ovens and freezers share one remembered product, so the order pushes the recipe out although
  // an oven is still idle.
  ASSERT_EQ(cache().cachedProduct(), order("QXMETL0001"));
  EXPECT_EQ(label(*cache().view(), "nameTf"), order("QXMETL0001")->name());
  EXPECT_TRUE(cache().view()->picture().image()) << "the order's picture";

  tap(*ovens[1]);
  EXPECT_EQ(ovens[1]->state(), "stand_by");
  ASSERT_NE(BreadSelectPopup::instance(), nullptr) << "the bread screen instead";
  BreadSelectPopup::instance()->hide();
  // The default tap at 0.8 of the height would land on the bar, which now covers that part of the
  // freezer.
  tap(*freezers[1], ABOVE_THE_BAR);
  runFor(1.5);
  EXPECT_EQ(freezers[1]->state(), "delivering") << "ordered again without the screen";
  EXPECT_EQ(MaterialOrderPopup::instance(), nullptr);
  // A repeated order is paid like the first: two orders at 5 leave 90.
  EXPECT_EQ(stock("MN00001"), 100 - 2 * 5);
  EXPECT_EQ(cache().cachedProduct(), nullptr) << "the last idle freezer";
}

TEST_F(MaterialOrderAndCacheTest, CancelAndAnyStateChangeForgetTheProduct) {
  addSecondMachines();
  cache().setCachedProduct(butterRecipe());
  runFor(1);
  // The bar's control is called cancel and the order screen's is called cancle. Ids are matched as
  // spelled, so the two must not be mixed up.
  tap(*cache().view(), "cancel");
  runFor(1);
  EXPECT_EQ(cache().cachedProduct(), nullptr);
  EXPECT_FLOAT_EQ(barY(), hiddenY());
  EXPECT_EQ(cache().view()->parent(), RootUI::getInstance().layer(UILayerConstants::BASE_UI_LAYER).get()) << "kept, out of sight";

  // Set again while sliding out: it ends shown with the new product.
  cache().setCachedProduct(butterRecipe());
  runFor(1);
  cache().setCachedProduct(nullptr);
  // The pause is shorter than the slide, so the next product arrives while the bar is on its way
  // out. The end of the old slide must not hide the bar again.
  runFor(0.3);
  cache().setCachedProduct(order("QXMETL0002"));
  runFor(1);
  EXPECT_FLOAT_EQ(barY(), shownY());
  EXPECT_EQ(label(*cache().view(), "nameTf"), order("QXMETL0002")->name());

  GameStateManager::getInstance().setState(GameStateConstants::DECORATE_STATE);
  EXPECT_EQ(cache().cachedProduct(), nullptr);
  EXPECT_EQ(cache().view()->parent(), nullptr) << "taken off with the HUD";
  // A state change takes the bar off its layer at once and leaves its y as it was, unlike cancel,
  // which keeps the bar on the layer and moves it below the screen.
  EXPECT_FLOAT_EQ(barY(), shownY()) << "not slid";
}

TEST_F(MaterialOrderAndCacheTest, QuickLinksOpenTheFirstIdleMachinesScreenElseAToast) {
  cache().setCachedProduct(order("QXMETL0001"));
  MachineQuickLinks::material();
  EXPECT_NE(MaterialOrderPopup::instance(), nullptr) << "the remembered order is not used";
  MaterialOrderPopup::instance()->back();

  // Restored records make the one freezer and the one oven busy, so neither link finds an idle
  // machine.
  freezer()->setSaveData(record("delivering", 0, {{"material", "QXMETL0001"}}));
  oven()->setSaveData(record("baking", 0, {{"bread", "QXBREAD0022"}, {"btype", "bread"}, {"cnt", 3}}));
  const TextDataManager& texts = TextDataManager::getInstance();
  for (const auto& [link, text] : std::vector<std::pair<std::function<void()>, std::string>>{
           {[] { MachineQuickLinks::material(); }, texts.getText(MachineQuickLinks::NO_IDLE_FREEZER_TEXT)},
           {[] { MachineQuickLinks::bake("tab3"); }, texts.getText(MachineQuickLinks::NO_IDLE_OVEN_TEXT)}}) {
    link();
    const auto toast = topPopup<ToastPopup>();
    ASSERT_TRUE(toast) << text;
    // Two empty texts would compare equal in the next check, so a key without a text has to fail
    // here.
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(label(*toast, "descTf1"), text);
    // Removed so that the next round cannot find this toast on top and take it for its own.
    toast->removeFromParent();
  }
}

TEST_F(MaterialOrderAndCacheTest, ProgressAndBurntPopupsShowTheirPicturesAboveTheCard) {
  freezer()->setSaveData(record("delivering", 0, {{"material", "QXMETL0001"}}));
  tap(*freezer());
  auto* delivering = MaterialOrderProcessPopup::instance();
  ASSERT_NE(delivering, nullptr);
  // Index plus one is the child drawn directly above the clear button. A picture placed lower
  // would be hidden by the card, and one placed elsewhere fails the cast or the check.
  const auto picture = std::dynamic_pointer_cast<platform::Image>(
      delivering->getChildAt(delivering->getChildIndex(delivering->findChildByID("clearBtn").get()) + 1));
  ASSERT_TRUE(picture) << "just above the card and the clear button";
  delivering->back();

  oven()->setSaveData(record("over_bake", 0, {{"bread", "QXBREAD0022"}, {"btype", "bread"}, {"cnt", 3}}));
  tap(*oven());
  const auto burnt = topPopup<BreadBurnoutPopup>();
  ASSERT_TRUE(burnt);
  const auto clip = std::dynamic_pointer_cast<GameObjectOverlay>(
      burnt->getChildAt(burnt->getChildIndex(burnt->findChildByID("clearBtn").get()) + 1));
  ASSERT_TRUE(clip);
  // An overlay without content would pass the cast, so its width shows that the clip was really
  // loaded.
  EXPECT_GT(clip->width(), 0) << "the burning-bread clip";
  burnt->back();

  oven()->setSaveData(record("baking", 0, {{"bread", "QXBREAD0022"}, {"btype", "bread"}, {"cnt", 3}}));
  stand()->setSaveData(record("selling", 0, {{"bread", "QXBREAD0022"}, {"btype", "bread"}, {"cnt", 3}}));
  // The casts give both pointers one type, which the braced list needs. Oven and stand then go
  // through the same popup checks.
  for (const Machine* machine : {static_cast<const Machine*>(oven().get()), static_cast<const Machine*>(stand().get())}) {
    tap(*machine);
    const auto popup = topPopup<MachineProgressPopup>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->findChildByID("dpHolder")->numChildren(), 1) << "the recipe's picture";
    popup->back();
  }
}

}  // namespace
}  // namespace velku::test
