#pragma once

#include <memory>
#include <string>
#include <vector>

#include "view/ui/shop/FurnitureListPopup.h"

namespace velku {

// What the shop's lists have beyond a furniture list: the hearts, gold and cash counts, the
// place-info line, the invitation feed on "heartbox", going back on "goldbox" once its hour has
// passed, and "gokeeppage" to the stash.
class ShopListPopup : public FurnitureListPopup {
 public:
  static inline const std::string COOLDOWN_TEXT = "#UI_TEXT_000135";
  static inline const std::string INVITE_BATCH = "InviteFriendFeedBatch";
  static inline const std::string STASH_SCREEN = "StashPopup";

 protected:
  ShopListPopup(FurnitureListSetup setup, std::vector<GameObjectPtr> items, const std::string& initTab);
  void onClick(UICompEvent& event) override;

 private:
  void inviteFriends();
  void goldBox();
  void openStash();

  std::shared_ptr<bool> inviting_ = std::make_shared<bool>(false);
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
