#pragma once

#include <functional>

#include "batch/BatchProcessManager.h"
#include "view/gameobj/machine/Stand.h"

namespace velku {

// The customer takes one piece of its bread from the stand under "stand", whose sale then
// restarts for the pieces left. Without a stand, or one with no piece left, nothing changes.
class TakeoutStandTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// A tapped take-out: the gauge freezes the customer under "target", the take-out is counted for
// quests, one bread leaves the stand, "gain" goes into the stock and pops out of the customer,
// the success hook runs, and the gauge ends after its second.
class TakeoutBatch : public BatchProcessManager {
 public:
  TakeoutBatch(const StandPtr& stand, std::function<void()> onSuccess);

 protected:
  // Only the starter's completion follows the last step.
  void batchAllComplete() override {}
};

}  // namespace velku
