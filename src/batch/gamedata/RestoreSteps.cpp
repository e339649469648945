/*
 * Puts the saved game back into the data managers, one step for each group of save slots. Small
 * values are read here directly through LocalSlots, while quests, items, recipes and machines go
 * through DataSynchronizer. Most of those steps finish from its callback, whose success flag is
 * ignored, so a failed restore does not hold up the chain.
 */
#include "batch/gamedata/RestoreSteps.h"

#include <cstdlib>

#include "data/DataSynchronizer.h"
#include "data/ExtraDataManager.h"
#include "data/LocalSlots.h"
#include "data/TimeManager.h"
#include "data/UserDataManager.h"
#include "data/constants/DebugFlags.h"
#include "data/constants/GameConstants.h"
#include "data/storage/SaveDataClassification.h"

namespace velku {

namespace {

// Anything but nothing, false, 0 or the empty text.
bool isPresent(const nlohmann::json& value) {
  if (value.is_null()) return false;
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number()) return value.get<double>() != 0;
  if (value.is_string()) return !value.get<std::string>().empty();
  // Arrays and objects end up here and count as present even when empty.
  return true;
}

// Text is read up to the first character that is not part of a number: "12.5x" gives 12.5 and
// "abc" gives 0. Values of other types give 0 as well.
double asNumber(const nlohmann::json& value) {
  if (value.is_number()) return value.get<double>();
  return value.is_string() ? std::strtod(value.get<std::string>().c_str(), nullptr) : 0;
}

// A value that is not text is written as JSON, so the number 42 becomes "42".
std::string asText(const nlohmann::json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

}  // namespace

void LoadLocalDataTask::execute() {
  ExtraDataManager& extras = ExtraDataManager::getInstance();
  const nlohmann::json recentLogin = LocalSlots::load(LocalHashKey::RECENT_LOGIN);
  extras.putKey(ExtraDataHashKey::RECENT_LOGIN,
                isPresent(recentLogin) ? asNumber(recentLogin) : TimeManager::getInstance().currentTime());
  const nlohmann::json pushedFriend = LocalSlots::load(LocalHashKey::PUSHED_FRIEND);
  extras.putKey(ExtraDataHashKey::PUSHED_FRIEND, isPresent(pushedFriend) ? asText(pushedFriend) : std::string());
  finishBatch();
}

void LoadMilestoneTask::execute() {
  const nlohmann::json milestones = LocalSlots::load(SaveDataClassification::MILESTONE);
  // An empty slot leaves the milestones in memory as they are instead of overwriting them with
  // null.
  if (!milestones.is_null()) TimeManager::getInstance().setSaveData(milestones);
  finishBatch();
}

void LoadUserQuestDataTask::execute() {
  // The chain must go on here too, so the step finishes itself when there is nothing to restore.
  if (GameConstants::NEW_USER || DebugFlags::NOT_CONNECT_STORAGE) return finishBatch();
  DataSynchronizer::synchronizeQuestData([this](bool) { finishBatch(); });
}

void LoadUserItemDataTask::execute() {
  // The empty callback means that this step does not wait for an answer; it finishes at its last
  // line. Items come first because the furniture limit below is worked out from the map extensions
  // the player owns.
  DataSynchronizer::synchronizeItemData([](bool) {});
  UserDataManager& users = UserDataManager::getInstance();
  users.user()->updateExtensionFurnitureLimit();
  // The name first: wearing the saved costume saves "userData", name included.
  DataSynchronizer::synchronizeUserData([](bool) {});
  const nlohmann::json userData = LocalSlots::load(SaveDataClassification::USERDATA);
  if (!userData.is_null()) users.setSaveData(userData);
  finishBatch();
}

void LoadUserBreadDataTask::execute() {
  DataSynchronizer::synchronizeBreadData([this](bool) { finishBatch(); });
}

void LoadUserKitcheDataTask::execute() {
  // Nested so that each kind starts when the one before has reported back, and finishBatch() runs
  // once, after the ovens. The visit's way home uses this step too, so it must work on a map laid
  // again in mid-game and not just at start-up.
  DataSynchronizer::synchronizeStandData([this](bool) {
    DataSynchronizer::synchronizeFreezerData([this](bool) {
      DataSynchronizer::synchronizeOvenData([this](bool) { finishBatch(); });
    });
  });
}

}  // namespace velku
