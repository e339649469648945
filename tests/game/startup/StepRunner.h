#pragma once

#include <memory>

#include "batch/AbstractBatchTask.h"
#include "batch/BatchEvent.h"

namespace velku::test {

// Runs one step on its own and holds it, as its batch would; without a batch a step that never
// finishes is dropped with the run. `finished()` turns true when the step announces its end.
struct StepRun {
  BatchTaskPtr step;
  std::shared_ptr<bool> done = std::make_shared<bool>(false);

  explicit StepRun(BatchTaskPtr task) : step(std::move(task)) {
    step->addEventListener(BatchEvent::BATCH_COMPLETE, [done = done](platform::Event&) { *done = true; });
    step->execute();
  }
  bool finished() const { return *done; }
};

}  // namespace velku::test
