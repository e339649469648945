/*
 * Drives the bread select screen as a player would, with real popups on the stage and taps on
 * named controls. The helpers set up stock, levels and recipe state in the shared data managers,
 * open the screen either directly or through the oven, then read labels, icons and stars back as
 * short strings that compare in one step. Cards and panels are also built on their own where just
 * their look matters. Because the managers, the popup layer and the open screen are shared, a test
 * that loops over cases puts the state back or clears the popups between rounds, and the order of
 * its cases can matter.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "batch/production/UnlockBreadBatch.h"
#include "data/ItemDataManager.h"
#include "data/TextDataManager.h"
#include "data/event/DPEvent.h"
#include "data/event/PopupEvent.h"
#include "data/vo/BreadGroupVO.h"
#include "game/production/MachineFixture.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchProcessor.h"
#include "view/ui/RootUI.h"
#include "view/ui/UIGauge.h"
#include "view/ui/UILabel.h"
#include "view/ui/UIScrollLister.h"
#include "view/ui/hud/HudHooks.h"
#include "view/ui/levelup/BreadUnlockPopup.h"
#include "view/ui/levelup/NewRecipeUnlockPopup.h"
#include "view/ui/popup/GenericDialogs.h"
#include "view/ui/production/BreadPanels.h"
#include "view/ui/production/BreadSelectPopup.h"
#include "view/ui/production/ProductPicture.h"

namespace velku::test {
namespace {

// The shipped recipes: butter bread (free, with a premium row) opens the cookie (hearts,
// decoration points 15, level 2), which opens the cake (free, level 3); the pie is bought for cash
// and has a premium row.
constexpr const char* BREAD = "QXBREAD0022";
constexpr const char* COOKIE = "QXBREAD0023";
constexpr const char* CAKE = "QXBREAD0024";
constexpr const char* PIE = "QXBREAD0025";

class BreadSelectTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    // The root view is a singleton, so it is added just when it has no parent yet; the popups
    // opened through it then sit on the stage, where taps can reach them.
    if (RootUI::getInstance().parent() == nullptr) stage->addChild(RootUI::getInstance().sharedFromThis());
  }
  // Gives the manager's own object, not a copy: a level or experience set through it is what the
  // cards see afterwards. The result is null when the code belongs to something other than a
  // recipe group.
  static BreadGroupPtr recipe(const std::string& code) {
    return std::dynamic_pointer_cast<BreadGroupVO>(ItemDataManager::getInstance().findItemByCode(code));
  }
  static void setStock(const std::string& code, int count) { ItemDataManager::getInstance().findItemByCode(code)->setCnt(count); }
  // Experience for exactly that level of the shipped table.
  static void setLevel(int level) {
    // Indexed by level, so level 2 needs 18 experience and level 3 needs 72. Index 0 is a filler
    // that keeps level 1 at index 1, and the argument has to stay between 0 and 6.
    static const int thresholds[] = {0, 0, 18, 72, 169, 380, 720};
    setStock("IT00002", thresholds[level]);
  }
  // The best decoration points only rise.
  static void setDecoPts(int points) { UserDataManager::getInstance().user()->setMaxDecoPts(points); }
  static std::shared_ptr<platform::DisplayObjectContainer> popups() {
    return RootUI::getInstance().layer(UILayerConstants::POPUP_LAYER);
  }
  // The last child of the layer is the topmost one. A null result means either an empty layer or a
  // top popup of another type, so a truthy check proves both presence and kind.
  template <class P>
  static std::shared_ptr<P> topPopup() {
    const auto layer = popups();
    return layer->numChildren() > 0 ? std::dynamic_pointer_cast<P>(layer->getChildAt(layer->numChildren() - 1)) : nullptr;
  }
  // Puts the screen on the layer without going through the oven. Tests that need a bake to follow
  // the choice use the oven's showBreadSelectPopup instead.
  static std::shared_ptr<BreadSelectPopup> openScreen(const std::string& tab = "tab1") {
    auto screen = std::make_shared<BreadSelectPopup>(tab);
    RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, screen);
    return screen;
  }
  static std::vector<std::shared_ptr<UnselectedBreadCard>> cards(const BreadSelectPopup& screen) {
    std::vector<std::shared_ptr<UnselectedBreadCard>> found;
    const auto lister = std::dynamic_pointer_cast<UIScrollLister>(screen.findChildByID("inpanelhlister"));
    for (int i = 0; i < lister->numItems(); ++i) found.push_back(std::dynamic_pointer_cast<UnselectedBreadCard>(lister->getItemAt(i)));
    return found;
  }
  // Searches the cards currently in the list, so a call after a rebuild returns the new card,
  // while a pointer from an earlier call still names the old one. Null means that the open tab
  // does not list the recipe.
  static std::shared_ptr<UnselectedBreadCard> card(const BreadSelectPopup& screen, const std::string& code) {
    for (const auto& each : cards(screen))
      if (each->recipe()->code() == code) return each;
    return nullptr;
  }
  void touch(const platform::DisplayObjectContainer& panel, const std::string& control) {
    const auto found = panel.getChildByName(control);
    // A failed assertion leaves just this helper, not the calling test, which runs on without the
    // tap. The control's name is printed to show which one was absent.
    ASSERT_TRUE(found) << control;
    tapOn(*found);
  }
  // A tap on the card's name, away from any button.
  void tapCard(const BreadPanel& panel) { touch(panel, "nameTf"); }
  // The answer as the question's yes button sends it (its pictures come with the start-up).
  static void answerYes() {
    // The pointer is taken before the event goes out, because the answer may put another popup on
    // top; back() then still closes the question and not its successor.
    const auto question = topPopup<ChoiceToastPopup>();
    ASSERT_TRUE(question);
    question->dispatchEventWith(PopupEvent::SELECTED_YES);
    question->back();
  }
  static std::string text(const BreadPanel& panel, const std::string& id) {
    const auto found = panel.label(id);
    return found ? found->text() : "<none>";
  }
  static platform::Color colour(const BreadPanel& panel, const std::string& id) { return panel.label(id)->textfield()->color(); }
  // Looks at the control's own visible flag and treats a missing control as hidden.
  static bool shown(const BreadPanel& panel, const std::string& id) {
    const auto found = panel.getChildByName(id);
    return found && found->visible();
  }
  // Writes one character per star: '*' for active, 'o' for inactive and '-' when neither picture
  // is visible. A level 1 recipe reads "*oooo" and a recipe still to be bought reads "-----". The
  // active picture wins if both are visible.
  static std::string shownStars(const BreadPanel& panel) {
    std::string stars;
    for (int i = 1; i <= 5; ++i) stars += shown(panel, "star_active" + std::to_string(i)) ? '*' : shown(panel, "star_inactive" + std::to_string(i)) ? 'o' : '-';
    return stars;
  }
  // Joins the names of the visible icons with spaces. Comparing with a single name therefore also
  // proves that no second icon was left showing, as "bakerymatrial paysymbol_cash" would not
  // match.
  static std::string costIcon(const BreadPanel& panel) {
    std::string icons;
    for (const char* icon : {"bakerymatrial", "paysymbol_gold", "paysymbol_cash", "paysymbol_heart"})
      if (shown(panel, icon)) icons += icons.empty() ? icon : std::string(" ") + icon;
    return icons;
  }
  // The panel is found by type among the card's direct children; null means the card is not
  // covered.
  static std::shared_ptr<LockedBreadDP> lockedPanel(const BreadPanel& card) {
    for (int i = 0; i < card.numChildren(); ++i)
      if (auto panel = std::dynamic_pointer_cast<LockedBreadDP>(card.getChildAt(i))) return panel;
    return nullptr;
  }
  // Fetches the expected wording from the same text table as the views, so these checks depend on
  // the right key and parameters and not on the wording itself.
  static std::string said(const std::string& key, const nlohmann::json& params = nullptr) {
    return TextDataManager::getInstance().getText(key, params);
  }
};

TEST_F(BreadSelectTest, EachTabListsItsKindOfTheAvailableRecipesInCatalogueOrder) {
  // Level 4 is what opens the next recipe: butter bread at 4 brings in the cookie, and the cookie
  // at 4 brings in the cake. The unknown id "tab9" is expected to fall back to the first tab.
  recipe(BREAD)->setLevel(4);
  recipe(COOKIE)->setLevel(4);
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"tab1", {BREAD}}, {"tab2", {COOKIE}}, {"tab3", {CAKE}}, {"tab4", {PIE}}, {"tab5", {BREAD, PIE}}, {"tab9", {BREAD}}};
  for (const auto& [tab, expected] : cases) {
    std::vector<std::string> listed;
    for (const auto& each : BreadSelectPopup::recipesOf(BreadSelectTab::byId(tab))) listed.push_back(each->code());
    EXPECT_EQ(listed, expected) << tab;
  }
  // One level lower is enough to take the cake out again, so it must be absent from the whole set
  // of tabs, not just from its own.
  recipe(COOKIE)->setLevel(3);
  for (const auto& tab : BreadSelectTab::all())
    for (const auto& each : BreadSelectPopup::recipesOf(tab)) EXPECT_NE(each->code(), CAKE) << "the cookie is below level 4";

  // The premium tab lists recipes that have a premium row, here butter bread and pie, and builds
  // premium cards that carry the premium bread's name.
  const auto screen = openScreen("tab5");
  ASSERT_EQ(cards(*screen).size(), 2u);
  for (const auto& each : cards(*screen)) EXPECT_TRUE(std::dynamic_pointer_cast<PremiumBreadNotSelectedDP>(each));
  EXPECT_EQ(text(*cards(*screen)[0], "nameTf"), recipe(BREAD)->premiumBread()->name());
  // Changing to an unknown tab on an open screen uses the same fallback, and the list is refilled
  // with ordinary cards.
  screen->changeTab("tab9");
  EXPECT_EQ(screen->currentTab().id, "tab1");
  ASSERT_EQ(cards(*screen).size(), 1u);
  EXPECT_TRUE(std::dynamic_pointer_cast<NotSelectedBreadDP>(cards(*screen)[0]));
  EXPECT_EQ(cards(*screen)[0]->name(), "DP_QXBREAD0022");
}

TEST_F(BreadSelectTest, ACardShowsItsLockAndWhatABakeCostsAndYields) {
  struct Case {
    std::string name;
    std::string code;
    std::function<void()> setUp;
    RecipeLock lock;
    std::string stars;
    std::string icon;
    std::string material;  // "bakerymetarialTf"
    platform::Color materialColour;
    std::string time;
    std::string lv;
    bool ribbon;
  };
  // The value 1 is a marker meaning "do not check the colour"; it is used where the cost is not a
  // price to be paid in currency.
  const platform::Color red = 0xFF0000, white = 0xFFFFFF, anyColour = 1;
  // The pie costs 5: with 4 cash the price is red, while 3 cash plus 2 event cash make 5 and turn
  // it white. The cookie with 3 experience stays open to purchase although 5 decoration points are
  // below its 15, and shows that 15 in "lvTf". Row order matters, since decoration points only
  // rise: the row with 5 has to run before the one with 20.
  const std::vector<Case> cases = {
      {"free recipe", BREAD, [] {}, RecipeLock::NONE, "*oooo", "bakerymatrial", "5", anyColour, "30초", "", false},
      {"master", BREAD, [] { recipe(BREAD)->setLevel(5); }, RecipeLock::NONE, "*****", "bakerymatrial", "5", anyColour, "30초", "", true},
      {"cash short", PIE, [] { setStock("MN00002", 4); }, RecipeLock::PURCHASE, "-----", "paysymbol_cash", "5", red,
       said(UnselectedBreadCard::UNLOCK_TEXT), "", false},
      {"cash and event cash", PIE, [] { setStock("MN00002", 3); setStock("MN00005", 2); }, RecipeLock::PURCHASE, "-----",
       "paysymbol_cash", "5", white, said(UnselectedBreadCard::UNLOCK_TEXT), "", false},
      {"decoration short with exp", COOKIE, [] { recipe(BREAD)->setLevel(4); setLevel(2); setDecoPts(5); recipe(COOKIE)->setExp(3); },
       RecipeLock::PURCHASE, "-----", "bakerymatrial", "8", anyColour, "", "15", false},
      {"hearts", COOKIE, [] { recipe(BREAD)->setLevel(4); setLevel(2); setDecoPts(20); setStock("MN00003", 10); },
       RecipeLock::PURCHASE, "-----", "paysymbol_heart", "10", white, said(UnselectedBreadCard::UNLOCK_TEXT), "", false},
      {"bought", PIE, [] { setStock(PIE, 1); }, RecipeLock::NONE, "*oooo", "bakerymatrial", "10", anyColour, "2분", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.setUp();
    // Built after the case's setUp, because the card is expected to show the state found at its
    // creation.
    const auto shown = std::make_shared<NotSelectedBreadDP>(recipe(c.code));
    EXPECT_EQ(shown->lock(), c.lock);
    EXPECT_EQ(lockedPanel(*shown), nullptr);
    EXPECT_EQ(shownStars(*shown), c.stars);
    EXPECT_EQ(costIcon(*shown), c.icon);
    EXPECT_EQ(text(*shown, "bakerymetarialTf"), c.material);
    if (c.materialColour != anyColour) {
      EXPECT_EQ(colour(*shown, "bakerymetarialTf"), c.materialColour);
    }
    EXPECT_EQ(text(*shown, "timeTf"), c.time);
    EXPECT_EQ(text(*shown, "lvTf"), c.lv);
    // The local variable hides the helper of the same name, hence the explicit this.
    EXPECT_EQ(this->shown(*shown, "locksymbol"), c.lock == RecipeLock::PURCHASE);
    EXPECT_EQ(this->shown(*shown, "maketime"), c.lock == RecipeLock::NONE);
    EXPECT_EQ(this->shown(*shown, "masterRibon"), c.ribbon);
    // The yield is shown whatever the lock, so it is checked in every case.
    EXPECT_EQ(text(*shown, "createvolume"), "x" + std::to_string(recipe(c.code)->currentBread()->outcome()));
    shown->dispose();
    // Back to the start for the next case.
    for (const char* code : {BREAD, COOKIE, PIE, "MN00002", "MN00003", "MN00005"}) setStock(code, 0);
    // Levels and experience have to go back as well as stock: the cookie's 3 experience, for
    // instance, would otherwise change its lock in the next cookie case. Decoration points are not
    // reset, as they cannot fall.
    for (const char* code : {BREAD, COOKIE}) {
      recipe(code)->setLevel(1);
      recipe(code)->setExp(0);
    }
    setLevel(1);
  }
}

TEST_F(BreadSelectTest, ARecipeShortOfItsRequirementsIsCoveredByTheLockedPanel) {
  struct Case {
    int level;
    int decoPts;
    std::string deco;
    bool decoRed;
    std::string lv;
  };
  // Without butter bread at level 4 the cookie would not be available at all, and its decoration
  // and level requirements would not come into play.
  recipe(BREAD)->setLevel(4);
  // The cookie asks for 15 decoration points and level 2. At level 1 with 15 points the decoration
  // line turns black, as meeting the number exactly is enough, yet the card stays locked by level.
  // At level 2 with 5 points the level label is blank and the red "5 / 15" remains. The points
  // rise from row to row.
  for (const Case& c : std::vector<Case>{{1, 5, "5 / 15", true, "Lv2"}, {2, 5, "5 / 15", true, ""}, {1, 15, "15 / 15", false, "Lv2"}}) {
    SCOPED_TRACE(c.deco + " " + c.lv);
    setLevel(c.level);
    setDecoPts(c.decoPts);
    for (const bool premium : {false, true}) {
      const std::shared_ptr<UnselectedBreadCard> shown = premium ? std::shared_ptr<UnselectedBreadCard>(std::make_shared<PremiumBreadNotSelectedDP>(recipe(BREAD)))
                                                                 : std::make_shared<NotSelectedBreadDP>(recipe(COOKIE));
      if (premium) {
        // The butter bread has no requirement: its premium card is open.
        EXPECT_EQ(shown->lock(), RecipeLock::NONE);
        continue;
      }
      EXPECT_EQ(shown->lock(), RecipeLock::REQUIREMENT);
      const auto locked = lockedPanel(*shown);
      ASSERT_TRUE(locked);
      EXPECT_FALSE(this->shown(*shown, "masterRibon"));
      EXPECT_EQ(text(*locked, "decoTf"), c.deco);
      // Red marks a requirement that is short, black one that is met.
      EXPECT_EQ(colour(*locked, "decoTf"), c.decoRed ? 0xFF0000u : 0x000000u);
      EXPECT_EQ(text(*locked, "decoLvTf"), c.lv);
      // The panel repeats the cookie's material cost, the 8 that its card shows beside the
      // material icon.
      EXPECT_EQ(text(*locked, "priceTf"), "8");
      EXPECT_EQ(text(*locked, "nameTf"), recipe(COOKIE)->name());
    }
  }
  setDecoPts(20);
  // The panel is built directly with the premium flag, which replaces the number with a fixed text
  // in its own font size.
  const auto premiumLocked = std::make_shared<LockedBreadDP>(recipe(COOKIE), true);
  EXPECT_EQ(text(*premiumLocked, "priceTf"), LockedBreadDP::PREMIUM_PRICE_TEXT);
  EXPECT_EQ(premiumLocked->label("priceTf")->fontSize(), 24) << "15 x 1280 / 800";
}

TEST_F(BreadSelectTest, TheSelectedOverlayShowsTheRecipeExperienceOrMax) {
  const BreadGroupPtr bread = recipe(BREAD);
  // At level 1, 7 of 20 gives a ratio of 0.35. At level 5 the gauge is expected at 0 in both rows,
  // while the text still tells them apart: "40/100" below the limit and "MAX" at 100 of 100.
  const std::vector<std::tuple<int, int, std::string, double>> cases = {{1, 7, "7/20", 0.35}, {5, 100, "MAX", 0}, {5, 40, "40/100", 0}};
  for (const auto& [level, exp, count, ratio] : cases) {
    bread->setLevel(level);
    bread->setExp(exp);
    const auto overlay = std::make_shared<SelectedBreadDP>(bread);
    EXPECT_EQ(text(*overlay, "bakeryxpcount"), count);
    EXPECT_NEAR(std::dynamic_pointer_cast<UIGauge>(overlay->getChildByName("bakeryxp_gaugebar"))->ratio(), ratio, 1e-9);
    EXPECT_EQ(shown(*overlay, "masterRibon"), level == 5);
    EXPECT_EQ(shownStars(*overlay), level == 5 ? "*****" : "*oooo");
    overlay->dispose();
  }
  // The recipe is still at level 5 with 40 experience from the last round, but the premium overlay
  // shows a fixed "+1" text in place of that count. Its time is also the premium bread's own, 2
  // minutes against 30 seconds.
  const auto premium = std::make_shared<PremiumBreadSelectedDP>(bread);
  EXPECT_EQ(text(*premium, "nameTf"), bread->premiumBread()->name());
  EXPECT_EQ(text(*premium, "bakeryxpcount"), said(PremiumBreadSelectedDP::EXP_TEXT) + " +1");
  EXPECT_EQ(text(*premium, "timeTf"), "2분");
  EXPECT_EQ(std::dynamic_pointer_cast<platform::DisplayObjectContainer>(premium->getChildByName("dpHolder"))->numChildren(), 1)
      << "the recipe's own picture";
}

TEST_F(BreadSelectTest, TheIdleOvenOpensOneScreenAndBakesTheBreadChosenInTwoTaps) {
  // The butter bread uses 5 material, so the 20 set here must end as 15 once the bake has started.
  setStock("IT00001", 20);
  oven()->showBreadSelectPopup();
  const auto screen = topPopup<BreadSelectPopup>();
  ASSERT_TRUE(screen);
  EXPECT_EQ(BreadSelectPopup::instance(), screen.get());
  oven()->showBreadSelectPopup();
  EXPECT_EQ(popups()->numChildren(), 1) << "no second screen while one is open";

  const auto butter = card(*screen, BREAD);
  ASSERT_TRUE(butter);
  tapCard(*butter);
  // The overlay becomes a child of the tapped card, which is why the parent pointer is compared
  // and not just the recipe code.
  const auto overlay = std::dynamic_pointer_cast<SelectedBreadDP>(screen->selectedOverlay());
  ASSERT_TRUE(overlay);
  EXPECT_EQ(overlay->parent(), butter.get()) << "laid over the tapped card";
  EXPECT_EQ(oven()->state(), OvenStateConstants::STAND_BY) << "the first tap only selects";
  tapCard(*overlay);
  ASSERT_TRUE(screen->selectedOverlay()) << "a tap beside the make button leaves the card selected";
  EXPECT_EQ(screen->selectedOverlay()->parent(), butter.get());

  std::vector<std::string> chosen;
  // The listener notes whether the screen is still registered when the choice is announced. The
  // expected "while open" fixes the order: first the event, then the closing. A single entry in
  // the list also proves that one tap sends one event.
  screen->addEventListener(DPEvent::SELECTED, [&chosen](platform::Event& event) {
    chosen.push_back(static_cast<DPEvent&>(event).vo()->code() + (BreadSelectPopup::instance() ? " while open" : ""));
  });
  touch(*screen->selectedOverlay(), SelectedBreadOverlay::MAKE_BUTTON);
  EXPECT_EQ(chosen, std::vector<std::string>{"QXBREAD0022 while open"});
  EXPECT_EQ(BreadSelectPopup::instance(), nullptr);
  EXPECT_EQ(popups()->numChildren(), 0);
  EXPECT_EQ(oven()->state(), OvenStateConstants::BAKING);
  EXPECT_EQ(oven()->bread()->code(), BREAD);
  EXPECT_EQ(stock("IT00001"), 15);
}

TEST_F(BreadSelectTest, TheOverlayFollowsTheLastTappedCardAndThePremiumTabBakesThePremiumBread) {
  // One piece in stock stands for a bought pie; without it the card would ask for a purchase and
  // not be selected.
  setStock(PIE, 1);
  setStock("MN00002", 5);
  oven()->showBreadSelectPopup("tab5");
  const auto screen = topPopup<BreadSelectPopup>();
  ASSERT_TRUE(screen);
  tapCard(*card(*screen, BREAD));
  tapCard(*card(*screen, PIE));
  ASSERT_TRUE(std::dynamic_pointer_cast<PremiumBreadSelectedDP>(screen->selectedOverlay()));
  EXPECT_EQ(screen->selectedOverlay()->parent(), card(*screen, PIE).get());
  // Counts overlays over the full list of cards, so one left behind on the butter bread would give
  // 2 although the screen's own pointer already names the pie.
  int overlays = 0;
  for (const auto& each : cards(*screen))
    for (int i = 0; i < each->numChildren(); ++i) overlays += std::dynamic_pointer_cast<SelectedBreadOverlay>(each->getChildAt(i)) ? 1 : 0;
  EXPECT_EQ(overlays, 1);
  touch(*screen->selectedOverlay(), SelectedBreadOverlay::MAKE_BUTTON);
  EXPECT_EQ(oven()->state(), OvenStateConstants::BAKING);
  // On the premium tab the same recipe leads to its premium bread, and the oven takes cash for it.
  EXPECT_EQ(oven()->bread()->name(), recipe(PIE)->premiumBread()->name());
  EXPECT_EQ(stock("MN00002"), 5 - Oven::PREMIUM_CASH);
}

TEST_F(BreadSelectTest, ARefusedBakeStillClosesTheScreen) {
  // With no material the oven refuses the bake, but the choice itself was valid. The screen must
  // close anyway and leave the oven idle.
  setStock("IT00001", 0);
  oven()->showBreadSelectPopup();
  auto screen = topPopup<BreadSelectPopup>();
  tapCard(*card(*screen, BREAD));
  touch(*screen->selectedOverlay(), SelectedBreadOverlay::MAKE_BUTTON);
  EXPECT_EQ(BreadSelectPopup::instance(), nullptr);
  EXPECT_TRUE(topPopup<ToastPopup>()) << "the oven tells of the missing material";
  EXPECT_EQ(oven()->state(), OvenStateConstants::STAND_BY);
  // The toast is closed first so that the next topPopup sees the new screen on top.
  topPopup<ToastPopup>()->back();
  oven()->showBreadSelectPopup();
  EXPECT_TRUE(topPopup<BreadSelectPopup>()) << "a new screen opens after the last one closed";
}

TEST_F(BreadSelectTest, BuyingARecipeFromItsCardRefreshesTheScreenWhateverTheResult) {
  struct Case {
    std::string code;
    std::string tab;
    std::string currency;
    int money;
    bool bought;
  };
  recipe(BREAD)->setLevel(4);
  setLevel(2);
  setDecoPts(20);
  // The pie at 5 leaves 2 of 7 cash, the cookie at 10 hearts leaves 0, and 4 cash is too little
  // for the pie, so nothing may change in that round.
  for (const Case& c : std::vector<Case>{{PIE, "tab4", "MN00002", 7, true}, {COOKIE, "tab2", "MN00003", 10, true}, {PIE, "tab4", "MN00002", 4, false}}) {
    SCOPED_TRACE(c.code + " " + std::to_string(c.money));
    // The pie appears twice, so ownership and its open flag are put back before each round;
    // otherwise the last one would start with the pie already bought.
    setStock(c.code, 0);
    setStock(c.currency, c.money);
    recipe(c.code)->setIsOpen(false);
    const auto screen = openScreen(c.tab);
    // This pointer is kept through the purchase. It holds the old card alive, so the later
    // comparison with the refreshed card cannot be fooled by a reused address.
    const auto locked = card(*screen, c.code);
    ASSERT_EQ(locked->lock(), RecipeLock::PURCHASE);
    tapCard(*locked);
    ASSERT_TRUE(topPopup<ChoiceToastPopup>());
    EXPECT_EQ(std::dynamic_pointer_cast<UILabel>(topPopup<ChoiceToastPopup>()->findChildByID("descTf1"))->text(),
              said(UnselectedBreadCard::UNLOCK_QUESTION, {{"{1}", recipe(c.code)->name()}}));
    tapCard(*locked);
    // The two popups are the screen and its question; a second tap on the card must not add
    // another.
    EXPECT_EQ(popups()->numChildren(), 2) << "one question at a time";
    answerYes();
    const int price = recipe(c.code)->unlockCost()->cnt();
    EXPECT_EQ(stock(c.code), c.bought ? 1 : 0);
    EXPECT_EQ(stock(c.currency), c.bought ? c.money - price : c.money);
    EXPECT_EQ(recipe(c.code)->isOpen(), c.bought);
    if (c.bought) {
      EXPECT_TRUE(topPopup<BreadUnlockPopup>()) << "the purchase is announced at once";
    } else {
      EXPECT_TRUE(topPopup<NotEnoughCashPopup>());
    }
    // The card is looked up again in both outcomes, as the list is rebuilt after a refusal too and
    // stays on the same tab.
    const auto refreshed = card(*screen, c.code);
    ASSERT_TRUE(refreshed);
    EXPECT_NE(refreshed, locked) << "the list was rebuilt";
    EXPECT_EQ(screen->currentTab().id, c.tab);
    EXPECT_EQ(refreshed->lock(), c.bought ? RecipeLock::NONE : RecipeLock::PURCHASE);
    while (popups()->numChildren() > 0) popups()->removeChildAt(popups()->numChildren() - 1);
  }
}

TEST_F(BreadSelectTest, UnlockBreadBatchRunsItsSevenSteps) {
  const UnlockBreadBatch batch;
  // The purchase call stands ahead of the steps that change the player's items, and the splash
  // view encloses the run, hiding after the error step.
  EXPECT_EQ(stepNames(batch), (std::vector<std::string>{"ShowPageLoadingSplashView", "CallPurchaseItemPageTask", "LoseItemTask",
                                                        "GetItemTask", "UnlockBreadTask", "HandleErrorTask",
                                                        "HidePageLoadingSplashView"}));
}

TEST_F(BreadSelectTest, TappingALockedRecipeTellsWhatItLacks) {
  recipe(BREAD)->setLevel(4);
  setLevel(2);
  setDecoPts(5);
  auto screen = openScreen("tab2");
  // The tap goes to the panel, not to the card, because the panel covers it. Level 2 is met here,
  // so just the 5 of 15 decoration points are short.
  tapCard(*lockedPanel(*card(*screen, COOKIE)));
  ASSERT_EQ(popups()->numChildren(), 3) << "the decoration toast and the unlock question";
  EXPECT_TRUE(std::dynamic_pointer_cast<ToastPopup>(popups()->getChildAt(1)));
  EXPECT_TRUE(std::dynamic_pointer_cast<ChoiceToastPopup>(popups()->getChildAt(2)));
  while (popups()->numChildren() > 1) popups()->removeChildAt(popups()->numChildren() - 1);

  // A recipe locked by level alone, without a price, does nothing.
  recipe(COOKIE)->setLevel(4);
  // The cake is free and needs level 3. At level 1 there is no price to ask about, so the tap must
  // add no popup and select nothing.
  setLevel(1);
  screen->changeTab("tab3");
  const auto cake = card(*screen, CAKE);
  ASSERT_EQ(cake->lock(), RecipeLock::REQUIREMENT);
  EXPECT_EQ(text(*lockedPanel(*cake), "decoLvTf"), "Lv3");
  tapCard(*lockedPanel(*cake));
  EXPECT_EQ(popups()->numChildren(), 1);
  EXPECT_FALSE(screen->selectedOverlay());
}

TEST_F(BreadSelectTest, TheHeaderCountsFollowEachRefreshAndTheMaterialOnlyTheOpening) {
  setStock("IT00001", 30);
  setStock("MN00003", 4);
  setStock("MN00002", 6);
  setStock("MN00005", 1);
  setStock("MN00001", 900);
  const int capacity = HudHooks::getInstance().materialCapacity();
  // The expected ratio divides by the capacity, so zero has to be ruled out first.
  ASSERT_GT(capacity, 0);
  const auto screen = openScreen();
  const auto label = [&screen](const char* id) { return std::dynamic_pointer_cast<UILabel>(screen->findChildByID(id))->text(); };
  const auto gauge = [&screen] { return std::dynamic_pointer_cast<UIGauge>(screen->findChildByID("bakerybasegauge"))->ratio(); };
  EXPECT_EQ(label("counttext1"), "4");
  // Cash and event cash are shown as one sum: 6 + 1 = 7.
  EXPECT_EQ(label("counttext2"), "7");
  EXPECT_EQ(label("counttext3"), "900");
  EXPECT_EQ(label("counttext4"), "30");
  EXPECT_NEAR(gauge(), std::min(1.0, 30.0 / capacity), 1e-9);
  setStock("MN00001", 10);
  setStock("IT00001", 1);
  // A refresh rereads the gold, 900 to 10, but the material label keeps the 30 it had when the
  // screen opened, although the stock is now 1.
  screen->update();
  EXPECT_EQ(label("counttext3"), "10");
  EXPECT_EQ(label("counttext4"), "30");
  screen->hide();

  // The capacity comes from a replaceable hook, which lets the test open a screen with none. The
  // gauge must then read 0 and not the result of a division by zero.
  HudHooks::getInstance().materialCapacity = [] { return 0; };
  EXPECT_EQ(std::dynamic_pointer_cast<UIGauge>(openScreen()->findChildByID("bakerybasegauge"))->ratio(), 0)
      << "a bakery without storage shows an empty gauge";
}

TEST_F(BreadSelectTest, ARevealedRecipeIsAnnouncedByName) {
  // The recipe's name is written out in the expectation, so this also ties the notice to the
  // shipped name of the cookie.
  const NewRecipeUnlockPopup notice(*recipe(COOKIE));
  EXPECT_EQ(std::dynamic_pointer_cast<UILabel>(notice.findChildByID("descTf1"))->text(),
            said(NewRecipeUnlockPopup::HEADLINE) + said(NewRecipeUnlockPopup::MESSAGE, {{"{1}", "초코 쿠키"}}));
}

TEST_F(BreadSelectTest, AScreenOrPictureMissingFromThePackageShowsNothing) {
  auto holder = std::make_shared<platform::Sprite>();
  ProductPicture picture;
  EXPECT_TRUE(picture.show(*holder, *recipe(BREAD)));
  EXPECT_EQ(holder->numChildren(), 1);
  // A copy of the raw record is changed, so the shipped recipe keeps its code. The changed code
  // has no picture: show() must report false and also take away the butter bread's picture that
  // the holder still has.
  nlohmann::json unknown = recipe(BREAD)->currentBread()->rawData();
  unknown["code"] = "QXBREAD9999";
  EXPECT_FALSE(picture.show(*holder, *BreadGroupVO::create({{"breads", nlohmann::json::array({unknown})}})));
  EXPECT_EQ(holder->numChildren(), 0) << "no picture for the unknown recipe";

  // With the layout file gone the screen cannot be built. The oven must leave neither an empty
  // popup nor a registered instance behind, and must stay idle.
  std::filesystem::remove(storage.path() / "downloaded" / "ui" / BreadSelectPopup::LAYOUT);
  oven()->showBreadSelectPopup();
  EXPECT_EQ(popups()->numChildren(), 0);
  EXPECT_EQ(BreadSelectPopup::instance(), nullptr);
  EXPECT_EQ(oven()->state(), OvenStateConstants::STAND_BY);
}

}  // namespace
}  // namespace velku::test
