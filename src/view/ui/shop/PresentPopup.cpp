/*
 * Opens the gift shop's interior or cooker list when its button is released. Both lists receive
 * the same pieces, filtered from the whole catalogue anew at each tap, and their tabs then divide
 * them by type.
 */
#include "view/ui/shop/PresentPopup.h"

#include <algorithm>

#include "data/ItemDataManager.h"
#include "data/constants/ItemCode.h"
#include "data/event/UICompEvent.h"
#include "view/ui/RootUI.h"
#include "view/ui/shop/PresentSelectPopups.h"

namespace velku {

PresentPopup::PresentPopup() : AbstractPopup(LAYOUT) {}

std::vector<GameObjectPtr> PresentPopup::giftablePieces() {
  const auto& all = ItemDataManager::getInstance().furnitures();
  std::vector<GameObjectPtr> giftable;
  std::copy_if(all.begin(), all.end(), std::back_inserter(giftable), [](const GameObjectPtr& piece) {
    const ItemPtr price = piece->price();
    // The price is tested for null before its code is read. Pieces priced in another currency,
    // such as gold or hearts, are left out even when they are for sale.
    return piece->isForSale() && price && (price->code() == ItemCode::CASH || price->code() == ItemCode::EVENT_CASH);
  });
  return giftable;
}

void PresentPopup::onClick(UICompEvent& event) {
  if (!isTouchEnd(event)) return;
  const std::string name = targetName(event);
  std::shared_ptr<AbstractPopup> list;
  if (name == "interiorbtn") {
    list = std::make_shared<PresentInteriorSelectPopup>(giftablePieces());
  } else if (name == "kitchinbtn") {
    list = std::make_shared<PresentCookerSelectPopup>(giftablePieces());
  } else {
    return AbstractPopup::onClick(event);
  }
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, list);
}

}  // namespace velku
