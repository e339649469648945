#pragma once

#include "batch/AbstractBatchTask.h"
#include "batch/BatchProcessManager.h"

namespace velku {

// After a paid purchase ("result" true): marks the recipe in "bread" open and shows its unlock
// notice at once.
class UnlockBreadTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// Buys a recipe: "cost" (its unlock price), "bread" (the recipe) and "gain" (one recipe item).
// A refused payment gains nothing and shows the not-enough dialog; at the end the quests are
// asked for their clear check.
class UnlockBreadBatch : public BatchProcessManager {
 public:
  UnlockBreadBatch();

 protected:
  void batchAllComplete() override;
};

}  // namespace velku
