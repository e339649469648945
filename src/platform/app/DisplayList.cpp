/*
 * Ties a stage to the window that shows it and makes the root object on the first start, after the
 * native dialogs have been handed the stage.
 */
#include "platform/app/DisplayList.h"

#include "platform/app/NativeWindow.h"
#include "platform/native/NativeDialog.h"

namespace platform {

DisplayList::DisplayList(NativeWindow& window, int width, int height, RootFactory makeRoot)
    : window_(window), stage_(std::make_shared<Stage>(width, height)), makeRoot_(std::move(makeRoot)) {}

void DisplayList::start() {
  started_ = true;
  NativeDialog::getInstance().setStage(stage_);
  if (!root_ && makeRoot_) {
    root_ = makeRoot_();
    stage_->addChild(root_);
  }
  window_.present(*stage_, std::chrono::steady_clock::now());
}

}  // namespace platform
