#pragma once

#include <memory>

#include "batch/BatchParam.h"
#include "batch/IBatchProcess.h"
#include "platform/events/EventDispatcher.h"

namespace velku {

class BatchProcessManager;

// The base of every batch step. A step ends by calling finishBatch() exactly once, inside
// execute() or later from a callback; the owning batch then starts its next step at once.
class AbstractBatchTask : public platform::EventDispatcher, public IBatchProcess {
 public:
  void execute() override {}

  // The owning batch's parameter object; nullptr while the step has no owner.
  BatchParamPtr batchParam() const;
  // Replaces the owning batch's parameter object; the step must have an owner.
  void setBatchParam(BatchParamPtr param);

  BatchProcessManager* batchManager() const { return batchManager_; }
  void setBatchManager(BatchProcessManager* batch) { batchManager_ = batch; }

 protected:
  // Detaches the step from its batch, then announces its end.
  virtual void finishBatch();

 private:
  BatchProcessManager* batchManager_ = nullptr;
};

using BatchTaskPtr = std::shared_ptr<AbstractBatchTask>;

}  // namespace velku
