#pragma once

#include <memory>
#include <string>

#include "batch/AbstractBatchTask.h"
#include "batch/BatchProcessManager.h"

namespace velku {

class Machine;
class UserMap;

// Writes the slot of one machine kind from the player's map: "jx" and "TG" (the player's id and
// data tag), each machine's record as JSON text under its number, and "" for the numbers left
// up to the kind's base limit. Skipped after a failed step ("result" false).
class SaveAllMachineDataTask : public AbstractBatchTask {
 public:
  void execute() override;
  // The slot value for the machines of the kind now on the player's map.
  static nlohmann::json slotValue(const std::string& kind);

 protected:
  explicit SaveAllMachineDataTask(std::string kind, bool setsResult) : kind_(std::move(kind)), setsResult_(setsResult) {}

 private:
  std::string kind_;
  bool setsResult_;
};

// The oven step also sets "result" true.
class SaveAllOvenDataTask : public SaveAllMachineDataTask {
 public:
  SaveAllOvenDataTask();
};

class SaveAllStandDataTask : public SaveAllMachineDataTask {
 public:
  SaveAllStandDataTask();
};

class SaveAllFreezerDataTask : public SaveAllMachineDataTask {
 public:
  SaveAllFreezerDataTask();
};

// Writes one machine's record as an object under the slot "oven<n>" or "freezer<n>" (n its
// number), whatever the result; nothing reads that slot, so the revive batches write the kind's
// own slot after it.
class SaveMachineStateTask : public AbstractBatchTask {
 public:
  explicit SaveMachineStateTask(std::shared_ptr<Machine> machine) : machine_(std::move(machine)) {}
  void execute() override;

 private:
  std::shared_ptr<Machine> machine_;
};

class SaveOvenStateTask : public SaveMachineStateTask {
 public:
  using SaveMachineStateTask::SaveMachineStateTask;
};

class SaveFreezerStateTask : public SaveMachineStateTask {
 public:
  using SaveMachineStateTask::SaveMachineStateTask;
};

// The machine saves a new player's map queues after the map save; they hold no step, since the
// start-up re-save writes the machine slots.
class SaveMachineDataBatch : public BatchProcessManager {
 public:
  explicit SaveMachineDataBatch(const UserMap&) {}
};
class SaveOvenDataBatch : public SaveMachineDataBatch {
 public:
  using SaveMachineDataBatch::SaveMachineDataBatch;
};
class SaveStandDataBatch : public SaveMachineDataBatch {
 public:
  using SaveMachineDataBatch::SaveMachineDataBatch;
};
class SaveFreezerDataBatch : public SaveMachineDataBatch {
 public:
  using SaveMachineDataBatch::SaveMachineDataBatch;
};

}  // namespace velku
