/*
 * Buys gold by running the payment, gain and counter steps in a fixed order behind the loading
 * veil.
 */
#include "batch/item/BuyGoldBatch.h"

#include "batch/item/ItemLedgerSteps.h"
#include "batch/item/ServerPageSteps.h"
#include "batch/splash/SplashSteps.h"
#include "batch/ui/UpdateHudUITasks.h"

namespace velku {

BuyGoldBatch::BuyGoldBatch() {
  addBatchProcess(std::make_shared<ShowPageLoadingSplashView>());
  addBatchProcess(std::make_shared<CallPurchaseItemPageTask>());
  // Sets "result" true unconditionally, so it must precede LoseItemTask; afterwards it would hide
  // a shortage and GetItemTask would add the gold.
  addBatchProcess(std::make_shared<CallGetGoldPageTask>());
  addBatchProcess(std::make_shared<LoseItemTask>());
  addBatchProcess(std::make_shared<GetItemTask>());
  addBatchProcess(std::make_shared<UpdateRightTopUITask>());
  addBatchProcess(std::make_shared<HidePageLoadingSplashView>());
}

}  // namespace velku
