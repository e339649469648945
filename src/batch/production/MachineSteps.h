#pragma once

#include <memory>

#include "batch/AbstractBatchTask.h"
#include "batch/item/ServerPageSteps.h"
#include "data/constants/BatchParameterType.h"

namespace velku {

class Machine;

// When a machine step acts, by the batch's "result" so far.
enum class ActsWhen {
  Always,
  ResultTrue,     // only after a success was reported
  ResultNotTrue,  // absent or false
  ResultNotFalse  // absent or true
};

inline bool actsOn(ActsWhen when, const BatchParam& param) {
  const auto result = param.get<bool>(BatchParameterType::RESULT);
  switch (when) {
    case ActsWhen::Always:
      return true;
    case ActsWhen::ResultTrue:
      return result == true;
    case ActsWhen::ResultNotTrue:
      return result != true;
    case ActsWhen::ResultNotFalse:
      return result != false;
  }
  return true;
}

// A step that calls one operation of the machine it was made with, then finishes; `setsTrue`
// steps report success afterwards.
template <class M, void (M::*operation)(), ActsWhen when = ActsWhen::Always, bool setsTrue = false>
class MachineTask : public AbstractBatchTask {
 public:
  explicit MachineTask(std::shared_ptr<M> machine) : machine_(std::move(machine)) {}
  void execute() override {
    BatchParam& param = *batchParam();
    if (actsOn(when, param)) ((*machine_).*operation)();
    if (setsTrue) param.set(BatchParameterType::RESULT, true);
    finishBatch();
  }

 protected:
  const std::shared_ptr<M>& machine() const { return machine_; }

 private:
  std::shared_ptr<M> machine_;
};

// Keeps the machine's record and marks the batch as holding that backup.
class BackupMachineStateTask : public AbstractBatchTask {
 public:
  static inline const std::string BACKUP_KEY = "machine_backup";
  explicit BackupMachineStateTask(std::shared_ptr<Machine> machine) : machine_(std::move(machine)) {}
  void execute() override;

 private:
  std::shared_ptr<Machine> machine_;
};

// Unless "result" is true, returns the machine to the record its batch kept. A backup left by
// an earlier batch is not used.
class RollbackMachineStateTask : public AbstractBatchTask {
 public:
  explicit RollbackMachineStateTask(std::shared_ptr<Machine> machine) : machine_(std::move(machine)) {}
  void execute() override;

 private:
  std::shared_ptr<Machine> machine_;
};

// The server exchanges of the machine batches: the game keeps everything on the device.
template <PageResult effect>
class MachinePageTask : public ServerPageTask<effect> {
 public:
  template <class... Machines>
  explicit MachinePageTask(const Machines&...) {}
};

}  // namespace velku
