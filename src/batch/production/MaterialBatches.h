/*
 * Binds a freezer's material work to batch steps and declares the batches that order, harvest,
 * clear, finish at once and revive it. Apart from the order step, each step is an empty subclass
 * whose base or template arguments pick the Freezer method and the "result" on which it acts. The
 * steps of a batch work on the same freezer and pass their outcome on through the shared batch
 * parameters, so their order matters.
 */
#pragma once

#include <memory>

#include "batch/BatchProcessManager.h"
#include "batch/production/MachineSteps.h"
#include "view/gameobj/machine/Freezer.h"

namespace velku {

// The freezer starts delivering the order under "material".
class MaterialOrderTask : public AbstractBatchTask {
 public:
  // The pointer is taken by value and moved in, so the task holds its own handle on the freezer
  // while it waits for its turn.
  explicit MaterialOrderTask(FreezerPtr freezer) : freezer_(std::move(freezer)) {}
  void execute() override;

 private:
  FreezerPtr freezer_;
};

class MaterialHarvestTask : public MachineTask<Freezer, &Freezer::harvestMaterial> {
 public:
  using MachineTask::MachineTask;
};
class MaterialHarvestPostActionTask
    : public MachineTask<Freezer, &Freezer::harvestMaterialPostAction, ActsWhen::ResultNotFalse> {
 public:
  using MachineTask::MachineTask;
};
class MaterialClearTask : public MachineTask<Freezer, &Freezer::cleanUpMaterial, ActsWhen::Always, true> {
 public:
  using MachineTask::MachineTask;
};
class MaterialCompleteImmediatelyTask : public MachineTask<Freezer, &Freezer::completeImmediatly> {
 public:
  using MachineTask::MachineTask;
};
// Acts on a true "result", so the step that settles "result" has to stand before it in a batch.
class MaterialReviveTask : public MachineTask<Freezer, &Freezer::reviveMaterial, ActsWhen::ResultTrue> {
 public:
  using MachineTask::MachineTask;
};
class BackupFreezerStateTask : public BackupMachineStateTask {
 public:
  using BackupMachineStateTask::BackupMachineStateTask;
};
class RollbackFreezerStateTask : public RollbackMachineStateTask {
 public:
  using RollbackMachineStateTask::RollbackMachineStateTask;
};
// The four freezer page steps use Keep, while the oven's start and harvest pages use SetTrue; a
// later step therefore can't count on a freezer page to make "result" true.
class CallFreezerStartPageTask : public MachinePageTask<PageResult::Keep> {
 public:
  using MachinePageTask::MachinePageTask;
};
class CallFreezerHarvestPageTask : public MachinePageTask<PageResult::Keep> {
 public:
  using MachinePageTask::MachinePageTask;
};
class CallFreezerUpdatePageTask : public MachinePageTask<PageResult::Keep> {
 public:
  using MachinePageTask::MachinePageTask;
};
class CallFreezerCompleteImmediatelyPageTask : public MachinePageTask<PageResult::Keep> {
 public:
  using MachinePageTask::MachinePageTask;
};

class MaterialOrderBatch : public BatchProcessManager {
 public:
  explicit MaterialOrderBatch(const FreezerPtr& freezer);
};
class MaterialHarvestBatch : public BatchProcessManager {
 public:
  explicit MaterialHarvestBatch(const FreezerPtr& freezer);
};
class MaterialClearBatch : public BatchProcessManager {
 public:
  explicit MaterialClearBatch(const FreezerPtr& freezer);
};
class MaterialCompleteImmediatelyBatch : public BatchProcessManager {
 public:
  explicit MaterialCompleteImmediatelyBatch(const FreezerPtr& freezer);
};
class MaterialReviveBatch : public BatchProcessManager {
 public:
  explicit MaterialReviveBatch(const FreezerPtr& freezer);
};

}  // namespace velku
