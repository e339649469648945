/*
 * Connects the screens to their three ways in: the registry by name, the HUD's opener and the
 * error reporter's cash dialog. The registry stores makers, not screens, so a popup is built when
 * it is asked for.
 */
#include "view/ui/freecharge/RewardScreens.h"

#include "ad/ADMobManager.h"
#include "batch/error/HandleErrorTask.h"
#include "data/ItemDataManager.h"
#include "platform/core/Logger.h"
#include "util/LogTag.h"
#include "view/ui/ScreenRegistry.h"
#include "view/ui/charge/ChargeSelectPopup.h"
#include "view/ui/freecharge/EventExpPopup.h"
#include "view/ui/freecharge/ExpBoosterShopPopup.h"
#include "view/ui/freecharge/FreeShopPopup.h"
#include "view/ui/hud/HudHooks.h"
#include "view/ui/package/PackagePopups.h"

namespace velku {

namespace {

// For screens that need no argument; the one handed in is ignored.
template <class Screen>
ScreenRegistry::Maker plain() {
  return [](const std::string&) { return std::make_shared<Screen>(); };
}

}  // namespace

void RewardScreens::install() {
  ScreenRegistry& screens = ScreenRegistry::getInstance();
  screens.add("FreeShopPopup", plain<FreeShopPopup>());
  screens.add("ExpBoosterShopPopup", plain<ExpBoosterShopPopup>());
  screens.add("EventExpPopup", plain<EventExpPopup>());
  // The item lists are read at each opening, not at installation, and an empty tab name leads to
  // the gold shop.
  screens.add("ChargeSelectPopup", [](const std::string& tab) {
    const ItemDataManager& items = ItemDataManager::getInstance();
    return std::make_shared<ChargeSelectPopup>(items.IABItem(), items.cashItem(),
                                               tab.empty() ? ChargeShopTabConstants::GOLD_SHOP : tab);
  });
  screens.add("PackageBannerPopup", plain<PackageBannerPopup>());
  screens.add("PlumiPackagePopup", plain<PlumiPackagePopup>());
  screens.add("BexiPackagePopup", plain<BexiPackagePopup>());

  HudHooks& hud = HudHooks::getInstance();
  // The opener set before is captured first and serves names the registry does not have, so it
  // must be in place before install() runs. The registry is asked at each call, so screens
  // registered later are found too.
  hud.openScreen = [fallback = hud.openScreen](const std::string& screen, HudHooks::Done onHidden) {
    if (!ScreenRegistry::getInstance().has(screen)) return fallback(screen, std::move(onHidden));
    ScreenRegistry::getInstance().open(screen, {}, std::move(onHidden));
  };
  HandleErrorTask::setCashShopOpener([] {
    // Hides the banner first; FreeShopPopup asks for it again when it leaves the stage.
    ADMobManager::getInstance().hideAdBanner();
    ScreenRegistry::getInstance().open("FreeShopPopup");
  });
}

}  // namespace velku
