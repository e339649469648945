#pragma once

#include <memory>

#include "batch/AbstractBatchTask.h"

namespace velku {

// Game data: counts the finished steps of its batch on the loading screen, against a total of
// TOTAL_TASK_COUNT. The count goes on for the life of the batch, past the total, under the black
// fade of the last steps.
class EntryProgressCountTask : public AbstractBatchTask {
 public:
  static constexpr int TOTAL_TASK_COUNT = 42;
  void execute() override;
  // Steps counted so far.
  int count() const { return *count_; }

 private:
  std::shared_ptr<int> count_ = std::make_shared<int>(0);
};

// Game data: the count needs no stopping; finishes at once.
class StopEntryProgressCountTask : public AbstractBatchTask {
 public:
  void execute() override { finishBatch(); }
};

}  // namespace velku
