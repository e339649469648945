/*
 * Pays for furniture, adds it to the stock and places it, then updates the interior quests and
 * saves. Payment leads in both batches, because GetItemTask skips its gains once LoseItemTask has
 * set "result" false.
 */
#include "batch/item/PurchaseAndPlaceBatches.h"

#include "batch/deco/PlaceAllBatch.h"
#include "batch/error/HandleErrorTask.h"
#include "batch/item/ItemLedgerSteps.h"
#include "batch/map/GaugeSteps.h"
#include "batch/quest/QuestProgressSteps.h"
#include "batch/quest/QuestSharedSteps.h"
#include "batch/splash/SplashSteps.h"
#include "batch/ui/UpdateHudUITasks.h"

namespace velku {

PurchaseAndPlaceBatch::PurchaseAndPlaceBatch() {
  addBatchProcess(std::make_shared<ShowPageLoadingSplashView>());
  addBatchProcess(std::make_shared<StartGaugeTask>());
  addBatchProcess(std::make_shared<LoseItemTask>());
  addBatchProcess(std::make_shared<GetItemTask>());
  addBatchProcess(std::make_shared<UpdateRightTopUITask>());
  addBatchProcess(std::make_shared<DrawFadeEffectTask>());
  addBatchProcess(std::make_shared<HandleErrorTask>());
  addBatchProcess(std::make_shared<UpdateInteriorQuestStatusTask>());
  addBatchProcess(std::make_shared<SaveArchiveDataTask>());
  // The last two steps close, in reverse order, what the first two opened.
  addBatchProcess(std::make_shared<StopGaugeTask>());
  addBatchProcess(std::make_shared<HidePageLoadingSplashView>());
}

PurchaseAndPlaceAllBatch::PurchaseAndPlaceAllBatch() {
  addBatchProcess(std::make_shared<ShowPageLoadingSplashView>());
  // The whole price is taken as one amount: 20 places at 50 each ask for 1000 at once, and a
  // shortage adds none of the 20 pieces.
  addBatchProcess(std::make_shared<LoseItemTask>());
  addBatchProcess(std::make_shared<GetItemTask>());
  addBatchProcess(std::make_shared<UpdateRightTopUITask>());
  // Comes after GetItemTask, so the bought pieces are already in the stock when they are laid.
  addBatchProcess(std::make_shared<PutFurnitureAllPlacesTask>());
  addBatchProcess(std::make_shared<HandleErrorTask>());
  addBatchProcess(std::make_shared<UpdateInteriorQuestStatusTask>());
  addBatchProcess(std::make_shared<SaveArchiveDataTask>());
  addBatchProcess(std::make_shared<HidePageLoadingSplashView>());
}

}  // namespace velku
