#pragma once

#include <memory>
#include <string>
#include <vector>

#include "view/ui/shop/FeedBoxes.h"
#include "view/ui/shop/FurnitureListPopup.h"

namespace velku {

// What the shop's lists have beyond a furniture list: the hearts, gold and cash counts, the
// place-info line, the heart and gold boxes, and "gokeeppage" to the stash.
class ShopListPopup : public FurnitureListPopup {
 public:
  static inline const std::string STASH_SCREEN = "StashPopup";

 protected:
  ShopListPopup(FurnitureListSetup setup, std::vector<GameObjectPtr> items, const std::string& initTab);
  void onClick(UICompEvent& event) override;

 private:
  void openStash();

  FeedBoxes boxes_;
};

// The shop's list of interior pieces: seven tabs, cards made as the list scrolls to them.
class ShopInteriorSelectPopup : public ShopListPopup {
 public:
  static constexpr const char* LAYOUT = "shop_interior_config.json";

  explicit ShopInteriorSelectPopup(std::vector<GameObjectPtr> items, const std::string& initTab = "tab1");
  static CachedTab& cachedTab();
};

// The shop's list of cookers: three tabs, all cards at once.
class ShopCookerSelectPopup : public ShopListPopup {
 public:
  static constexpr const char* LAYOUT = "shop_cooker_config.json";

  explicit ShopCookerSelectPopup(std::vector<GameObjectPtr> items, const std::string& initTab = "tab1");
  static CachedTab& cachedTab();
};

}  // namespace velku
