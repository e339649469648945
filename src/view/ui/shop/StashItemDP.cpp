#include "view/ui/shop/StashItemDP.h"

namespace velku {

StashItemDP::StashItemDP(const GameObjectPtr& record, Callback onSelected)
    : FurnitureCard(record, {PICTURE_HEIGHT_SHARE, 0}, std::move(onSelected)) {
  setText("priceTf", "x " + std::to_string(record->owningCnt()));
  setText("decoLvTf", "");
  for (const char* hidden : {"paysymbol_gold", "paysymbol_cash", "paysymbol_heart", "locksymbol", "blockImg"}) setShown(hidden, false);
}

}  // namespace velku
