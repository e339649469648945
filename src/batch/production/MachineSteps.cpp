/*
 * Keeps a machine's state and can restore it later: the backup leaves the machine in the batch
 * parameters, and the rollback acts only when it finds that same machine there.
 */
#include "batch/production/MachineSteps.h"

#include "view/gameobj/machine/Machine.h"

namespace velku {

void BackupMachineStateTask::execute() {
  machine_->backupState();
  batchParam()->set(BACKUP_KEY, machine_);
  finishBatch();
}

void RollbackMachineStateTask::execute() {
  const BatchParam& param = *batchParam();
  if (machine_ && actsOn(ActsWhen::ResultNotTrue, param) &&
      param.get<Machine>(BackupMachineStateTask::BACKUP_KEY) == machine_)
    machine_->rollbackState();
  finishBatch();
}

}  // namespace velku
