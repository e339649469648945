/*
 * Runs the purchase of a map extension as a queue of steps that talk through shared batch
 * parameters. A first step refuses a purchase that cannot grow the square by setting a false
 * result and an error there. The steps behind it still get their turn, so the growing step reads
 * that result before it touches the map, and the error step near the end tells the player. Growth
 * is spread over two calls, with a delayed call between them.
 */
#include "batch/deco/ExtendMapBatch.h"

#include "batch/error/HandleErrorTask.h"
#include "batch/item/ItemLedgerSteps.h"
#include "batch/map/MapSteps.h"
#include "batch/production/MachineSaveSteps.h"
#include "batch/quest/QuestProgressSteps.h"
#include "batch/quest/QuestSharedSteps.h"
#include "batch/splash/SplashSteps.h"
#include "batch/ui/UpdateHudUITasks.h"
#include "data/TextDataManager.h"
#include "data/UserDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/GameErrorCode.h"
#include "data/constants/GameErrorVO.h"
#include "data/vo/UserVO.h"
#include "view/gameobj/GameMap.h"
#include "view/gameobj/UserMap.h"
#include "view/ui/RootUI.h"
#include "view/ui/popup/ExtendCompletePopup.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {

namespace {

// Looked up afresh on each call and dereferenced unchecked, so a user map must exist before a step
// here runs.
UserMap& playerMap() { return *GameMap::getInstance()->userMap(); }

bool isFullSize() { return playerMap().currentSize().x >= ExtendMapTask::FULL_SIZE; }

// Stops the purchase of an extension that could not grow the square: the square is at full size,
// or the item names no side of the square.
class RefuseExtensionTask : public AbstractBatchTask {
 public:
  void execute() override {
    const BatchParamPtr param = batchParam();
    const auto* gains = ItemGains::of(*param);
    // Only the first gain is looked at; an absent or empty list leaves this null and is refused
    // below.
    const ItemPtr gain = gains && !gains->empty() ? gains->front() : nullptr;
    std::shared_ptr<GameErrorVO> refusal;
    // Full size is tested first, so a player at the limit gets that message even when the item is
    // wrong too.
    if (isFullSize())
      refusal = std::make_shared<GameErrorVO>(GameErrorCode::MAP_FULL_SIZE);
    else if (!gain || !ExtendMapBatch::namesASide(gain->name()))
      refusal = std::make_shared<GameErrorVO>(GameErrorCode::PARAM_INVALID_ERROR, "gain");
    if (refusal) {
      param->set(BatchParameterType::RESULT, false);
      param->set(BatchParameterType::ERROR, refusal);
    }
    // The queue goes on after a refusal as well, because the error step further down has to report
    // it.
    finishBatch();
  }
};

}  // namespace

void ExtendMapTask::execute() {
  if (batchParam()->get<bool>(BatchParameterType::RESULT) == false || isFullSize()) return finishBatch();
  auto toast = std::make_shared<ToastPopup>(TextDataManager::getInstance().getText(TOAST_TEXT));
  RootUI::getInstance().addChild(toast);
  // Held weakly, so that a toast gone before the delay ends is simply not found by extend().
  toast_ = toast;
  // The callback owns the task through `self`, which keeps it alive until the delay is over; the
  // batch waits, as finishBatch() is only called in extend().
  platform::Juggler::main().delayedCall(
      [self = std::static_pointer_cast<ExtendMapTask>(shared_from_this())] { self->extend(); }, TOAST_SECONDS);
}

void ExtendMapTask::extend() {
  if (const auto toast = toast_.lock()) toast->removeFromParent();
  playerMap().extendUserMap();
  if (showPopup_)
    RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, std::make_shared<ExtendCompletePopup>());
  finishBatch();
}

ExtendMapBatch::ExtendMapBatch() {
  addBatchProcess(std::make_shared<RefuseExtensionTask>());
  addBatchProcess(std::make_shared<ShowPageLoadingSplashView>());
  addBatchProcess(std::make_shared<LoseItemTask>());
  addBatchProcess(std::make_shared<ExtendMapTask>());
  addBatchProcess(std::make_shared<UpdateRightTopUITask>());
  addBatchProcess(std::make_shared<CallSaveMapPageTask>());
  addBatchProcess(std::make_shared<SaveAllFreezerDataTask>());
  addBatchProcess(std::make_shared<SaveAllOvenDataTask>());
  addBatchProcess(std::make_shared<SaveAllStandDataTask>());
  addBatchProcess(std::make_shared<UpdateExtendedQuestStatusTask>());
  addBatchProcess(std::make_shared<SaveArchiveDataTask>());
  addBatchProcess(std::make_shared<GetItemTask>());
  // Reports while the loading view is still up; hiding it comes last, after a refusal too.
  addBatchProcess(std::make_shared<HandleErrorTask>());
  addBatchProcess(std::make_shared<HidePageLoadingSplashView>());
}

bool ExtendMapBatch::namesASide(const std::string& name) {
  // FULL_SIZE itself is left out, since a square of that side has no further step to grow.
  for (int side = UserMap::FIRST_SIZE; side < ExtendMapTask::FULL_SIZE; ++side)
    if (name.find(std::to_string(side)) != std::string::npos) return true;
  return false;
}

void ExtendMapBatch::batchAllComplete() {
  // Runs without a look at the result, and before the base class completes the batch.
  UserDataManager::getInstance().user()->updateExtensionFurnitureLimit();
  BatchProcessManager::batchAllComplete();
}

}  // namespace velku
