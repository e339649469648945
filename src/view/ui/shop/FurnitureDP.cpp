/*
 * Fills the card of a piece for sale and decides what a tap on it does. The lock is drawn once in
 * the constructor, while a tap asks locked() again and so goes by the player's level at that
 * moment. A shared flag holds a locked card to one toast until that toast's hide event.
 */
#include "view/ui/shop/FurnitureDP.h"

#include "data/TextDataManager.h"
#include "data/UserDataManager.h"
#include "data/constants/DebugFlags.h"
#include "data/event/PopupEvent.h"
#include "data/vo/UserVO.h"
#include "view/ui/RootUI.h"
#include "view/ui/UILabel.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {

FurnitureDP::FurnitureDP(const GameObjectPtr& record, Callback onSelected) : ShopItemCard(record, std::move(onSelected)) {
  setText("nameTf", record->name());
  const ItemPtr price = record->price();
  setText("priceTf", price ? std::to_string(price->cnt()) : std::string());
  if (price) {
    showPaymentSymbol(price->code());
  } else {
    hidePaymentSymbols();
  }
  showDecoration(*record);
  showLock();
  showPicture(record->code(), PICTURE_HEIGHT_SHARE, PICTURE_LIFT);
}

// Reaching the limit is enough: level 5 passes limit 5, level 4 does not. The debug flag opens the
// card at any level.
bool FurnitureDP::locked() const { return !DebugFlags::SKIP_PURCHASE_CHECK && UserDataManager::getInstance().level() < record()->levelLimit(); }

void FurnitureDP::showLock() const {
  const bool closed = locked();
  setText("decoLvTf", std::to_string(record()->levelLimit()) + "Lv");
  setShown("locksymbol", closed);
  setShown("blockImg", closed);
  setShown("decoLvTf", closed);
  if (const auto level = label("decoLvTf"); level && closed) level->setColor(WHITE);
}

void FurnitureDP::onTouchPhaseEnded(platform::TouchEvent& event) {
  if (!locked()) return ShopItemCard::onTouchPhaseEnded(event);
  if (*toastShown_) return;
  auto toast = std::make_shared<ToastPopup>(TextDataManager::getInstance().getText(LOCKED_TEXT));
  *toastShown_ = true;
  // The toast can outlive the card, so the listener holds its own share of the flag instead of the
  // card's this pointer.
  toast->addEventListener(PopupEvent::HIDE_POPUP, [shown = toastShown_](platform::Event&) { *shown = false; });
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, toast);
}

}  // namespace velku
