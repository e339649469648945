#pragma once

#include <memory>
#include <string>
#include <vector>

#include "view/ui/shop/FurnitureListPopup.h"

namespace velku {

// The stash's lists: the owned pieces by tab, a card for each with some not on the map, by level.
// Each list class remembers its own tab on every change.
class StashInteriorSelectPopup : public FurnitureListPopup {
 public:
  static constexpr const char* LAYOUT = "stash_interior_config.json";

  explicit StashInteriorSelectPopup(std::vector<GameObjectPtr> items, const std::string& initTab = "tab1");
  static CachedTab& cachedTab();
};

class StashCookerSelectPopup : public FurnitureListPopup {
 public:
  static constexpr const char* LAYOUT = "stash_cooker_config.json";

  explicit StashCookerSelectPopup(std::vector<GameObjectPtr> items, const std::string& initTab = "tab1");
  static CachedTab& cachedTab();
};

}  // namespace velku
