/*
 * Checks how map extensions are searched, listed, locked and bought. The search is first tested
 * alone on a small made-up catalogue, then through the screens with the shipped extensions. The
 * screen tests set level, points and money before they open the list, tap cards by code, and run
 * time forward, because a purchase closes the popups at once but is checked for the wider map only
 * after a delay. Stock, player limits and the popup layer are shared singletons, so what one step
 * leaves behind affects the next within a test.
 */
#include <gtest/gtest.h>

#include "data/TextDataManager.h"
#include "data/UserDataManager.h"
#include "data/vo/UserVO.h"
#include "game/shop/ShopFixture.h"
#include "data/event/DPEvent.h"
#include "view/ui/ScreenRegistry.h"
#include "view/ui/popup/ExtendCompletePopup.h"
#include "view/ui/shop/ExtensionItemDP.h"
#include "view/ui/shop/ExtensionPurchase.h"
#include "view/ui/shop/FurnitureLimitInfoPopup.h"
#include "view/ui/shop/NextExtension.h"
#include "view/ui/shop/StoreExtendShop.h"

namespace velku {
namespace {

using test::ShopTest;

// The JSON is taken by value, so adding the code and name leaves the caller's object alone. The
// name matters beyond display: the tests put the width in it, as in "9x9 a".
ExtensionPtr extension(const std::string& name, nlohmann::json places = nlohmann::json::object()) {
  places["code"] = "QXEXTEND" + name;
  places["name"] = name;
  return std::make_shared<ExtensionVO>(places);
}

// Only the first extension offered at a width decides; the search ends at a width that offers
// nothing and never goes past the largest square.
TEST(NextExtensionTest, TheFirstExtensionOfEachWidthDecidesTheNextPlace) {
  // Two extensions share width 9 and width 12 is left out on purpose; the cases below depend on
  // both.
  const std::vector<ExtensionPtr> catalogue{
      extension("9x9 a", {{"chair", 1}}),   extension("9x9 b", {{"oven", 1}}), extension("10x10 a", {{"table", 1}}),
      extension("11x11 a", {{"oven", 2}}),  extension("13x13 a", {{"stand", 1}}),
      extension("14x14 a", {{"freezer", 1}})};
  struct Case {
    const char* type;
    int width;
    int expected;
  };
  // The oven from 9 skips "9x9 b", which is not the first of its width, passes 10 and answers 11.
  // The stand from 11 stops at the empty width 12 and never sees the one at 13, while starting at
  // 13 finds it. The freezer from 13 gets nothing, since 14 lies past the largest square.
  for (const Case& c : std::vector<Case>{{"chair", 9, 9},
                                         {"oven", 9, 11},
                                         {"table", 9, 10},
                                         {"table", 11, NextExtension::NONE},
                                         {"stand", 11, NextExtension::NONE},
                                         {"stand", 13, 13},
                                         {"freezer", 13, NextExtension::NONE},
                                         {"chair", 8, NextExtension::NONE},
                                         {"chair", 14, NextExtension::NONE}})
    EXPECT_EQ(NextExtension::sizeFor(c.type, c.width, catalogue), c.expected) << c.type << " from " << c.width;

  // The listing gives both extensions of width 9 in catalogue order; picking just the first is a
  // rule of the search above, not of the offer.
  std::vector<std::string> named9;
  for (const auto& offered : NextExtension::offeredAt(9, catalogue)) named9.push_back(offered->name());
  EXPECT_EQ(named9, (std::vector<std::string>{"9x9 a", "9x9 b"}));
}

// Opens the extension list on the fixture's bakery and looks its cards up by extension code, so
// the tests do not depend on card positions.
class ExtensionShopTest : public ShopTest {
 protected:
  // Time runs slightly past the pop-in, so the list has finished opening before a test taps it.
  static std::shared_ptr<StoreExtendShop> openList() {
    auto list = StoreExtendShop::show();
    runFor(AbstractPopup::POP_IN_TIME + 0.1);
    return list;
  }
  static std::vector<std::string> codesOf(const AbstractUIComp& list) {
    std::vector<std::string> codes;
    for (const auto& card : cards<ExtensionItemDP>(list)) codes.push_back(card->valueObject()->code());
    return codes;
  }
  // Gives null when no card has the code, so a test has to ask for an extension of the map's
  // present width.
  static std::shared_ptr<ExtensionItemDP> card(const AbstractUIComp& list, const std::string& code) {
    for (const auto& found : cards<ExtensionItemDP>(list))
      if (found->valueObject()->code() == code) return found;
    return nullptr;
  }
  static UserVO& player() { return *UserDataManager::getInstance().user(); }
};

// The shipped extensions: on the 8-wide map the first grants a chair, table, stand and oven
// but no freezer, which the first of 9 grants; at width 13 the first adds no oven.
TEST_F(ExtensionShopTest, TheLimitScreenTellsPlacesAndTheNextWidthOfEachType) {
  const std::string next8 = "8x8 " + text(FurnitureLimitInfoPopup::NEXT_AT_TEXT);
  const std::string next9 = "9x9 " + text(FurnitureLimitInfoPopup::NEXT_AT_TEXT);
  EXPECT_EQ(FurnitureLimitInfoPopup::nextLine("chair"), next8);
  EXPECT_EQ(FurnitureLimitInfoPopup::nextLine("oven"), next8);
  EXPECT_EQ(FurnitureLimitInfoPopup::nextLine("freezer"), next9);
  // The same search result is worded differently here: the width replaces the {1} mark inside the
  // text instead of standing in front of it.
  EXPECT_EQ(NextExtension::placeInfo("freezer"), TextDataManager::getInstance().getText("#UI_TEXT_000111", {{"{1}", "9x9"}}));
  EXPECT_EQ(NextExtension::placeInfo("tile"), "") << "no place line for a type without a limit";

  // The count is built from the stands really on the map and the summed limit, so the check
  // follows the default bakery without fixed numbers.
  const int stands = static_cast<int>(over().findSubObjectsByType("stand").size());
  const std::string count = std::to_string(stands) + " / " + std::to_string(player().getLimitSum("stand"));
  EXPECT_EQ(FurnitureLimitInfoPopup::countLine("stand"),
            TextDataManager::getInstance().getText(FurnitureLimitInfoPopup::COUNT_TEXT, {{"{1}", count}}));

  // The map is still 8 wide and its first extension still grants a chair, so the changed line can
  // come only from the limit reaching 10. The maximum has to be tested before the search for a
  // next width.
  player().setChairLimit(10);
  EXPECT_EQ(player().getLimitSum("chair"), 10);
  EXPECT_EQ(FurnitureLimitInfoPopup::nextLine("chair"), text(FurnitureLimitInfoPopup::AT_MAXIMUM_TEXT))
      << "at the maximum whatever extensions remain";
  EXPECT_EQ(NextExtension::placeInfo("chair"), text("#UI_TEXT_000083"));

  while (bakery().currentSize().x < 13) bakery().extendUserMap();
  EXPECT_EQ(FurnitureLimitInfoPopup::nextLine("oven"), text(FurnitureLimitInfoPopup::NONE_LEFT_TEXT));
  EXPECT_EQ(NextExtension::placeInfo("oven"), text("#UI_TEXT_000085"));
  // The search begins at the map's own width: on a 13-wide map the freezer line names 13x13,
  // because the first extension offered there already grants one.
  EXPECT_EQ(FurnitureLimitInfoPopup::nextLine("freezer"), "13x13 " + text(FurnitureLimitInfoPopup::NEXT_AT_TEXT));

  // The labels are read straight after construction, so the screen must fill them without being
  // put on a layer first.
  auto screen = std::make_shared<FurnitureLimitInfoPopup>();
  EXPECT_EQ(label(*screen, "nextOvenLimitLabel"), text(FurnitureLimitInfoPopup::NONE_LEFT_TEXT));
  EXPECT_EQ(label(*screen, "chairLimitLabel"), FurnitureLimitInfoPopup::countLine("chair"));
}

TEST_F(ExtensionShopTest, TheListOffersTheExtensionsOfTheMapWidthWithTheirLocks) {
  // Level 6 and 45 points fall between the second and third extension: 6 and 40 are met, 7 and 50
  // are not. The third card is therefore short of both, and the second also covers a level that is
  // met exactly.
  setLevel(6);
  player().setMaxDecoPts(45);
  setStock("MN00003", 7);
  setStock("MN00001", 1234);
  // 3 cash and 4 event cash make the 7 expected in the third counter.
  setMoney(3, 4);
  const auto list = openList();
  EXPECT_EQ(codesOf(*list), (std::vector<std::string>{"QXEXTEND0001", "QXEXTEND0002", "QXEXTEND0003"}));
  EXPECT_EQ(label(*list, "counttext1"), "7");
  EXPECT_EQ(label(*list, "counttext2"), "1234");
  EXPECT_EQ(label(*list, "counttext3"), "7") << "cash and event cash together";

  struct Case {
    const char* code;
    bool levelShort, pointsShort;
    const char* symbol;
    const char* level;
  };
  // 0001: level 5, 30 points, gold; 0002: level 6, 40 points, cash; 0003: level 7, 50 points, gold.
  for (const Case& c : std::vector<Case>{{"QXEXTEND0001", false, false, "paysymbol_gold", "5Lv"},
                                         {"QXEXTEND0002", false, false, "paysymbol_cash", "6Lv"},
                                         {"QXEXTEND0003", true, true, "paysymbol_gold", "7Lv"}}) {
    const auto shown = card(*list, c.code);
    ASSERT_TRUE(shown) << c.code;
    EXPECT_EQ(shown->levelShort(), c.levelShort) << c.code;
    EXPECT_EQ(shown->pointsShort(), c.pointsShort) << c.code;
    EXPECT_EQ(shown->isShown("locksymbol"), c.levelShort || c.pointsShort) << c.code;
    EXPECT_EQ(shown->isShown("blockImg"), c.levelShort || c.pointsShort) << c.code;
    EXPECT_EQ(shown->label("decoLvTf")->text(), c.level) << c.code;
    // Comparing two booleans checks both directions: 50 points against 45 must be red, and 30 or
    // 40 must not be. The level text on the next line works the same way with white.
    EXPECT_EQ(shown->label("decoTf")->textfield()->color() == ShopItemCard::RED, c.pointsShort) << c.code;
    EXPECT_EQ(shown->label("decoLvTf")->textfield()->color() == ShopItemCard::WHITE, c.levelShort) << c.code;
    // Looping over all three symbols also proves that the two other currencies stay hidden.
    for (const char* symbol : {"paysymbol_gold", "paysymbol_cash", "paysymbol_heart"})
      EXPECT_EQ(shown->isShown(symbol), std::string(symbol) == c.symbol) << c.code << " " << symbol;
    EXPECT_FALSE(shown->isShown("fridge_symbol"));
    EXPECT_TRUE(shown->hasPicture()) << c.code;
  }
  EXPECT_EQ(card(*list, "QXEXTEND0002")->label("priceTf")->text(), "10");
  EXPECT_EQ(card(*list, "QXEXTEND0002")->label("decoTf")->text(), "40");
}

// The first extension asks for level 5 and 30 points. At level 4 with 0 points both are short and
// the level is the one reported; at level 5 with 29 points the level is met, so the missing point
// is reported. The last case has points to spare and still names the level.
TEST_F(ExtensionShopTest, ALockedCardTellsWhatIsShortOnEveryTap) {
  struct Case {
    int level, points;
    const char* toast;
  };
  // The best points only ever rise: the cases go up.
  for (const Case& c : std::vector<Case>{{4, 0, ExtensionItemDP::LEVEL_SHORT_TEXT},
                                         {5, 29, ExtensionItemDP::POINTS_SHORT_TEXT},
                                         {4, 100, ExtensionItemDP::LEVEL_SHORT_TEXT}}) {
    // Removes the list and toasts of the previous case, so the toast count below starts from zero.
    RootUI::getInstance().removeObjectsAtLayer(UILayerConstants::POPUP_LAYER);
    setLevel(c.level);
    player().setMaxDecoPts(c.points);
    const auto list = openList();
    int chosen = 0;
    // The list sends SELECTED when a card is chosen, so a count of 0 shows the lock stopped the
    // tap before any purchase began.
    list->addEventListener(DPEvent::SELECTED, [&chosen](platform::Event&) { ++chosen; });
    for (int tap = 1; tap <= 2; ++tap) {
      tapOn(*card(*list, "QXEXTEND0001"));
      EXPECT_EQ(toastText(), text(c.toast)) << c.level << "/" << c.points;
      EXPECT_EQ(popupsOfKind<ToastPopup>(), tap) << "a new toast on each tap";
    }
    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(bakery().currentSize().x, 8);
  }
}

// Cash prices can be paid with event cash; an unaffordable extension reports the shortage of
// its currency and leaves the list open; an affordable one clears every popup and grows the map.
TEST_F(ExtensionShopTest, ChoosingAnExtensionBuysItOnlyWhenAffordable) {
  setLevel(7);
  player().setMaxDecoPts(100);
  // One gold below the 5000 that the first extension costs, and exactly the 10 event cash that the
  // second one costs, with no plain cash at all.
  setStock("MN00001", 4999);
  setMoney(0, 10);
  EXPECT_TRUE(ExtensionPurchase::affordable(*ItemVO::makeAmount("MN00002", 10))) << "event cash alone covers cash";
  // The limit is the sum of both kinds of cash: 0 + 10 covers a price of 10 but not 11.
  EXPECT_FALSE(ExtensionPurchase::affordable(*ItemVO::makeAmount("MN00002", 11)));
  EXPECT_FALSE(ExtensionPurchase::affordable(*ItemVO::makeAmount("MN00001", 5000)));

  auto list = openList();
  tapOn(*card(*list, "QXEXTEND0001"));
  EXPECT_NE(ToastPopup::instance(), nullptr) << "the gold shortage toast";
  EXPECT_EQ(list->parent(), RootUI::getInstance().layer(UILayerConstants::POPUP_LAYER).get()) << "the list stays open";
  // Longer than the 1.1 seconds after which a successful purchase shows on the map, so a wrongly
  // started one would be caught here.
  runFor(2);
  EXPECT_EQ(bakery().currentSize().x, 8);
  EXPECT_EQ(stock("MN00001"), 4999);
  ToastPopup::instance()->back();

  tapOn(*card(*list, "QXEXTEND0002"));
  EXPECT_EQ(popupCount(), 0) << "every popup closes before the map grows";
  // The map grows after the popups have closed, not within the tap, so the new width can be read
  // only once this time has run.
  runFor(1.1);
  EXPECT_EQ(bakery().currentSize().x, 9);
  EXPECT_EQ(stock("QXEXTEND0002"), 1);
  EXPECT_EQ(stock("MN00005"), 0) << "paid with the event cash";
  EXPECT_EQ(popupsOfKind<ExtendCompletePopup>(), 1);

  RootUI::getInstance().removeObjectsAtLayer(UILayerConstants::POPUP_LAYER);
  list = openList();
  // The offer follows the map width at the moment of opening; the unbought extensions of width 8
  // are no longer listed.
  EXPECT_EQ(codesOf(*list), (std::vector<std::string>{"QXEXTEND0004", "QXEXTEND0005", "QXEXTEND0006"}))
      << "the next opening offers the new width";
}

TEST_F(ExtensionShopTest, TheLimitScreenIsRefilledOnlyWhenTheListGoesBack) {
  setLevel(7);
  player().setMaxDecoPts(100);
  // Enough for one purchase at 5000, which leaves the 1000 checked at the end.
  setStock("MN00001", 6000);
  ScreenRegistry::getInstance().open("FurnitureLimitInfoPopup");
  settle();
  auto screen = topPopup<FurnitureLimitInfoPopup>();
  ASSERT_TRUE(screen);
  const std::string before = label(*screen, "chairLimitLabel");

  tap(*screen, "btn_extend");
  settle();
  auto list = topPopup<StoreExtendShop>();
  ASSERT_TRUE(list);
  // Changes the limit behind the open list, so the screen's old label is out of date and a refill
  // becomes visible as a different text.
  player().setPurchasedChairLimit(player().purchasedChairLimit() + 1);
  tap(*screen, "btn_extend");
  EXPECT_EQ(popupCount(), 2) << "no second list while one is open";
  tap(*list, "backbtn");
  // Comparing pointers shows that the screen itself stayed open and was not replaced by a new one.
  EXPECT_EQ(topPopup<FurnitureLimitInfoPopup>(), screen) << "back leaves the limit screen open";
  EXPECT_NE(label(*screen, "chairLimitLabel"), before) << "and refills it";

  tap(*screen, "btn_extend");
  settle();
  tap(*topPopup<StoreExtendShop>(), "cancle");
  EXPECT_EQ(popupCount(), 0) << "the close button clears every popup";

  // The close button removed the limit screen as well, so it has to be opened again before the
  // purchase path can be tried.
  ScreenRegistry::getInstance().open("FurnitureLimitInfoPopup");
  settle();
  tap(*topPopup<FurnitureLimitInfoPopup>(), "btn_extend");
  settle();
  ASSERT_TRUE(topPopup<StoreExtendShop>());
  tapOn(*card(*topPopup<StoreExtendShop>(), "QXEXTEND0001"));
  EXPECT_EQ(popupCount(), 0) << "a purchase closes the limit screen too";
  runFor(1.1);
  EXPECT_EQ(bakery().currentSize().x, 9);
  EXPECT_EQ(stock("MN00001"), 1000);
}

}  // namespace
}  // namespace velku
