/*
 * Switches the shop between play and decorating. Each batch does its queued work first and changes
 * the game state in its end hook, which runs after the last step and before the batch's callback.
 * What entering takes away, the customers and the player's figure, leaving brings back, so the two
 * must be kept in step.
 */
#include "batch/deco/DecoModeBatches.h"

#include "batch/levelup/LevelUpBatch.h"
#include "batch/map/MapSteps.h"
#include "batch/production/MachineSaveSteps.h"
#include "batch/splash/SplashSteps.h"
#include "data/GameStateConstants.h"
#include "data/GameStateManager.h"
#include "data/ItemDataManager.h"
#include "data/QuestDataManager.h"
#include "data/UserDataManager.h"
#include "data/constants/GameConstants.h"
#include "data/vo/UserVO.h"
#include "view/gameobj/GameMap.h"
#include "view/gameobj/UserMap.h"
#include "view/gameobj/character/CustomerSpawnHandler.h"
#include "view/gameobj/character/PathFinder.h"
#include "view/gameobj/deco/DecoObjectHandlingOverlay.h"
#include "view/gameobj/layer/Layer.h"

namespace velku {

void RemoveCustomersTask::execute() {
  // Spawning stops before the map is emptied, so that no new customer walks onto the cleared
  // floor.
  CustomerSpawnHandler::getInstance().stopSpawnNormalCustomer();
  GameMap::getInstance()->userMap()->removeAllCharacters();
  finishBatch();
}

StartDecoModeBatch::StartDecoModeBatch() { addBatchProcess(std::make_shared<RemoveCustomersTask>()); }

void StartDecoModeBatch::batchAllComplete() {
  GameStateManager::getInstance().setState(GameStateConstants::DECORATE_STATE);
  UserVO& user = *UserDataManager::getInstance().user();
  user.setPrevDecoPts(user.maxDecoPts());
  // The override replaces the default hook, so the caller's all-complete callback is reached only
  // through this call.
  BatchProcessManager::batchAllComplete();
}

// The flags are judged while the batch is built; a piece touched after that adds no save step.
// With only ovenChanged true, the oven slot is written and the other two machine slots are left
// alone.
CleanUpDecoModeBatch::CleanUpDecoModeBatch(bool freezerChanged, bool ovenChanged, bool standChanged) {
  addBatchProcess(std::make_shared<ShowPageLoadingSplashView>());
  addBatchProcess(std::make_shared<CallSaveMapPageTask>());
  if (freezerChanged) addBatchProcess(std::make_shared<SaveAllFreezerDataTask>());
  if (ovenChanged) addBatchProcess(std::make_shared<SaveAllOvenDataTask>());
  if (standChanged) addBatchProcess(std::make_shared<SaveAllStandDataTask>());
  addBatchProcess(std::make_shared<MatchTableChairConnTask>());
  addBatchProcess(std::make_shared<CheckBreadUnlockTask>(UserDataManager::getInstance().level()));
  addBatchProcess(std::make_shared<HidePageLoadingSplashView>());
}

void CleanUpDecoModeBatch::batchAllComplete() {
  GameMap& world = *GameMap::getInstance();
  UserMap& map = *world.userMap();
  GameStateManager::getInstance().setState(GameStateConstants::IN_GAME_STATE);
  world.setCamState(CameraActionState::IDLE);
  // The player's figure left with the customers on entering and has to be drawn again.
  ItemDataManager::getInstance().drawPlayerCharacter();
  map.decoLayer()->removeAllSubObjects();
  map.underLayer()->reorderObject();
  CustomerSpawnHandler::getInstance().startSpawnNormalCustomer();
  map.overLayer()->setLayerActive(true);
  map.underLayer()->setLayerActive(true);
  // Cleared after the save steps have run, so the next round of decorating starts with no machine
  // kind marked as touched.
  map.ovenChanged = map.freezerChanged = map.standChanged = false;
  // Paths kept from before the edit may cross pieces that have since moved, so they are dropped
  // before customers look for new ones.
  PathFinder::clearCache();
  map.initSystemTiles();
  DecoObjectHandlingOverlay::dispose();
  GameConstants::DOES_DRINKING_CUSTOMER_EXIST = false;
  QuestDataManager::getInstance().pushQuestClearCheckToQueue();
  // Called last, so the caller's callback finds the game back in its normal state with the layers
  // active.
  BatchProcessManager::batchAllComplete();
}

}  // namespace velku
