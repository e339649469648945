/*
 * Runs a sticker pick-up as a chain of steps over one parameter object, which start() fills with
 * the gain, the target and the description before the chain begins. The batch shares ownership of
 * the sticker, so the object outlives the steps that use it as their target.
 */
#include "batch/fever/GetFeverStickerBatch.h"

#include "batch/item/ItemLedgerSteps.h"
#include "batch/item/ServerPageSteps.h"
#include "batch/map/GaugeSteps.h"
#include "batch/quest/QuestProgressSteps.h"
#include "batch/ui/UpdateHudUITasks.h"
#include "data/QuestDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/ItemCode.h"
#include "data/constants/QuestTargetKey.h"
#include "view/gameobj/etc/FeverStickerObject.h"

namespace velku {

GetFeverStickerBatch::GetFeverStickerBatch(std::shared_ptr<FeverStickerObject> sticker) : sticker_(std::move(sticker)) {
  addBatchProcess(std::make_shared<CallGetStickerPageTask>());
  addBatchProcess(std::make_shared<UpdateStickerrQuestStatusTask>(QuestTargetKey::STICKER_HARVEST));
  // The stock grows before the HUD steps below, so they draw the new count.
  addBatchProcess(std::make_shared<GetItemTask>());
  addBatchProcess(std::make_shared<UpdateLeftTopUITask>());
  addBatchProcess(std::make_shared<UpdateRightBottomUITask>());
  addBatchProcess(std::make_shared<DrawFadeEffectTask>());
}

void GetFeverStickerBatch::start() {
  auto param = std::make_shared<BatchParam>();
  ItemGains::set(*param, {ItemVO::makeAmount(ItemCode::STICKER, 1)});
  param->set(BatchParameterType::TARGET, std::static_pointer_cast<GameObject>(sticker_));
  param->set(BatchParameterType::ACTION_DESC, DESC);
  startBatch(param);
}

// The sticker leaves the map here and not in a step, because the fade effect still needs it as
// target.
void GetFeverStickerBatch::batchAllComplete() {
  sticker_->afterGetSticker();
  QuestDataManager::getInstance().pushQuestClearCheckToQueue();
}

}  // namespace velku
