/*
 * Defines the loading of built-in neighbours and the follow-up to a changed friend list.
 */
#include "batch/friend/FriendLoadSteps.h"

#include "data/QuestDataManager.h"
#include "data/friend/FriendsDataManager.h"
#include "platform/core/Logger.h"
#include "util/LogTag.h"

namespace velku {

LoadNPCFriendsDataTask::LoadNPCFriendsDataTask()
    : LoadTableTask(
          package(TABLE), [](const nlohmann::json& table) { FriendsDataManager::getInstance().loadNPCFriendsFromJson(table); },
          [] {
            // Clearing makes sure that neighbours from an earlier load do not remain when the
            // table is unusable.
            FriendsDataManager::getInstance().clearNPCFriends();
            platform::logWarning(LogTag::DATA_LOAD, "no neighbour table: there is no neighbour to visit");
          }) {}

void SaveFriendNumTask::execute() {
  // The count is updated first so that the queued quest check can see it.
  FriendsDataManager::getInstance().updateFriendNum();
  QuestDataManager::getInstance().pushQuestClearCheckToQueue();
  finishBatch();
}

}  // namespace velku
