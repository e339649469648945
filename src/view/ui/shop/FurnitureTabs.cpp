/*
 * Keeps the tab tables of the interior and cooker lists, finds tabs in them by id and remembers a
 * list's last tab. The tables are function-local statics, so references and pointers into them
 * stay valid while the program runs.
 */
#include "view/ui/shop/FurnitureTabs.h"

#include "platform/core/Singleton.h"
#include "view/gameobj/GameObjectType.h"

namespace velku {

const std::vector<FurnitureTab>& InteriorTabConstants::tabs() {
  static const std::vector<FurnitureTab> all = {
      {TABLE, GameObjectType::TABLE}, {CHAIR, GameObjectType::CHAIR}, {DECO, GameObjectType::DECO},
      {HANGER, GameObjectType::HANGER}, {TILE, GameObjectType::TILE}, {WALL, GameObjectType::WALL},
      {CASHER, GameObjectType::CASHER},
  };
  return all;
}

const std::vector<FurnitureTab>& CookerTabConstants::tabs() {
  static const std::vector<FurnitureTab> all = {
      {OVEN, GameObjectType::OVEN}, {STAND, GameObjectType::STAND}, {FREEZER, GameObjectType::FREEZER}};
  return all;
}

const FurnitureTab& furnitureTabById(const std::vector<FurnitureTab>& tabs, const std::string& id) {
  for (const auto& tab : tabs)
    if (tab.id == id) return tab;
  return tabs.front();
}

void CachedTab::remember(const std::string& id) {
  id_ = id;
  // One reset is registered at a time; running it clears this flag too, so the next remembered tab
  // registers again.
  if (resetRegistered_) return;
  resetRegistered_ = true;
  // A test's fresh process state starts without a remembered tab.
  platform::SingletonRegistry::add([this] {
    id_.reset();
    resetRegistered_ = false;
  });
}

const FurnitureTab& CachedTab::pick(const std::vector<FurnitureTab>& tabs, const std::string& initTab) const {
  // Both tab sets spell this id the same, so the interior constant serves cooker lists as well.
  if (initTab != InteriorTabConstants::CACHED_TAB) return furnitureTabById(tabs, initTab);
  return furnitureTabById(tabs, id_.value_or(tabs.front().id));
}

}  // namespace velku
