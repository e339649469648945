#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Singleton.h"

namespace velku {

// What the save restorer asks of the player's map. The map installs these when it is built;
// until then no map is rebuilt and no machine stands on it.
class PlayerMapRestoreHooks : public platform::Singleton<PlayerMapRestoreHooks> {
 public:
  using MachineRecordSetter = std::function<void(const nlohmann::json& record)>;

  // Rebuilds the player's map from its "map" slot; null builds and saves the default map.
  std::function<void(const nlohmann::json& savedMap)> initUserMap;
  // The record setters of the player's machines of one kind ("stand", "freezer", "oven"), in
  // machine numbering: ordered by tile position x * 100 + y.
  std::function<std::vector<MachineRecordSetter>(const std::string& kind)> machines;

 private:
  friend class platform::Singleton<PlayerMapRestoreHooks>;
  PlayerMapRestoreHooks() = default;
};

// Turns the save slots back into live state at start-up. Each operation reads its slots from the
// local storage module, applies them or a default and calls back before it returns.
class DataSynchronizer {
 public:
  using Callback = std::function<void(bool)>;

  // "quest": restores the ongoing quests; the tutorial counts as complete once the normal cursor
  // has passed the fifth quest. Calls back true.
  static void synchronizeQuestData(const Callback& callback);
  // "item": the saved counts become the held counts; without the slot a new player gets the
  // starter items. Calls back whether the slot held a value.
  static void synchronizeItemData(const Callback& callback);
  // "nick" names the bakery; "map" rebuilds the player's map, or the default map is built.
  // Calls back whether the saved map was used.
  static void synchronizeUserData(const Callback& callback);
  // "bread": the recipes' experience, levels and open states. Calls back true.
  static void synchronizeBreadData(const Callback& callback);
  // Machine slots: member "n" is the record of machine n of its kind. Call back true.
  static void synchronizeStandData(const Callback& callback);
  static void synchronizeFreezerData(const Callback& callback);
  static void synchronizeOvenData(const Callback& callback);

  // Given to a new player whose save holds no inventory, in this order.
  static const std::vector<std::pair<std::string, int>>& starterItems();
  static constexpr int TUTORIAL_QUEST_COUNT = 5;

 private:
  static void synchronizeMachines(const std::string& kind);
};

}  // namespace velku
