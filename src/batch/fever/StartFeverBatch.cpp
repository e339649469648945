/*
 * Starts a fever through a chain of steps that share one parameter object. A false RESULT in it
 * makes the steps defined here skip their main work but still finish, so the chain goes on to show
 * the error and lift the input block. The stickers are taken early, so a later failure has to
 * return them. Fever state itself is global: the flag and combo in GameConstants, and the current
 * leader held by FeverCustomer.
 */
#include "batch/fever/StartFeverBatch.h"

#include "batch/error/HandleErrorTask.h"
#include "batch/item/ItemLedgerSteps.h"
#include "batch/item/ServerPageSteps.h"
#include "batch/map/MapSteps.h"
#include "batch/quest/QuestProgressSteps.h"
#include "batch/quest/QuestSharedSteps.h"
#include "batch/splash/SplashSteps.h"
#include "batch/ui/UpdateHudUITasks.h"
#include "data/GameStateManager.h"
#include "data/ItemDataManager.h"
#include "data/asset/SoundPlayer.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/GameConstants.h"
#include "data/constants/ItemCode.h"
#include "data/constants/QuestTargetKey.h"
#include "data/event/GameStateEvent.h"
#include "util/LogTag.h"
#include "util/Logger.h"
#include "view/gameobj/GameMap.h"
#include "view/gameobj/UserMap.h"
#include "view/gameobj/character/CustomerSpawnHandler.h"
#include "view/gameobj/character/FeverCustomer.h"
#include "view/gameobj/layer/Layer.h"
#include "view/ui/AbstractUIComp.h"
#include "view/ui/RootUI.h"
#include "view/ui/fever/FeverSplash.h"

namespace velku {

namespace {

// An unset RESULT, or no parameter object at all, counts as success; an explicit false is what
// stops the work.
bool stillSucceeding(const BatchParamPtr& param) { return !param || param->getOr(BatchParameterType::RESULT, true); }

// Gives a callback an owning pointer of the step's own type, which keeps the step alive until the
// callback has run.
template <class Step>
std::shared_ptr<Step> selfOf(Step* step) {
  return std::static_pointer_cast<Step>(step->shared_from_this());
}

// No fever after all: the batch fails, and the stickers paid for it come back, saved at once.
void giveBackStickers(const BatchParamPtr& param, const std::string& why) {
  Logger::writeLog(LogTag::FEVER, why);
  param->set(BatchParameterType::RESULT, false);
  // Without a cost entry there is nothing to return, but the start still fails.
  if (const auto cost = param->get<ItemVO>(BatchParameterType::COST)) {
    ItemDataManager& items = ItemDataManager::getInstance();
    items.getItem(cost->code(), cost->cnt());
    items.saveItemData();
  }
  // The HUD was already redrawn with the lowered stock, so it has to be drawn again after the
  // refund.
  RootUI& root = RootUI::getInstance();
  for (const auto& part : {root.rightBottomUI(), root.leftTopUI()})
    if (part) part->update();
}

}  // namespace

void SpawnFeverCustomerTask::execute() {
  if (!stillSucceeding(batchParam())) return finishBatch();
  // Finishing inside the callback holds back the next steps until the leader is there. A failure
  // is recorded before finishBatch, since those steps read RESULT.
  CustomerSpawnHandler::getInstance().spawnFeverCustomer([self = selfOf(this)](const std::shared_ptr<Character>& leader) {
    if (!leader) giveBackStickers(self->batchParam(), "no fever leader could be made; the stickers are given back");
    self->finishBatch();
  });
}

void ShowFeverSplashTask::execute() {
  if (!stillSucceeding(batchParam())) return finishBatch();
  SoundPlayer::playSound(SOUND);
  // Paired with the restart in onSplashGone, which therefore has to run on both paths below.
  CustomerSpawnHandler::getInstance().stopSpawnNormalCustomer();
  RootUI& root = RootUI::getInstance();
  root.hideLayer(UILayerConstants::BASE_UI_LAYER);
  const auto splash = std::make_shared<FeverSplash>([self = selfOf(this)] { self->onSplashGone(); });
  // If the layer does not take the splash, its callback cannot be relied on, so the step moves on
  // at once instead of leaving the chain waiting.
  if (!root.addObjectAtLayer(UILayerConstants::POPUP_LAYER, splash)) onSplashGone();
}

// The flag is set before the spawner restarts, so that spawning resumes with the fever already on.
void ShowFeverSplashTask::onSplashGone() {
  GameConstants::FEVER_COMBO = 0;
  GameConstants::IS_FEVER = true;
  CustomerSpawnHandler::getInstance().startSpawnNormalCustomer();
  finishBatch();
}

void StartFeverPostActionTask::execute() {
  // Comes before the success check, so a failed start also releases the camera.
  if (GameMap* world = GameMap::existing()) world->setCamState(CameraActionState::IDLE);
  if (!stillSucceeding(batchParam())) return finishBatch();
  if (const auto leader = FeverCustomer::getInstance()) {
    leader->startFever();
    GameStateEvent started(GameStateEvent::FEVER_STARTED);
    GameStateManager::getInstance().dispatchEvent(started);
  } else {
    // The leader was taken off the map meanwhile: nothing would ever end this fever.
    GameConstants::IS_FEVER = false;
    // ShowFeverSplashTask hid this layer and does not show it again itself, so this branch has to.
    RootUI::getInstance().showLayer(UILayerConstants::BASE_UI_LAYER);
    giveBackStickers(batchParam(), "the fever leader left before the parade; no fever, the stickers are given back");
  }
  finishBatch();
}

// The transparent splash goes up first and comes down last, around the whole chain. LoseItemTask
// precedes the HUD updates, which then show the lowered stock. HandleErrorTask follows the steps
// that may set RESULT to false.
StartFeverBatch::StartFeverBatch() {
  addBatchProcess(std::make_shared<ShowTransparentSplashTask>());
  addBatchProcess(std::make_shared<CallUseStickerPageTask>());
  addBatchProcess(std::make_shared<LoseItemTask>());
  addBatchProcess(std::make_shared<UpdateRightBottomUITask>());
  addBatchProcess(std::make_shared<UpdateLeftTopUITask>());
  addBatchProcess(std::make_shared<SpawnFeverCustomerTask>());
  addBatchProcess(std::make_shared<MoveCamToTargetTask>());
  addBatchProcess(std::make_shared<ShowFeverSplashTask>());
  addBatchProcess(std::make_shared<StartFeverPostActionTask>());
  addBatchProcess(std::make_shared<UpdateStickerrQuestStatusTask>(QuestTargetKey::FRVER_INVOKE));
  addBatchProcess(std::make_shared<SaveArchiveDataTask>());
  addBatchProcess(std::make_shared<HandleErrorTask>());
  addBatchProcess(std::make_shared<HideTransparentSplashTask>());
}

}  // namespace velku
