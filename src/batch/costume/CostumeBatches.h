#pragma once

#include "batch/AbstractBatchTask.h"
#include "batch/BatchProcessManager.h"

namespace velku {

// Buying a costume behind the loading veil: "cost" is taken, the costume under "gain" added and
// "item" saved; a shortage is reported and adds nothing. The caller wears the costume.
class PurchaseCostumeBatch : public BatchProcessManager {
 public:
  PurchaseCostumeBatch();
};

// What the character room runs as it closes after a change of costume: the recipes that the
// decoration points gained meanwhile unlock are announced and the left-top bar is refreshed. The
// costume itself was worn and saved already.
class WearCostumeBatch : public BatchProcessManager {
 public:
  WearCostumeBatch();
};

// The server's side of wearing a costume; this game keeps it on the device.
class UpdateCostumeTask : public AbstractBatchTask {
 public:
  void execute() override { finishBatch(); }
};

}  // namespace velku
