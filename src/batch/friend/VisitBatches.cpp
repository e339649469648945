/*
 * Two kinds of visit are built here from the same frame of steps: loading view up, customers out,
 * bakery swapped, state changed, progress saved, view down. The steps talk through the batch
 * parameter object: VisitNPCFriendTask reads FRIEND and stores RESULT, and
 * ChangeToVisitFriendStateTask switches the game state when RESULT is true. The owner of the shown
 * map goes through VisitedFriend, which has to change together with the map.
 */
#include "batch/friend/VisitBatches.h"

#include "batch/deco/DecoModeBatches.h"
#include "batch/error/HandleErrorTask.h"
#include "batch/friend/VisitedFriend.h"
#include "batch/quest/QuestProgressSteps.h"
#include "batch/quest/QuestSharedSteps.h"
#include "batch/queue/ActionQueue.h"
#include "batch/queue/GameSysActionConstants.h"
#include "batch/splash/SplashSteps.h"
#include "batch/ui/UpdateHudUITasks.h"
#include "data/GameStateConstants.h"
#include "data/GameStateManager.h"
#include "data/ItemDataManager.h"
#include "data/QuestDataManager.h"
#include "data/TimeManager.h"
#include "data/constants/BatchParameterType.h"
#include "view/gameobj/GameMap.h"
#include "view/gameobj/GameObjectType.h"
#include "view/gameobj/UserMap.h"
#include "view/gameobj/character/CustomerSpawnHandler.h"
#include "view/gameobj/layer/Layer.h"
#include "view/gameobj/machine/Machine.h"

namespace velku {

namespace {

// Looks in the over layer and leaves out objects of the type that are not a Machine. The layer's
// order is kept, which matters for stands, since they are paired with the desk list by index.
std::vector<MachinePtr> machinesOf(const UserMap& map, const std::string& type) {
  std::vector<MachinePtr> machines;
  for (const auto& object : map.overLayer()->findSubObjectsByType(type))
    if (auto machine = std::dynamic_pointer_cast<Machine>(object)) machines.push_back(std::move(machine));
  return machines;
}

// Every machine of the neighbour's bakery at the start of its work. They start on the game clock,
// against which they measure their work. Stands beyond the desk list stay empty.
void startNeighbourMachines(const UserMap& map, const NPCFriendVO& neighbour) {
  // A function rather than a value, so each machine gets the clock as it stands when that machine
  // is started.
  const auto now = [] { return TimeManager::getInstance().currentTime(); };
  const auto stands = machinesOf(map, GameObjectType::STAND);
  const auto& desk = neighbour.desk();
  // The shorter list sets the end: with three stands and two desk entries, stands 0 and 1 get
  // bread and stand 2 is left alone; with two stands and three entries, the last entry goes
  // unused.
  for (std::size_t i = 0; i < stands.size() && i < desk.size(); ++i)
    stands[i]->setSaveData({{"state", "selling"}, {"startTime", now()}, {"bread", desk[i]}, {"cnt", VisitNPCFriendTask::STAND_COUNT}});
  for (const auto& oven : machinesOf(map, GameObjectType::OVEN))
    oven->setSaveData({{"state", "baking"},
                       {"startTime", now()},
                       {"bread", VisitNPCFriendTask::OVEN_BREAD},
                       {"cnt", VisitNPCFriendTask::OVEN_COUNT}});
  for (const auto& freezer : machinesOf(map, GameObjectType::FREEZER))
    freezer->setSaveData({{"state", "delivering"}, {"startTime", now()}, {"material", VisitNPCFriendTask::FREEZER_MATERIAL}});
}

// The customers left as the visit began; a visit that lays nothing from home gives the shop back.
void reopenHome() {
  // In any other state, such as a visit already under way to another friend, the shown bakery is
  // not the player's, so neither customers nor the player character may be put into it.
  if (GameStateManager::getInstance().state() != GameStateConstants::IN_GAME_STATE) return;
  CustomerSpawnHandler::getInstance().startSpawnNormalCustomer();
  ItemDataManager::getInstance().drawPlayerCharacter();
}

}  // namespace

void VisitNPCFriendTask::execute() {
  // A friend that is not an NPCFriendVO casts to null, and the task ends before the map, its owner
  // or RESULT is touched.
  const auto neighbour = std::dynamic_pointer_cast<NPCFriendVO>(batchParam()->get<FriendVO>(BatchParameterType::FRIEND));
  if (!neighbour) return finishBatch();
  UserMap& map = *GameMap::getInstance()->userMap();
  VisitedFriend& visited = VisitedFriend::getInstance();
  // Held for the failure branch and to keep the former friend alive while the map is being
  // replaced. It is null when the visit starts from home, and set() then names the player as owner
  // again.
  const FriendPtr before = visited.get();
  visited.set(neighbour);
  // False means that the text laid nothing. The owner was already changed above, so it has to be
  // put back to match the bakery still shown.
  if (!map.setSaveData({{"mapData", neighbour->map()}})) {
    visited.set(before);
    reopenHome();
    return finishBatch();
  }
  // Runs after the layout, since the machines are looked up among the objects of the map just
  // laid.
  startNeighbourMachines(map, *neighbour);
  // Set after everything else has worked, because ChangeToVisitFriendStateTask takes it as leave
  // to switch the state.
  batchParam()->set(BatchParameterType::RESULT, true);
  finishBatch();
}

void ChangeToVisitFriendStateTask::execute() {
  // An unset RESULT counts as false, so a failed visit needs no mark of its own and the game stays
  // in its present state.
  if (batchParam()->getOr(BatchParameterType::RESULT, false)) {
    GameStateManager::getInstance().setState(GameStateConstants::VISIT_FRIEND);
    QuestDataManager::getInstance().pushQuestClearCheckToQueue();
  }
  finishBatch();
}

// Customers leave before the map under them is replaced, and the state changes before progress is
// saved.
VisitNPCFriendsMapBatch::VisitNPCFriendsMapBatch() {
  addBatchProcess(std::make_shared<ShowPageLoadingSplashView>());
  addBatchProcess(std::make_shared<RemoveCustomersTask>());
  addBatchProcess(std::make_shared<VisitNPCFriendTask>());
  addBatchProcess(std::make_shared<ChangeToVisitFriendStateTask>());
  addBatchProcess(std::make_shared<SaveArchiveDataTask>());
  addBatchProcess(std::make_shared<HandleErrorTask>());
  addBatchProcess(std::make_shared<UpdateLeftTopUITask>());
  addBatchProcess(std::make_shared<HidePageLoadingSplashView>());
}

// The five friend loading steps finish at once and none of them stores RESULT, so the state step
// changes nothing unless the caller's parameters already hold a true RESULT.
VisitFriendMapBatch::VisitFriendMapBatch() {
  addBatchProcess(std::make_shared<ShowPageLoadingSplashView>());
  addBatchProcess(std::make_shared<RemoveCustomersTask>());
  addBatchProcess(std::make_shared<LoadFriendInfoTask>());
  addBatchProcess(std::make_shared<LoadFriendMapDataTask>());
  addBatchProcess(std::make_shared<LoadFriendFreezerDataTask>());
  addBatchProcess(std::make_shared<LoadFriendOvenDataTask>());
  addBatchProcess(std::make_shared<LoadFriendStandDataTask>());
  addBatchProcess(std::make_shared<ChangeToVisitFriendStateTask>());
  addBatchProcess(std::make_shared<HandleErrorTask>());
  addBatchProcess(std::make_shared<UpdateFriendQuestStatusTask>(VISIT_QUEST_KEY));
  addBatchProcess(std::make_shared<SaveArchiveDataTask>());
  addBatchProcess(std::make_shared<UpdateLeftTopUITask>());
  addBatchProcess(std::make_shared<HidePageLoadingSplashView>());
}

void VisitFriendMapBatch::batchAllComplete() {
  // Queued before the base class completes the batch, so the check is already waiting when
  // completion is announced.
  ActionQueue::getInstance().pushAction(
      std::make_shared<GameAction>(GameSysActionConstants::CHECK_INDICATION, GameAction::Params{}));
  BatchProcessManager::batchAllComplete();
}

}  // namespace velku
