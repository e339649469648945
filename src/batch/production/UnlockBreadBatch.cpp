/*
 * Buys a recipe and opens it. The purchase page and the payment run first and settle "result"; the
 * recipe is then opened and its notice shown when that result is true. The splash view covers the
 * whole run and is hidden last.
 */
#include "batch/production/UnlockBreadBatch.h"

#include "batch/error/HandleErrorTask.h"
#include "batch/item/ItemLedgerSteps.h"
#include "batch/item/ServerPageSteps.h"
#include "batch/splash/SplashSteps.h"
#include "data/QuestDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/vo/BreadGroupVO.h"
#include "view/ui/RootUI.h"
#include "view/ui/levelup/BreadUnlockPopup.h"

namespace velku {

void UnlockBreadTask::execute() {
  // Here "bread" holds a recipe group, while the oven's batches keep a single bread row under the
  // same key.
  const auto recipe = batchParam()->get<BreadGroupVO>(BatchParameterType::BREAD);
  if (batchParam()->get<bool>(BatchParameterType::RESULT) == true && recipe) {
    recipe->setIsOpen(true);
    RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER,
                                           std::make_shared<BreadUnlockPopup>(std::vector<BreadGroupPtr>{recipe}));
  }
  finishBatch();
}

UnlockBreadBatch::UnlockBreadBatch() {
  addBatchProcess(std::make_shared<ShowPageLoadingSplashView>());
  addBatchProcess(std::make_shared<CallPurchaseItemPageTask>());
  addBatchProcess(std::make_shared<LoseItemTask>());
  addBatchProcess(std::make_shared<GetItemTask>());
  // Must follow LoseItemTask, or the recipe would open before the payment is decided.
  addBatchProcess(std::make_shared<UnlockBreadTask>());
  addBatchProcess(std::make_shared<HandleErrorTask>());
  addBatchProcess(std::make_shared<HidePageLoadingSplashView>());
}

void UnlockBreadBatch::batchAllComplete() {
  // Queued before the base class reports the end, and also after a refused payment.
  QuestDataManager::getInstance().pushQuestClearCheckToQueue();
  BatchProcessManager::batchAllComplete();
}

}  // namespace velku
