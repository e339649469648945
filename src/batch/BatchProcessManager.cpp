#include "batch/BatchProcessManager.h"

#include <unordered_map>

#include "batch/BatchEvent.h"
#include "platform/core/Singleton.h"

namespace velku {

namespace {

// The started batches that have not completed. They are held here rather than by themselves, so
// that batches which never complete (a start-up stopped on a fault, a run ended part way) are
// released with this registry.
class RunningBatches : public platform::Singleton<RunningBatches> {
 public:
  void hold(std::shared_ptr<BatchProcessManager> batch) {
    BatchProcessManager* key = batch.get();
    held_[key] = std::move(batch);
  }
  std::shared_ptr<BatchProcessManager> take(BatchProcessManager* batch) {
    auto found = held_.find(batch);
    if (found == held_.end()) return nullptr;
    auto held = std::move(found->second);
    held_.erase(found);
    return held;
  }
  // Swapped out first: a released batch may release others while it goes.
  void releaseAll() { std::unordered_map<BatchProcessManager*, std::shared_ptr<BatchProcessManager>>().swap(held_); }

 private:
  friend class platform::Singleton<RunningBatches>;
  RunningBatches() = default;

  std::unordered_map<BatchProcessManager*, std::shared_ptr<BatchProcessManager>> held_;
};

}  // namespace

void BatchProcessManager::releaseRunningBatches() { RunningBatches::getInstance().releaseAll(); }

void BatchProcessManager::addBatchProcess(BatchTaskPtr step) {
  if (!queue_) queue_.emplace();
  step->setBatchManager(this);
  queue_->push_back(std::move(step));
}

void BatchProcessManager::startBatch(BatchParamPtr param, Callback callback, AllCompleteCallback callAllback) {
  param_ = std::move(param);
  callback_ = std::move(callback);
  callAllback_ = std::move(callAllback);
  if (!queue_ || queue_->empty()) {
    // An empty batch only answers its callback, with the parameter object of its own owner.
    if (callback_) callback_(batchParam());
    return;
  }
  if (auto self = std::dynamic_pointer_cast<BatchProcessManager>(weak_from_this().lock()))
    RunningBatches::getInstance().hold(std::move(self));
  startNextStep();
}

void BatchProcessManager::execute() {
  startBatch(batchParam(), [this](const BatchParamPtr&) { finishBatch(); });
}

BatchParamPtr BatchProcessManager::param() {
  if (!param_) param_ = std::make_shared<BatchParam>();
  return param_;
}

void BatchProcessManager::batchAllComplete() {
  if (callAllback_) callAllback_();
}

void BatchProcessManager::startNextStep() {
  BatchTaskPtr step = std::move(queue_->front());
  queue_->pop_front();
  runningStep_ = step;
  runningListener_ = step->addEventListener(BatchEvent::BATCH_COMPLETE, [this](platform::Event&) { onStepComplete(); });
  step->execute();
}

void BatchProcessManager::onStepComplete() {
  // The finished step and this batch stay alive until this reaction has run to its end.
  const BatchTaskPtr finished = std::move(runningStep_);
  const auto self = RunningBatches::getInstance().take(this);
  finished->removeEventListener(runningListener_);

  if (queue_ && !queue_->empty()) {
    if (self) RunningBatches::getInstance().hold(self);
    BatchEvent progressed(BatchEvent::BATCH_PROGRESSED);
    dispatchEvent(progressed);
    startNextStep();
    return;
  }

  batchAllComplete();
  if (callback_) callback_(param());
  callback_ = nullptr;
  param_ = nullptr;
  queue_.reset();
  BatchEvent complete(BatchEvent::BATCH_COMPLETE);
  dispatchEvent(complete);
  BatchEvent allComplete(BatchEvent::BATCH_ALL_COMPLETE);
  dispatchEvent(allComplete);
}

}  // namespace velku
