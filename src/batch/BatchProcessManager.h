#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "batch/AbstractBatchTask.h"

namespace velku {

// A batch: an ordered queue of steps run one after another. A batch is a step too, so batches
// nest; a nested batch shares the parameter object of the batch it runs in. Steps that finish
// inside execute() run as nested calls, so such a batch has completed before startBatch returns.
// A started batch keeps itself alive until it completes, so callers may start it and forget it.
class BatchProcessManager : public AbstractBatchTask {
 public:
  using Callback = std::function<void(BatchParamPtr)>;
  using AllCompleteCallback = std::function<void()>;

  void addBatchProcess(BatchTaskPtr step);
  // Steps still waiting; the running step is not counted.
  int numBatchLen() const { return queue_ ? static_cast<int>(queue_->size()) : 0; }
  // The steps still waiting, in their order.
  std::vector<BatchTaskPtr> queuedSteps() const {
    return queue_ ? std::vector<BatchTaskPtr>(queue_->begin(), queue_->end()) : std::vector<BatchTaskPtr>();
  }

  void startBatch(BatchParamPtr param = nullptr, Callback callback = nullptr,
                  AllCompleteCallback callAllback = nullptr);
  // A batch cannot be stopped, cancelled or retried.
  void stopBatch() {}
  // Drops the hold of every started batch that has not completed; the game calls it as it ends.
  static void releaseRunningBatches();

  // Runs this batch as a step of the batch it was queued in.
  void execute() final;

  // The parameter object, created empty on first read.
  BatchParamPtr param();
  void setParam(BatchParamPtr param) { param_ = std::move(param); }

 protected:
  void finishBatch() final { AbstractBatchTask::finishBatch(); }
  // The end hook, run once after the last step and before the callback. The default calls the
  // all-complete callback; a batch kind that overrides it replaces that call.
  virtual void batchAllComplete();
  // For a batch kind that ends early on its own terms: the steps still waiting are dropped, and
  // the batch completes after the running step unless steps are added again.
  void dropQueuedSteps() {
    if (queue_) queue_->clear();
  }

 private:
  void startNextStep();
  void onStepComplete();

  std::optional<std::deque<BatchTaskPtr>> queue_;
  BatchTaskPtr runningStep_;
  platform::ListenerId runningListener_ = 0;
  Callback callback_;
  AllCompleteCallback callAllback_;
  BatchParamPtr param_;
};

using BatchPtr = std::shared_ptr<BatchProcessManager>;

}  // namespace velku
