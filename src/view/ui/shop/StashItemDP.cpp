/*
 * Turns the shop card into a stash card: the unplaced count goes into the price text, and the
 * payment symbols and lock images are hidden.
 */
#include "view/ui/shop/StashItemDP.h"

namespace velku {

StashItemDP::StashItemDP(const GameObjectPtr& record, Callback onSelected) : ShopItemCard(record, std::move(onSelected)) {
  setText("nameTf", record->name());
  setText("priceTf", "x " + std::to_string(record->owningCnt()));
  setText("decoLvTf", "");
  showDecoration(*record);
  hidePaymentSymbols();
  setShown("locksymbol", false);
  setShown("blockImg", false);
  showPicture(record->code(), PICTURE_HEIGHT_SHARE);
}

}  // namespace velku
