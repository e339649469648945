/*
 * Feeds popup links to PopupActionHandler in the fixture's bakery and reads back which screens
 * stand on the popup layer. Whole links go through handleLink, and a list already split into words
 * goes through handleStringToPopupAction. The layer is emptied after each link, because the next
 * comparison looks at everything on it.
 */
#include <gtest/gtest.h>

#include "data/TextDataManager.h"
#include "game/event/EventFixture.h"
#include "view/gameobj/machine/MachineQuickLinks.h"
#include "view/router/PopupActionHandler.h"
#include "view/ui/hud/HudHooks.h"

namespace velku::test {
namespace {



class PopupActionTest : public EventTest {};

TEST_F(PopupActionTest, EachWordOpensItsScreenAndAnUnknownOneNothing) {
  std::vector<std::string> batches;
  HudHooks::getInstance().startBatch = [&batches](const std::string& name, BatchParamPtr param, HudHooks::Done) {
    batches.push_back(name + (param && param->size() == 0 ? " {}" : " ?"));
  };
  struct Case {
    const char* link;
    Screens screens;
  };
  // The list runs bottom first, so a shop link expects ShopPopup and then the screen opened above
  // it.
  for (const Case& each : {
           Case{"interior.tab2", {"ShopPopup", "ShopInteriorSelectPopup"}},
           Case{"interior", {"ShopPopup", "ShopInteriorSelectPopup"}},
           Case{"cooker.tab3", {"ShopPopup", "ShopCookerSelectPopup"}},
           Case{"extension", {"ShopPopup", "StoreExtendShop"}},
           Case{"cashshop", {"ShopPopup", "FreeShopPopup"}},
           Case{"cashshop.tab1", {"ShopPopup", "FreeShopPopup"}},
           Case{"bake.tab2", {"BreadSelectPopup"}},
           Case{"material", {"MaterialOrderPopup"}},
           Case{"invite_event", {"InviteEventPopup"}},
           Case{"package_event", {"PackageBannerPopup"}},
           Case{"charshop", {}},
           Case{"igworks", {}},
           Case{"bakery", {}},
           Case{"", {}},
       }) {
    PopupActionHandler::handleLink(each.link);
    runFor(0.6);
    EXPECT_EQ(shownScreens(), each.screens) << each.link;
    closeAll();
  }
  // The names were collected over all links, so this also proves that no other link started a
  // batch through the hook.
  EXPECT_EQ(batches, std::vector<std::string>{"ShowCharPopupBatch {}"}) << "the character room, with an empty parameter object";
}

TEST_F(PopupActionTest, BakeAndMaterialWithoutAnIdleMachineSayHowInsteadOfOpening) {
  // Both machines are put to work first, so neither word finds an idle one.
  oven()->setSaveData(MachineTest::record("baking", 0, {{"bread", "QXBREAD0022"}, {"btype", "bread"}, {"cnt", 3}}));
  freezer()->setSaveData(MachineTest::record("delivering", 0, {{"material", "QXMETL0001"}}));
  for (const auto& [word, key] : std::vector<std::pair<std::string, std::string>>{
           {"bake", MachineQuickLinks::NO_IDLE_OVEN_TEXT}, {"material", MachineQuickLinks::NO_IDLE_FREEZER_TEXT}}) {
    PopupActionHandler::handleStringToPopupAction({word});
    EXPECT_EQ(shownScreens(), Screens{"ToastPopup"}) << word;
    EXPECT_EQ(toastText(), said(key)) << word;
    closeAll();
  }
  EXPECT_EQ(said(MachineQuickLinks::NO_IDLE_OVEN_TEXT), said("#UI_TEXT_000130"));
}

}  // namespace
}  // namespace velku::test
