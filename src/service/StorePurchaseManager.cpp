/*
 * Runs one store purchase from request to delivered rewards. The rewards and the caller's callback
 * wait in pending_ until the store answers; success then sends the rewards through a batch that
 * adds the items before it refreshes the counters.
 */
#include "service/StorePurchaseManager.h"

#include "batch/BatchProcessManager.h"
#include "batch/item/ItemLedgerSteps.h"
#include "batch/ui/UpdateHudUITasks.h"
#include "platform/native/StoreBilling.h"

namespace velku {

std::optional<std::string> StorePurchaseManager::priceText(const std::string& productId) const {
  return platform::StoreBilling::getInstance().backend().priceText(productId);
}

bool StorePurchaseManager::purchase(const std::string& productId, std::vector<ItemPtr> rewards, Done done) {
  // A refused call drops its rewards and never runs its `done`; the caller learns of it from the
  // result alone.
  if (pending_) return false;
  // Must be set before the store is asked, because an answer that finds nothing pending is
  // ignored.
  pending_ = Pending{productId, std::move(rewards), std::move(done)};
  platform::StoreBilling::getInstance().backend().purchase(productId, [](const std::string& product, bool succeeded) {
    StorePurchaseManager::getInstance().onAnswer(product, succeeded);
  });
  return true;
}

void StorePurchaseManager::onAnswer(const std::string& productId, bool succeeded) {
  if (!pending_ || pending_->productId != productId) return;
  Pending purchase = std::move(*pending_);
  // Cleared before any callback runs, so `done` can start the next purchase. Moving the content
  // out does not empty the optional by itself.
  pending_.reset();
  if (!succeeded) {
    if (purchase.done) purchase.done(false);
    return;
  }
  auto batch = std::make_shared<BatchProcessManager>();
  batch->addBatchProcess(std::make_shared<GetItemTask>());
  batch->addBatchProcess(std::make_shared<UpdateRightTopUITask>());
  auto param = std::make_shared<BatchParam>();
  ItemGains::set(*param, std::move(purchase.rewards));
  batch->startBatch(param, [done = std::move(purchase.done)](BatchParamPtr) {
    if (done) done(true);
  });
}

}  // namespace velku
