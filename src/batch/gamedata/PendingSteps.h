#pragma once

#include "batch/AbstractBatchTask.h"
#include "batch/ui/UpdateHudUITasks.h"

namespace velku {

// Game-data steps that finish at once: their tables, saves and server exchanges belong to the
// features that own them (customers, friends, rewards), and each of those takes
// its step over when it is built.
class FinishAtOnceTask : public AbstractBatchTask {
 public:
  void execute() override { finishBatch(); }
};

class InitItemPriceValueTask : public FinishAtOnceTask {};

}  // namespace velku
