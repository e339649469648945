#include "platform/native/AdBanner.h"

#include "platform/display/Stage.h"

namespace platform {

RecordingAdBanner::~RecordingAdBanner() {
  if (view_) view_->removeFromParent();
}

void RecordingAdBanner::create(const BannerRequest& request) {
  destroy();
  exists_ = true;
  ++creations_;
  stage_ = request.stage;
  view_ = request.placeholder;
  if (view_) view_->setTouchable(false);
}

void RecordingAdBanner::show() {
  if (!exists_) return;
  visible_ = true;
  place();
}

void RecordingAdBanner::hide() {
  visible_ = false;
  if (view_) view_->removeFromParent();
}

void RecordingAdBanner::destroy() {
  hide();
  exists_ = false;
  stage_ = nullptr;
  view_.reset();
}

// On top of everything the stage holds, at its bottom centre in stage pixels, as a native view.
void RecordingAdBanner::place() {
  if (!view_ || !stage_) return;
  view_->setX((static_cast<float>(stage_->stageWidth()) - view_->width()) / 2);
  view_->setY(static_cast<float>(stage_->stageHeight()) - view_->height());
  stage_->addChild(view_);
}

}  // namespace platform
