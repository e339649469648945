#include "batch/BatchProcessManager.h"

#include "batch/BatchEvent.h"

namespace velku {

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
  if (auto self = std::dynamic_pointer_cast<BatchProcessManager>(weak_from_this().lock())) selfWhileRunning_ = self;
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
  const auto self = std::move(selfWhileRunning_);
  finished->removeEventListener(runningListener_);

  if (queue_ && !queue_->empty()) {
    selfWhileRunning_ = self;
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
