#pragma once

#include "batch/AbstractBatchTask.h"

namespace platform {
class NativeStage;
}

namespace velku {

// Start-up: creates the GPU display list on the native stage with RootStageView as its root and
// starts it; ends once the root view is on the stage.
class InitDisplayListTask : public AbstractBatchTask {
 public:
  explicit InitDisplayListTask(platform::NativeStage& stage) : stage_(stage) {}
  void execute() override;

 private:
  platform::NativeStage& stage_;
};

}  // namespace velku
