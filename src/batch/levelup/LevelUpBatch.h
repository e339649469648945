#pragma once

#include <functional>

#include "batch/AbstractBatchTask.h"
#include "batch/BatchProcessManager.h"

namespace velku {

// Queues the bread-unlock notice for the recipes that have just become usable: by the decoration
// points crossing their requirement, or by the level reaching theirs (only when it differs from
// the level given). Only recipes that are owned or free are announced.
class CheckBreadUnlockTask : public AbstractBatchTask {
 public:
  explicit CheckBreadUnlockTask(int previousLevel) : previousLevel_(previousLevel) {}
  void execute() override;

 private:
  int previousLevel_;
};

// What follows a level change: the bread-unlock check, the left-top HUD and the package offer
// point; when all is done the quests are checked again.
class LevelUpBatch : public BatchProcessManager {
 public:
  explicit LevelUpBatch(int previousLevel);

 protected:
  void batchAllComplete() override;
};

// The end of every experience gain, after the experience is in the inventory: on a level change
// it queues the level-up notice, runs the level-up batch and, once that has completed, saves
// "item", calls finish and unlocks the new level's achievement; without a change it saves "item"
// and calls finish at once.
struct LevelUpHandoff {
  static void handOver(int previousLevel, const std::function<void()>& finish);
};

}  // namespace velku
