#pragma once

#include <memory>
#include <string>
#include <vector>

#include "view/ui/shop/FurnitureListPopup.h"

namespace velku {

// The gift shop's lists: the shop's cards of the pieces payable in cash, by item set, always
// opening on the asked tab ("cached_tab" gives tab1) and remembering none. Choosing a card closes
// every popup and asks whether to send it; "gokeeppage" goes to the stash.
class PresentListPopup : public FurnitureListPopup {
 public:
  static constexpr const char* STASH_SCREEN = "StashPopup";

 protected:
  PresentListPopup(FurnitureListSetup setup, std::vector<GameObjectPtr> items, const std::string& initTab);
  void onClick(UICompEvent& event) override;
  void choose(const GameObjectPtr& record) override;
  // A tap on a control of this list only; false when the list does not handle it.
  virtual bool onOwnControl(const std::string& id);
};

class PresentInteriorSelectPopup : public PresentListPopup {
 public:
  static constexpr const char* LAYOUT = "giftshop_interior_config.json";

  explicit PresentInteriorSelectPopup(std::vector<GameObjectPtr> items, const std::string& initTab = "tab1");
};

// Its gold and cash boxes open the free-charge shop over a new shop main screen.
class PresentCookerSelectPopup : public PresentListPopup {
 public:
  static constexpr const char* LAYOUT = "giftshop_cooker_config.json";

  explicit PresentCookerSelectPopup(std::vector<GameObjectPtr> items, const std::string& initTab = "tab1");

 protected:
  bool onOwnControl(const std::string& id) override;
};

}  // namespace velku
