/*
 * Turns an action, a word with an optional parameter, into the opening of a screen. A dotted link
 * is first split into the same kind of list, so both entry points end in one lookup in a fixed
 * table. The shop routes create a shop popup and then pick its section; the others hand over to
 * the machine links, the HUD hooks, the screen registry or the offer wall.
 */
#include "view/router/PopupActionHandler.h"

#include <functional>
#include <map>
#include <memory>

#include "ad/IgawManager.h"
#include "batch/letter/LetterSteps.h"
#include "data/StringFormatter.h"
#include "view/gameobj/machine/MachineQuickLinks.h"
#include "view/ui/RootUI.h"
#include "view/ui/ScreenRegistry.h"
#include "view/ui/hud/HudHooks.h"
#include "view/ui/shop/ShopPopup.h"

namespace velku {

namespace {

using Route = std::function<void(const std::string& parameter)>;

// The popup is handed to its layer before it is returned, so a caller picks the section only
// afterwards. Each call makes a new popup.
std::shared_ptr<ShopPopup> openShop() {
  auto shop = std::make_shared<ShopPopup>();
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, shop);
  return shop;
}

const std::map<std::string, Route>& routes() {
  using W = PopupActionConstants;
  static const std::map<std::string, Route> table = {
      {W::INTERIOR, [](const std::string& tab) { openShop()->interiorShop(tab); }},
      {W::COOKER, [](const std::string& tab) { openShop()->cookerShop(tab); }},
      {W::EXTENSION, [](const std::string&) { openShop()->storeShop(); }},
      {W::CASHSHOP,
       [](const std::string& tab) {
         const auto shop = openShop();
         // A link without a parameter arrives as an empty string and takes the overload without a
         // tab; "cashshop.tab1" calls itemShop("tab1").
         tab.empty() ? shop->itemShop() : shop->itemShop(tab);
       }},
      {W::BAKE, [](const std::string& tab) { MachineQuickLinks::bake(tab); }},
      {W::MATERIAL, [](const std::string&) { MachineQuickLinks::material(); }},
      {W::CHARSHOP,
       [](const std::string&) { HudHooks::getInstance().startBatch("ShowCharPopupBatch", std::make_shared<BatchParam>(), {}); }},
      {W::INVITE_EVENT, [](const std::string&) { ScreenRegistry::getInstance().open("InviteEventPopup"); }},
      {W::PACKAGE_EVENT, [](const std::string&) { ScreenRegistry::getInstance().open("PackageBannerPopup"); }},
      {W::IGWORKS,
       [](const std::string&) {
         // The batch is created and started inside the callback, so no letters are refreshed until
         // the offer wall calls it.
         IgawManager::getInstance().openOfferWall([] { std::make_shared<RefreshLetterBatch>()->startBatch(); });
       }},
  };
  return table;
}

}  // namespace

void PopupActionHandler::handleStringToPopupAction(const std::vector<std::string>& action) {
  if (action.empty()) return;
  const auto route = routes().find(action.front());
  if (route == routes().end()) return;
  // Words after the second are ignored: {"bake", "a", "b"} runs the bake route with "a".
  route->second(action.size() > 1 ? action[1] : std::string());
}

void PopupActionHandler::handleLink(const std::string& dotted) {
  handleStringToPopupAction(StringFormatter::split(dotted, '.'));
}

}  // namespace velku
