#pragma once

#include <memory>

#include "batch/AbstractBatchTask.h"

namespace velku {

class AbstractPopup;

// Shows the popup on the popup layer; finishes at once, or once the popup is closed.
class ShowPopupTask : public AbstractBatchTask {
 public:
  explicit ShowPopupTask(std::shared_ptr<AbstractPopup> popup, bool waitUntilHide = false)
      : popup_(std::move(popup)), waitUntilHide_(waitUntilHide) {}

  void execute() override;

 private:
  std::shared_ptr<AbstractPopup> popup_;
  bool waitUntilHide_;
};

}  // namespace velku
