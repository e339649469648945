/*
 * Declares the stand's steps and batches, along with the selling step that the oven's harvest
 * batch borrows. Steps that call a single Stand method or page are empty subclasses of the shared
 * machine templates, so a change in those reaches the oven and freezer steps as well.
 */
#pragma once

#include <memory>

#include "batch/BatchProcessManager.h"
#include "batch/production/MachineSteps.h"
#include "view/gameobj/machine/Stand.h"

namespace velku {

// The stand takes "bread" from the oven's harvest and starts selling it.
class StandStartSellingTask : public AbstractBatchTask {
 public:
  explicit StandStartSellingTask(StandPtr stand) : stand_(std::move(stand)) {}
  void execute() override;

 private:
  StandPtr stand_;
};

class StandHarvestTask : public MachineTask<Stand, &Stand::takeSellReward> {
 public:
  using MachineTask::MachineTask;
};
// Always lets the clearing run without a "result" from an earlier step, which suits a batch where
// it comes before the page call.
class StandClearTask : public MachineTask<Stand, &Stand::cleanUpStand, ActsWhen::Always, true> {
 public:
  using MachineTask::MachineTask;
};
class StandCompleteImmediatelyTask : public MachineTask<Stand, &Stand::completeImmediately> {
 public:
  using MachineTask::MachineTask;
};
class BackupStandStateTask : public BackupMachineStateTask {
 public:
  using BackupMachineStateTask::BackupMachineStateTask;
};
// Of use only in a batch that ran the backup step earlier for the same stand.
class RollbackStandStateTask : public RollbackMachineStateTask {
 public:
  using RollbackMachineStateTask::RollbackMachineStateTask;
};
class CallStandHarvestPageTask : public MachinePageTask<PageResult::Keep> {
 public:
  using MachinePageTask::MachinePageTask;
};
class CallStandUpdatePageTask : public MachinePageTask<PageResult::Keep> {
 public:
  using MachinePageTask::MachinePageTask;
};
class CallStandCompleteImmediatelyPageTask : public MachinePageTask<PageResult::Keep> {
 public:
  using MachinePageTask::MachinePageTask;
};

class StandHarvestBatch : public BatchProcessManager {
 public:
  // Reads the stand's bread at once, so build the batch with a valid stand and before its bread is
  // taken away.
  explicit StandHarvestBatch(const StandPtr& stand);

 protected:
  // The end calls no all-complete callback.
  void batchAllComplete() override {}
};
class StandClearBatch : public BatchProcessManager {
 public:
  explicit StandClearBatch(const StandPtr& stand);
};
class StandCompleteImmediatelyBatch : public BatchProcessManager {
 public:
  explicit StandCompleteImmediatelyBatch(const StandPtr& stand);
};
// Saves a stand after a customer changed its bread.
class UpdateStandDataBatch : public BatchProcessManager {
 public:
  // To be started once the stand already holds its new state, since the batch itself changes
  // nothing on it.
  explicit UpdateStandDataBatch(const StandPtr& stand);
};

}  // namespace velku
