#pragma once

#include <memory>
#include <vector>

#include "data/vo/ExtensionVO.h"
#include "view/ui/AbstractPopup.h"
#include "view/ui/shop/FeedBoxes.h"

namespace velku {

// The list of the map extensions offered at the bakery's width, one card each in catalogue
// order, with the player's hearts, gold and cash as they were on opening. A chosen card goes to
// the purchase and is announced (DPEvent::SELECTED with the extension); "backbtn" closes only the
// list, "cancle" every popup.
class StoreExtendShop : public AbstractPopup {
 public:
  static constexpr const char* LAYOUT = "shop_extend_config.json";
  static constexpr const char* PACKAGE_KEY = "extend";

  explicit StoreExtendShop(const std::vector<ExtensionPtr>& extensions);

  // Makes the list of the extensions offered now and shows it without waiting for it.
  static std::shared_ptr<StoreExtendShop> show();

  void hide() override;

 protected:
  void onClick(UICompEvent& event) override;

 private:
  void showCounts();
  void addCards(const std::vector<ExtensionPtr>& extensions);

  FeedBoxes boxes_;
};

}  // namespace velku
