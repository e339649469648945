/*
 * Queues the whole drink game, from locking the map to unlocking it. The request and choice steps
 * feed the result step, which writes the gains that the paying and display steps behind it use, so
 * that order must hold. A step can cut the game short through abandon().
 */
#include "batch/drink/ServeDrinkBatch.h"

#include "batch/drink/DrinkSteps.h"
#include "batch/item/ItemLedgerSteps.h"
#include "batch/item/ServerPageSteps.h"
#include "batch/map/GaugeSteps.h"
#include "batch/map/MapSteps.h"
#include "batch/quest/QuestProgressSteps.h"
#include "batch/quest/QuestSharedSteps.h"
#include "batch/splash/SplashSteps.h"
#include "batch/ui/UpdateHudUITasks.h"
#include "data/constants/QuestTargetKey.h"

namespace velku {

ServeDrinkBatch::ServeDrinkBatch() {
  addBatchProcess(std::make_shared<DisableWorldmapTask>());
  addBatchProcess(std::make_shared<ShowTransparentSplashTask>());
  addBatchProcess(std::make_shared<ZoomCamTask>(ZOOM));
  addBatchProcess(std::make_shared<MoveCamToTargetTask>());
  addBatchProcess(std::make_shared<ShowAndHideDrinkRequestTask>());
  // The transparent splash spans the camera move and the request, and is gone before the first
  // choice popup.
  addBatchProcess(std::make_shared<HideTransparentSplashTask>());
  addBatchProcess(std::make_shared<SelectBaseTask>());
  addBatchProcess(std::make_shared<SelectMaterialTask>());
  addBatchProcess(std::make_shared<ShowResultTask>());
  addBatchProcess(std::make_shared<CallGetStickerPageTask>());
  addBatchProcess(std::make_shared<CallGetGoldPageTask>());
  addBatchProcess(std::make_shared<GetItemTask>());
  addBatchProcess(std::make_shared<UpdateRightTopUITask>());
  addBatchProcess(std::make_shared<UpdateLeftTopUITask>());
  addBatchProcess(std::make_shared<UpdateRightBottomUITask>());
  addBatchProcess(std::make_shared<PopOutItemTask>());
  addBatchProcess(std::make_shared<DrawFadeEffectTask>());
  addBatchProcess(std::make_shared<UpdateBeverageQuestStatusTask>());
  addBatchProcess(std::make_shared<UpdateStickerrQuestStatusTask>(QuestTargetKey::STICKER_HARVEST));
  addBatchProcess(std::make_shared<SaveArchiveDataTask>());
  addBatchProcess(std::make_shared<EnableWorldmapTask>());
}

void ServeDrinkBatch::abandon() {
  // Dropping comes first, or the new unlock step would go too. The constructor's own unlock step
  // is among those dropped, hence the fresh one.
  dropQueuedSteps();
  addBatchProcess(std::make_shared<EnableWorldmapTask>());
}

}  // namespace velku
