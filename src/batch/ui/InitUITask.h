#pragma once

#include "batch/AbstractBatchTask.h"

namespace velku {

// Start-up: puts the UI root on the root view and lets the start-up prompts and the offline
// notice of the web module show themselves as popups on it. Finishes at once.
class InitUITask : public AbstractBatchTask {
 public:
  static inline const std::string OFFLINE_MESSAGE = "#ERR_MSG_000016";

  void execute() override;

  // The popup presenters, without touching the display list.
  static void installPresenters();
};

}  // namespace velku
