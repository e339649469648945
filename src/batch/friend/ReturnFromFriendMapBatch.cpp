/*
 * Steps of this batch run in the order the constructor adds them: the map is laid from its save
 * slot, the machines get their saved state, tables are matched with chairs, and a loading view
 * covers the work. Once they are done, batchAllComplete hands the map back to the player and sets
 * play going again.
 */
#include "batch/friend/ReturnFromFriendMapBatch.h"

#include "batch/friend/VisitedFriend.h"
#include "batch/gamedata/RestoreSteps.h"
#include "batch/map/MapSteps.h"
#include "batch/splash/SplashSteps.h"
#include "data/GameStateConstants.h"
#include "data/GameStateManager.h"
#include "data/ItemDataManager.h"
#include "data/LocalSlots.h"
#include "data/QuestDataManager.h"
#include "data/storage/SaveDataClassification.h"
#include "data/vo/ValueConversion.h"
#include "view/gameobj/GameMap.h"
#include "view/gameobj/UserMap.h"
#include "view/gameobj/character/CustomerSpawnHandler.h"

namespace velku {

void LoadUserMapDataTask::execute() {
  GameMap::getInstance()->userMap()->restoreUserMap(LocalSlots::load(SaveDataClassification::MAP));
  finishBatch();
}

ReturnFromFriendMapBatch::ReturnFromFriendMapBatch() {
  addBatchProcess(std::make_shared<ShowPageLoadingSplashView>());
  addBatchProcess(std::make_shared<LoadUserMapDataTask>());
  // Needs the player's map laid by the step before, because the saved stand, freezer and oven data
  // belong to machines of that map.
  addBatchProcess(std::make_shared<LoadUserKitcheDataTask>());
  addBatchProcess(std::make_shared<MatchTableChairConnTask>());
  addBatchProcess(std::make_shared<HidePageLoadingSplashView>());
}

void ReturnFromFriendMapBatch::batchAllComplete() {
  // The owner changes back before the state does, so the game is not in play again while the map
  // still names the friend.
  VisitedFriend::getInstance().clear();
  GameStateManager::getInstance().setState(GameStateConstants::IN_GAME_STATE);
  CustomerSpawnHandler::getInstance().startSpawnNormalCustomer();
  QuestDataManager::getInstance().pushQuestClearCheckToQueue();
  ItemDataManager::getInstance().drawPlayerCharacter();
  BatchProcessManager::batchAllComplete();
}

}  // namespace velku
