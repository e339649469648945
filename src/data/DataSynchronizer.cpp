/*
 * Restores quests, items, the user's map, breads and machines from their save slots into the live
 * managers and hooks. The operations are independent calls, but the machine ones need
 * synchronizeUserData first, since it rebuilds the map on which the machines stand. The callback
 * always runs before the operation returns, and its value tells only for items and the map whether
 * saved data was found.
 */
#include "data/DataSynchronizer.h"

#include <charconv>

#include "data/ItemDataManager.h"
#include "data/LocalSlots.h"
#include "data/QuestDataManager.h"
#include "data/UserDataManager.h"
#include "data/constants/GameConstants.h"
#include "data/storage/SaveDataClassification.h"
#include "data/vo/ValueConversion.h"
#include "platform/core/Json.h"
#include "platform/core/Logger.h"
#include "util/LogTag.h"

namespace velku {

namespace {

// The machine number a slot member's key names: a whole number from 1; 0 for any other key.
std::size_t machineNumber(const std::string& key) {
  std::size_t number = 0;
  const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
  // The whole key has to be digits: "12" gives 12, while "3a", "-1", an empty key and a number too
  // large for the type give 0.
  return error == std::errc() && end == key.data() + key.size() ? number : 0;
}

void initUserMap(const nlohmann::json& savedMap) {
  // Without an installed map the call does nothing, instead of throwing on an empty function.
  if (const auto& init = PlayerMapRestoreHooks::getInstance().initUserMap) init(savedMap);
}

}  // namespace

const std::vector<std::pair<std::string, int>>& DataSynchronizer::starterItems() {
  static const std::vector<std::pair<std::string, int>> items{
      {"QXCOTM0000", 1}, {"QXDECO0006", 2}, {"QXDECO0012", 1}, {"QXDECO0010", 1}, {"QXDECO0020", 1},
      {"QXDECO0016", 1}, {"QXDECO0030", 1}, {"QXDECO0004", 1}, {"QXDECO0251", 1}, {"QXDECO0255", 1}};
  return items;
}

void DataSynchronizer::synchronizeQuestData(const Callback& callback) {
  const nlohmann::json saved = LocalSlots::load(SaveDataClassification::QUEST);
  QuestDataManager& quests = QuestDataManager::getInstance();
  if (!saved.is_null()) quests.setOngoingQuestData(saved);
  // The cursor is read after the restore above, which is what moves it. A last index of 4 leaves
  // the tutorial open and 5 completes it; without a saved slot it is open.
  const bool completed = !saved.is_null() && quests.lastNormalIndex() >= TUTORIAL_QUEST_COUNT;
  UserDataManager::getInstance().user()->setIsCompletedTutorial(completed);
  callback(true);
}

void DataSynchronizer::synchronizeItemData(const Callback& callback) {
  nlohmann::json saved = LocalSlots::load(SaveDataClassification::ITEM);
  // The backup is consulted only for a slot that holds something other than an object. A missing
  // slot is no damage and goes on to the new-player case below.
  if (!saved.is_null() && !saved.is_object()) {
    nlohmann::json backup = LocalSlots::loadBackup(SaveDataClassification::ITEM);
    if (backup.is_object()) {
      platform::logWarning(LogTag::DATA_LOAD, "the \"item\" slot does not read; the backup's is used");
      saved = std::move(backup);
    }
  }
  ItemDataManager& items = ItemDataManager::getInstance();
  if (!saved.is_null()) {
    // The slot holds the bare counts, so they are wrapped in an object under "items", the form in
    // which they are handed to the item manager.
    items.setSaveData({{"items", saved}});
    return callback(true);
  }
  // A returning player without the slot gets nothing; the starter items go to new players alone.
  if (GameConstants::NEW_USER) {
    for (const auto& [code, count] : starterItems()) items.getItem(code, count);
  }
  callback(false);
}

void DataSynchronizer::synchronizeUserData(const Callback& callback) {
  const nlohmann::json nick = LocalSlots::load(SaveDataClassification::NICKNAME);
  // A missing, empty or non-text value leaves the nickname as it was.
  if (nick.is_string() && !nick.get<std::string>().empty())
    UserDataManager::getInstance().user()->setNickname(nick.get<std::string>());

  const nlohmann::json savedMap = LocalSlots::load(SaveDataClassification::MAP);
  // A null map is passed on too, because the hook then builds the default map.
  initUserMap(savedMap);
  // The answer rests on the saved "mapData" text being non-empty, not on anything the hook
  // reports.
  callback(!vo::readText(savedMap, "mapData").empty());
}

void DataSynchronizer::synchronizeBreadData(const Callback& callback) {
  const nlohmann::json saved = LocalSlots::load(SaveDataClassification::BREAD);
  if (!saved.is_null()) ItemDataManager::getInstance().setBreadSaveData(saved);
  callback(true);
}

void DataSynchronizer::synchronizeStandData(const Callback& callback) {
  synchronizeMachines(SaveDataClassification::STAND);
  callback(true);
}

void DataSynchronizer::synchronizeFreezerData(const Callback& callback) {
  synchronizeMachines(SaveDataClassification::FREEZER);
  callback(true);
}

void DataSynchronizer::synchronizeOvenData(const Callback& callback) {
  synchronizeMachines(SaveDataClassification::OVEN);
  callback(true);
}

void DataSynchronizer::synchronizeMachines(const std::string& kind) {
  const nlohmann::json saved = LocalSlots::load(kind);
  const auto& list = PlayerMapRestoreHooks::getInstance().machines;
  // With no slot or no map there is nothing to restore; the public operations still call back
  // true.
  if (saved.is_null() || !list) return;
  if (!saved.is_object()) return platform::logWarning(LogTag::DATA_LOAD, "the \"" + kind + "\" slot is not an object");
  // The list is fetched once, so the numbering stays the same for the whole loop.
  const auto machines = list(kind);
  for (const auto& [key, member] : saved.items()) {
    // These two members are not machine records; without this line they would be reported as
    // naming no machine.
    if (key == "jx" || key == "TG") continue;
    const std::size_t number = machineNumber(key);
    // Numbers start at 1 while the list starts at 0: with three machines, "3" reaches machines[2]
    // and "4" is reported and skipped, leaving the other records to load.
    if (number == 0 || number > machines.size()) {
      platform::logWarning(LogTag::DATA_LOAD, kind + " record \"" + key + "\" names no machine on the map");
      continue;
    }
    // A record is stored as a text that itself holds JSON. Any other kind of member becomes null
    // here and ends in the warning below; an empty text is passed over without one.
    const nlohmann::json record = member.is_string() ? platform::parseJson(member.get<std::string>()) : nlohmann::json();
    if (record.is_object())
      machines[number - 1](record);
    else if (member != "")
      platform::logWarning(LogTag::DATA_LOAD, kind + " record " + key + " is not a record; that machine stays idle");
  }
}

}  // namespace velku
