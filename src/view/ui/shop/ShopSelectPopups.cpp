/*
 * Builds the shop's interior and cooker lists on the shared furniture list. The setup made for a
 * list carries its layout, tabs, remembered tab, counts, card order and card maker to the base
 * class. A finished tap is offered first to the heart and gold boxes, then to the stash button,
 * and goes to the base only when neither takes it.
 */
#include "view/ui/shop/ShopSelectPopups.h"

#include "data/ItemDataManager.h"
#include "data/constants/ItemCode.h"
#include "view/ui/hud/HudHooks.h"
#include "view/ui/shop/FurnitureDP.h"

namespace velku {

namespace {

int stock(const char* code) {
  const ItemPtr item = ItemDataManager::getInstance().findItemByCode(code);
  return item ? item->cnt() : 0;
}

// The setup keeps the addresses of tabs and cache, so both must outlive it. One flag sets two
// options together: the interior list passes true for remembering the tab on change and for lazy
// cards, the cooker list false for both.
FurnitureListSetup shopSetup(const char* layout, const std::vector<FurnitureTab>& tabs, CachedTab& cache, bool lazy) {
  FurnitureListSetup setup;
  setup.layout = layout;
  setup.tabs = &tabs;
  setup.cache = &cache;
  setup.rememberOnTabChange = lazy;
  setup.lazyCards = lazy;
  setup.placeInfo = true;
  // Functions instead of numbers, so a call reads the stock of that moment. Cash comes from the
  // manager itself, not from an item record.
  setup.counts = {{"counttext1", [] { return stock(ItemCode::HEART); }},
                  {"counttext2", [] { return stock(ItemCode::GOLD); }},
                  {"counttext3", [] { return ItemDataManager::getInstance().cashCnt(); }}};
  setup.order = FurnitureOrder::questTargetsThenLevel;
  setup.makeCard = [](const GameObjectPtr& record) { return std::make_shared<FurnitureDP>(record); };
  return setup;
}

}  // namespace

ShopListPopup::ShopListPopup(FurnitureListSetup setup, std::vector<GameObjectPtr> items, const std::string& initTab)
    : FurnitureListPopup(std::move(setup), std::move(items), initTab) {}

void ShopListPopup::onClick(UICompEvent& event) {
  // Touches that have not ended stop here and do not reach the base class either.
  if (!isTouchEnd(event)) return;
  const std::string name = targetName(event);
  if (boxes_.onTap(name, *this)) return;
  if (name == "gokeeppage") return openStash();
  FurnitureListPopup::onClick(event);
}

void ShopListPopup::openStash() {
  hide();
  HudHooks::getInstance().openScreen(STASH_SCREEN, {});
}

ShopInteriorSelectPopup::ShopInteriorSelectPopup(std::vector<GameObjectPtr> items, const std::string& initTab)
    : ShopListPopup(shopSetup(LAYOUT, InteriorTabConstants::tabs(), cachedTab(), true), std::move(items), initTab) {}

CachedTab& ShopInteriorSelectPopup::cachedTab() {
  // One object for all lists of this class, alive after a list closes, so the next one can start
  // from the remembered tab.
  static CachedTab tab;
  return tab;
}

ShopCookerSelectPopup::ShopCookerSelectPopup(std::vector<GameObjectPtr> items, const std::string& initTab)
    : ShopListPopup(shopSetup(LAYOUT, CookerTabConstants::tabs(), cachedTab(), false), std::move(items), initTab) {}

CachedTab& ShopCookerSelectPopup::cachedTab() {
  static CachedTab tab;
  return tab;
}

}  // namespace velku
