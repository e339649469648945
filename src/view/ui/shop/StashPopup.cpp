/*
 * Opens the two stash lists and passes what is chosen in them on to placement. A list is owned by
 * the popup layer once shown; this screen keeps only weak references, which tell whether a list is
 * already open. Hiding a list clears its reference, so the next tap makes a new one from the
 * pieces owned then.
 */
#include "view/ui/shop/StashPopup.h"

#include <algorithm>

#include "data/ItemDataManager.h"
#include "data/event/DPEvent.h"
#include "data/event/PopupEvent.h"
#include "data/event/UICompEvent.h"
#include "platform/display/Touch.h"
#include "view/ui/RootUI.h"
#include "view/ui/shop/StashPlacement.h"
#include "view/ui/shop/StashSelectPopups.h"

namespace velku {

StashPopup::StashPopup() : AbstractPopup(LAYOUT) {}

// Filters by the owned count, not by the unplaced one: a piece owned twice with both on the map is
// in the result, and the list's own filter then leaves it without a card.
std::vector<GameObjectPtr> StashPopup::ownedPieces() {
  const auto& all = ItemDataManager::getInstance().furnitures();
  std::vector<GameObjectPtr> owned;
  std::copy_if(all.begin(), all.end(), std::back_inserter(owned), [](const GameObjectPtr& piece) { return piece->cnt() > 0; });
  return owned;
}

std::shared_ptr<FurnitureListPopup> StashPopup::interiorList() {
  // A list still alive is returned as it is, without being added to the layer again.
  if (auto open = interior_.lock()) return open;
  auto list = std::make_shared<StashInteriorSelectPopup>(ownedPieces(), InteriorTabConstants::CACHED_TAB);
  this->open(list, interior_);
  return list;
}

std::shared_ptr<FurnitureListPopup> StashPopup::cookerList() {
  if (auto open = cooker_.lock()) return open;
  auto list = std::make_shared<StashCookerSelectPopup>(ownedPieces(), CookerTabConstants::CACHED_TAB);
  this->open(list, cooker_);
  return list;
}

void StashPopup::open(const std::shared_ptr<FurnitureListPopup>& list, std::weak_ptr<FurnitureListPopup>& held) {
  held = list;
  std::weak_ptr<bool> alive = alive_;
  // The listener refers to a member of this screen, but the list may outlive the screen. The alive
  // token expires with the screen, and the member is touched only while it lasts.
  list->addEventListener(PopupEvent::HIDE_POPUP, [alive, &held](platform::Event&) {
    if (!alive.expired()) held.reset();
  });
  list->addEventListener(DPEvent::SELECTED, [](platform::Event& event) {
    // A record of another type casts to null, which the placement ignores.
    StashPlacement::choose(std::dynamic_pointer_cast<GameObjectVO>(static_cast<DPEvent&>(event).vo()));
  });
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, list);
}

void StashPopup::onClick(UICompEvent& event) {
  const platform::TouchEvent* touches = event.touchEvent();
  // Ends with two or more fingers are dropped entirely, so they do not reach the base class.
  if (!isTouchEnd(event) || touches == nullptr || touches->touches().size() != 1) return;
  const std::string name = targetName(event);
  if (name == "interiorgetboxbtn") {
    interiorList();
  } else if (name == "kitchingetboxbtn") {
    cookerList();
  } else {
    AbstractPopup::onClick(event);
  }
}

}  // namespace velku
