/*
 * Adapts the general furniture list to giving presents. presentSetup supplies the layout, tabs,
 * currency counts, order and cards, while the classes add their own controls and what a chosen
 * card does. A released tap goes to onOwnControl first, where a subclass handles its ids and
 * passes the others up, and what nobody claims reaches the general list.
 */
#include "view/ui/shop/PresentSelectPopups.h"

#include "data/ItemDataManager.h"
#include "data/constants/ItemCode.h"
#include "data/event/UICompEvent.h"
#include "view/ui/RootUI.h"
#include "view/ui/hud/HudHooks.h"
#include "view/ui/shop/FurnitureDP.h"
#include "view/ui/shop/PresentCountSelectPopup.h"
#include "view/ui/shop/ShopPopup.h"

namespace velku {

namespace {

int stock(const char* code) {
  const ItemPtr item = ItemDataManager::getInstance().findItemByCode(code);
  // No record of the item counts as none in stock.
  return item ? item->cnt() : 0;
}

FurnitureListSetup presentSetup(const char* layout, const std::vector<FurnitureTab>& tabs) {
  FurnitureListSetup setup;
  setup.layout = layout;
  setup.noEffect = false;
  // Only the address is kept, so the table must outlive the list; the static tab tables do.
  setup.tabs = &tabs;
  setup.counts = {{"counttext1", [] { return stock(ItemCode::EVENT_CASH); }},
                  {"counttext2", [] { return ItemDataManager::getInstance().cashCnt(); }}};
  setup.order = FurnitureOrder::byItemSet;
  setup.makeCard = [](const GameObjectPtr& record) { return std::make_shared<FurnitureDP>(record); };
  return setup;
}

}  // namespace

PresentListPopup::PresentListPopup(FurnitureListSetup setup, std::vector<GameObjectPtr> items, const std::string& initTab)
    : FurnitureListPopup(std::move(setup), std::move(items), initTab) {}

void PresentListPopup::onClick(UICompEvent& event) {
  if (isTouchEnd(event) && onOwnControl(targetName(event))) return;
  FurnitureListPopup::onClick(event);
}

bool PresentListPopup::onOwnControl(const std::string& id) {
  if (id != "gokeeppage") return false;
  // Hiding takes down every popup, so it must come before the stash opens or the stash would go
  // with them.
  hide();
  HudHooks::getInstance().openScreen(STASH_SCREEN, {});
  return true;
}

void PresentListPopup::choose(const GameObjectPtr& record) {
  // The layer is emptied before the question is added, otherwise the question would be removed
  // too.
  RootUI::getInstance().removeObjectsAtLayer(UILayerConstants::POPUP_LAYER);
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, std::make_shared<PresentCountSelectPopup>(record));
}

PresentInteriorSelectPopup::PresentInteriorSelectPopup(std::vector<GameObjectPtr> items, const std::string& initTab)
    : PresentListPopup(presentSetup(LAYOUT, InteriorTabConstants::tabs()), std::move(items), initTab) {}

PresentCookerSelectPopup::PresentCookerSelectPopup(std::vector<GameObjectPtr> items, const std::string& initTab)
    : PresentListPopup(presentSetup(LAYOUT, CookerTabConstants::tabs()), std::move(items), initTab) {}

bool PresentCookerSelectPopup::onOwnControl(const std::string& id) {
  if (id != "goldbox" && id != "cashbox") return PresentListPopup::onOwnControl(id);
  const auto shop = std::make_shared<ShopPopup>();
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, shop);
  // Called once the shop is on the layer, so that the free-charge screen opens after it and lies
  // over it.
  shop->itemShop();
  return true;
}

}  // namespace velku
