/*
 * Shows the map extensions on offer and leads a chosen one to its purchase. The cards are made
 * once in the constructor and send their choice to the list, which announces it again as its own
 * event; the list's own listener then starts the purchase, so outside listeners and the purchase
 * hang on the same event. Showing runs through a batch that adds the popup first and then pushes
 * the package item.
 */
#include "view/ui/shop/StoreExtendShop.h"

#include "batch/BatchProcessManager.h"
#include "batch/item/ItemLedgerSteps.h"
#include "batch/ui/ShowPopupTask.h"
#include "data/ItemDataManager.h"
#include "data/constants/ItemCode.h"
#include "data/event/DPEvent.h"
#include "data/event/UICompEvent.h"
#include "view/ui/RootUI.h"
#include "view/ui/UILabel.h"
#include "view/ui/UIScrollLister.h"
#include "view/ui/shop/ExtensionItemDP.h"
#include "view/ui/shop/ExtensionPurchase.h"
#include "view/ui/shop/NextExtension.h"
#include "view/ui/shop/ShopItemCard.h"

namespace velku {

namespace {

// An item without a record counts as 0.
int stock(const char* code) {
  const ItemPtr item = ItemDataManager::getInstance().findItemByCode(code);
  return item ? item->cnt() : 0;
}

}  // namespace

StoreExtendShop::StoreExtendShop(const std::vector<ExtensionPtr>& extensions) : AbstractPopup(LAYOUT) {
  showCounts();
  addCards(extensions);
  addEventListener(DPEvent::SELECTED, [](platform::Event& event) {
    ExtensionPurchase::choose(std::dynamic_pointer_cast<ExtensionVO>(static_cast<DPEvent&>(event).vo()));
  });
}

std::shared_ptr<StoreExtendShop> StoreExtendShop::show() {
  // The offer is worked out at this moment; the open list does not recompute it.
  auto list = std::make_shared<StoreExtendShop>(NextExtension::offeredNow());
  auto batch = std::make_shared<BatchProcessManager>();
  batch->addBatchProcess(std::make_shared<ShowPopupTask>(list));
  batch->addBatchProcess(std::make_shared<PushPackageItemTask>(PACKAGE_KEY));
  batch->startBatch(std::make_shared<BatchParam>());
  return list;
}

void StoreExtendShop::showCounts() {
  const std::pair<const char*, int> counts[] = {{"counttext1", stock(ItemCode::HEART)},
                                                {"counttext2", stock(ItemCode::GOLD)},
                                                {"counttext3", ItemDataManager::getInstance().cashCnt()}};
  for (const auto& [id, count] : counts) {
    // A label missing from the layout is skipped, and the other counts are still shown.
    if (const auto label = std::dynamic_pointer_cast<UILabel>(findChildByID(id))) {
      label->setText(std::to_string(count));
      label->setColor(ShopItemCard::WHITE);
    }
  }
}

void StoreExtendShop::addCards(const std::vector<ExtensionPtr>& extensions) {
  const auto lister = std::dynamic_pointer_cast<UIScrollLister>(findChildByID("inpanelhlister"));
  // Without the scroll list in the layout the popup opens with no cards.
  if (!lister) return;
  for (const ExtensionPtr& extension : extensions) {
    auto card = std::make_shared<ExtensionItemDP>(extension);
    // A fresh event with the same extension is sent from the popup. The listener holds a bare
    // pointer to the popup, so a card must not send a choice after the popup is gone.
    card->addEventListener(DPEvent::SELECTED, [this](platform::Event& event) {
      DPEvent chosen(DPEvent::SELECTED, static_cast<DPEvent&>(event).vo());
      dispatchEvent(chosen);
    });
    lister->addItem(card);
  }
  // One redraw after all cards are in, not one for each card.
  lister->redrawList();
}

void StoreExtendShop::onClick(UICompEvent& event) {
  // Only a finished tap is offered to the boxes; all other events, unfinished touches included, go
  // on to the base class.
  if (isTouchEnd(event) && boxes_.onTap(targetName(event), *this)) return;
  AbstractPopup::onClick(event);
}

// Clears the whole popup layer, so hiding this list also takes away the shop screen under it.
void StoreExtendShop::hide() { RootUI::getInstance().removeObjectsAtLayer(UILayerConstants::POPUP_LAYER); }

}  // namespace velku
