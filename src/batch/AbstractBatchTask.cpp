/*
 * Links a step to its owning batch, for the shared parameters and for announcing the end.
 */
#include "batch/AbstractBatchTask.h"

#include <cassert>

#include "batch/BatchEvent.h"
#include "batch/BatchProcessManager.h"

namespace velku {

BatchParamPtr AbstractBatchTask::batchParam() const {
  return batchManager_ ? batchManager_->param() : nullptr;
}

void AbstractBatchTask::setBatchParam(BatchParamPtr param) {
  assert(batchManager_ && "a step without a batch has no parameter object");
  batchManager_->setParam(std::move(param));
}

void AbstractBatchTask::finishBatch() {
  // Cleared before the dispatch, since listeners run inside it; from here on batchParam() returns
  // nullptr.
  batchManager_ = nullptr;
  BatchEvent event(BatchEvent::BATCH_COMPLETE);
  dispatchEvent(event);
}

}  // namespace velku
