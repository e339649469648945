/*
 * Takes a chosen extension from the price check to either a shortage report or the map extension
 * batch. choose() is the entry and makes sure that a price exists, which buy() relies on. A
 * shortage goes through a small batch of its own, as a failed result for HandleErrorTask.
 */
#include "view/ui/shop/ExtensionPurchase.h"

#include "batch/BatchProcessManager.h"
#include "batch/error/HandleErrorTask.h"
#include "batch/item/ItemLedgerSteps.h"
#include "data/ItemDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/GameErrorCode.h"
#include "data/constants/GameErrorVO.h"
#include "data/constants/ItemCode.h"
#include "view/gameobj/deco/DecoObjectHandlingOverlay.h"
#include "view/ui/RootUI.h"
#include "view/ui/hud/HudHooks.h"

namespace velku {

bool ExtensionPurchase::affordable(const ItemVO& price) {
  const ItemDataManager& items = ItemDataManager::getInstance();
  // Both cash codes are checked against the same cashCnt() total. For other codes a missing stock
  // entry counts as not affordable.
  if (price.code() == ItemCode::CASH || price.code() == ItemCode::EVENT_CASH) return items.cashCnt() >= price.cnt();
  const ItemPtr stock = items.findItemByCode(price.code());
  return stock && stock->cnt() >= price.cnt();
}

void ExtensionPurchase::choose(const ExtensionPtr& extension) {
  const ItemPtr price = extension ? extension->price() : nullptr;
  if (!price) return;
  if (affordable(*price)) return buy(*extension);
  reportShortage(*price);
}

void ExtensionPurchase::reportShortage(const ItemVO& price) {
  auto report = std::make_shared<BatchParam>();
  report->set(BatchParameterType::RESULT, false);
  report->set(BatchParameterType::ERROR, std::make_shared<GameErrorVO>(GameErrorCode::NOT_ENOUGH_ITEM, price.code()));
  auto batch = std::make_shared<BatchProcessManager>();
  batch->addBatchProcess(std::make_shared<HandleErrorTask>());
  batch->startBatch(report);
}

void ExtensionPurchase::buy(const ExtensionVO& extension) {
  RootUI::getInstance().removeObjectsAtLayer(UILayerConstants::POPUP_LAYER);
  // The popups are already gone here. A held piece that cannot be settled ends the purchase before
  // the batch with its cost is started.
  if (DecoObjectHandlingOverlay::held() && !DecoObjectHandlingOverlay::getInstance().treatHandlingObject()) return;
  // The count is set on a clone, so the extension's own record keeps its count.
  const ItemPtr bought = std::static_pointer_cast<ItemVO>(extension.clone());
  bought->setCnt(1);
  auto param = std::make_shared<BatchParam>();
  param->set(BatchParameterType::COST, ItemVO::makeAmount(extension.price()->code(), extension.price()->cnt()));
  ItemGains::set(*param, {bought});
  HudHooks::getInstance().startBatch(BATCH, param, {});
}

}  // namespace velku
