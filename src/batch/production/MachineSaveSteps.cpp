/*
 * Writes the machines on the player's map into local save slots. SaveAllMachineDataTask rebuilds
 * the whole slot of one kind from the map, so a machine no longer there loses its record, and the
 * oven, stand and freezer steps only choose the kind and whether to report success. Both saving
 * tasks ask HomeBakery first and finish without writing when it refuses.
 */
#include "batch/production/MachineSaveSteps.h"

#include "data/LocalSlots.h"
#include "data/UserDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/storage/SaveDataClassification.h"
#include "data/vo/UserVO.h"
#include "view/gameobj/GameMap.h"
#include "view/gameobj/GameObjectType.h"
#include "view/gameobj/HomeBakery.h"
#include "view/gameobj/UserMap.h"
#include "view/gameobj/layer/Layer.h"
#include "view/gameobj/machine/Machine.h"

namespace velku {

namespace {

int baseLimit(const UserVO& player, const std::string& kind) {
  if (kind == GameObjectType::OVEN) return player.ovenLimit();
  if (kind == GameObjectType::STAND) return player.standLimit();
  // Any kind other than oven or stand gets the freezer limit.
  return player.freezerLimit();
}

}  // namespace

nlohmann::json SaveAllMachineDataTask::slotValue(const std::string& kind) {
  const UserVO& player = *UserDataManager::getInstance().user();
  nlohmann::json slot{{"jx", player.uid()}, {"TG", player.tdb()}};
  int written = 0;
  const GameMap* world = GameMap::existing();
  if (world != nullptr && world->userMap()) {
    OverLayer& layer = *world->userMap()->overLayer();
    // The numbers are the keys of the slot, so they are brought up to date before the records are
    // written.
    layer.recalcIndexFor(kind);
    for (const auto& object : layer.findSubObjectsByType(kind)) {
      const auto* machine = dynamic_cast<const Machine*>(object.get());
      if (machine == nullptr) continue;
      slot[std::to_string(machine->index())] = machine->saveData().dump();
      ++written;
    }
  }
  // Fills up from the count written: with 2 machines and a limit of 4, "3" and "4" become empty.
  // This relies on the numbers running from 1 without gaps, as a record with a higher number would
  // be overwritten.
  for (int number = written + 1; number <= baseLimit(player, kind); ++number) slot[std::to_string(number)] = "";
  return slot;
}

void SaveAllMachineDataTask::execute() {
  BatchParam& param = *batchParam();
  if (param.get<bool>(BatchParameterType::RESULT) == false) return finishBatch();
  if (!HomeBakery::allows("saving the \"" + kind_ + "\" slot")) return finishBatch();
  LocalSlots::save(kind_, slotValue(kind_));
  if (setsResult_) param.set(BatchParameterType::RESULT, true);
  finishBatch();
}

SaveAllOvenDataTask::SaveAllOvenDataTask() : SaveAllMachineDataTask(SaveDataClassification::OVEN, true) {}

SaveAllStandDataTask::SaveAllStandDataTask() : SaveAllMachineDataTask(SaveDataClassification::STAND, false) {}

SaveAllFreezerDataTask::SaveAllFreezerDataTask() : SaveAllMachineDataTask(SaveDataClassification::FREEZER, false) {}

void SaveMachineStateTask::execute() {
  const std::string slot = machine_->type() + std::to_string(machine_->index());
  if (HomeBakery::allows("saving the \"" + slot + "\" slot")) LocalSlots::save(slot, machine_->saveData());
  finishBatch();
}

}  // namespace velku
