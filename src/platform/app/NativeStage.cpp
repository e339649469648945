/*
 * Keeps the drawable size and display state of the window and hosts at most one display list, made
 * on request.
 */
#include "platform/app/NativeStage.h"

#include "platform/app/NativeWindow.h"

namespace platform {

NativeStage::NativeStage(NativeWindow& window, int width, int height)
    : window_(window), width_(width), height_(height) {}

void NativeStage::resize(int width, int height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  // The hosted stage gets its size before RESIZE goes out, so handlers already find it resized.
  if (displayList_) displayList_->stage().setStageSize(width, height);
  dispatchEventWith(RESIZE);
}

void NativeStage::setDisplayState(StageDisplayState state) {
  displayState_ = state;
  window_.setFullScreen(state == StageDisplayState::FullScreenInteractive);
}

DisplayList& NativeStage::createDisplayList(DisplayList::RootFactory makeRoot) {
  // A later call returns the existing list and leaves its makeRoot unused.
  if (!displayList_) displayList_ = std::make_unique<DisplayList>(window_, width_, height_, std::move(makeRoot));
  return *displayList_;
}

}  // namespace platform
