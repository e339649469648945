/*
 * Declares the oven's steps and the batches made of them. Steps that just call one Oven method or
 * one page are empty subclasses of the shared machine templates, while baking, the harvest effect
 * and the experience gain have an execute of their own. Batches take the oven by reference and
 * hand it to their steps, which keep their own pointers to it.
 */
#pragma once

#include <memory>

#include "batch/BatchProcessManager.h"
#include "batch/production/MachineSteps.h"
#include "view/gameobj/machine/Oven.h"

namespace velku {

// A forward declaration is enough here, since a shared_ptr can be stored and moved while its type
// is incomplete. Code that calls a Stand method needs Stand.h as well.
class Stand;

// "bread" goes into the oven.
class BreadBakeTask : public AbstractBatchTask {
 public:
  explicit BreadBakeTask(OvenPtr oven) : oven_(std::move(oven)) {}
  void execute() override;

 private:
  OvenPtr oven_;
};

class BreadHarvestTask : public MachineTask<Oven, &Oven::harvestBread> {
 public:
  using MachineTask::MachineTask;
};
class BreadCompleteImmediatelyTask : public MachineTask<Oven, &Oven::completeImmediatly> {
 public:
  using MachineTask::MachineTask;
};
// Needs a true "result", so in the revive batch it follows the payment.
class BreadReviveTask : public MachineTask<Oven, &Oven::reviveBread, ActsWhen::ResultTrue> {
 public:
  using MachineTask::MachineTask;
};
// Bound to Always, so the clearing doesn't wait for a "result"; the clear batch puts a backup
// before it and a rollback after it.
class BreadClearTask : public MachineTask<Oven, &Oven::cleanUpBread, ActsWhen::Always, true> {
 public:
  using MachineTask::MachineTask;
};
class BackupOvenStateTask : public BackupMachineStateTask {
 public:
  using BackupMachineStateTask::BackupMachineStateTask;
};
class RollbackOvenStateTask : public RollbackMachineStateTask {
 public:
  using RollbackMachineStateTask::RollbackMachineStateTask;
};

// After a successful harvest the bread's picture lifts off the oven and lands on the stand.
class HarvestBreadPostActionTask : public AbstractBatchTask {
 public:
  HarvestBreadPostActionTask(OvenPtr oven, std::shared_ptr<Stand> stand) : oven_(std::move(oven)), stand_(std::move(stand)) {}
  void execute() override;

 private:
  OvenPtr oven_;
  std::shared_ptr<Stand> stand_;
};

// SetTrue makes this page and the harvest page the source of the "result" that later steps read.
// The instant finish and update pages use Keep and leave an earlier outcome standing.
class CallOvenStartPageTask : public MachinePageTask<PageResult::SetTrue> {
 public:
  using MachinePageTask::MachinePageTask;
};
class CallOvenHarvestPageTask : public MachinePageTask<PageResult::SetTrue> {
 public:
  using MachinePageTask::MachinePageTask;
};
class CallOvenCompleteImmediatelyPageTask : public MachinePageTask<PageResult::Keep> {
 public:
  using MachinePageTask::MachinePageTask;
};
class CallOvenUpdatePageTask : public MachinePageTask<PageResult::Keep> {
 public:
  using MachinePageTask::MachinePageTask;
};

// After a success: the recipe of "bread" gains one experience, a toast tells when it reaches the
// level's full experience, and the "bread" slot is written.
class GainBreadExpTask : public AbstractBatchTask {
 public:
  // A text key, not the text itself: it is looked up when the toast is made, and the bread's name
  // replaces {1}.
  static inline const std::string READY_TEXT = "#UPGRADE_MSG_000011";
  void execute() override;
};

class BreadBakeBatch : public BatchProcessManager {
 public:
  explicit BreadBakeBatch(const OvenPtr& oven);
};
class PremiumBreadBakeBatch : public BatchProcessManager {
 public:
  explicit PremiumBreadBakeBatch(const OvenPtr& oven);
};
class BreadHarvestBatch : public BatchProcessManager {
 public:
  BreadHarvestBatch(const OvenPtr& oven, const std::shared_ptr<Stand>& stand);
};
class BreadCompleteImmediatelyBatch : public BatchProcessManager {
 public:
  explicit BreadCompleteImmediatelyBatch(const OvenPtr& oven);
};
class BreadReviveBatch : public BatchProcessManager {
 public:
  explicit BreadReviveBatch(const OvenPtr& oven);
};
class BreadClearBatch : public BatchProcessManager {
 public:
  explicit BreadClearBatch(const OvenPtr& oven);
};

}  // namespace velku
