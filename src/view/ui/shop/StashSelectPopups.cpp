/*
 * Configures the shared furniture list for the stash. Both lists use one setup and differ in
 * layout, tabs and remembered tab; the base class does the filtering, sorting and tab handling
 * from it.
 */
#include "view/ui/shop/StashSelectPopups.h"

#include "view/ui/shop/StashItemDP.h"

namespace velku {

namespace {

// Tabs and cache are kept by address and must outlive the setup.
FurnitureListSetup stashSetup(const char* layout, const std::vector<FurnitureTab>& tabs, CachedTab& cache) {
  FurnitureListSetup setup;
  setup.layout = layout;
  setup.noEffect = false;
  setup.tabs = &tabs;
  setup.cache = &cache;
  setup.rememberOnTabChange = true;
  setup.placeInfo = true;
  setup.checksIndication = false;
  setup.order = FurnitureOrder::byLevel;
  // Owned pieces that all stand on the map are left out: with 2 owned and 2 placed the unplaced
  // count is 0.
  setup.lists = [](const GameObjectVO& record) { return record.owningCnt() > 0; };
  setup.makeCard = [](const GameObjectPtr& record) { return std::make_shared<StashItemDP>(record); };
  return setup;
}

}  // namespace

StashInteriorSelectPopup::StashInteriorSelectPopup(std::vector<GameObjectPtr> items, const std::string& initTab)
    : FurnitureListPopup(stashSetup(LAYOUT, InteriorTabConstants::tabs(), cachedTab()), std::move(items), initTab) {}

CachedTab& StashInteriorSelectPopup::cachedTab() {
  // Shared by all lists of this class and kept after they close, apart from the cooker list's tab.
  static CachedTab tab;
  return tab;
}

StashCookerSelectPopup::StashCookerSelectPopup(std::vector<GameObjectPtr> items, const std::string& initTab)
    : FurnitureListPopup(stashSetup(LAYOUT, CookerTabConstants::tabs(), cachedTab()), std::move(items), initTab) {}

CachedTab& StashCookerSelectPopup::cachedTab() {
  static CachedTab tab;
  return tab;
}

}  // namespace velku
