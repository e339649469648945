/*
 * Puts an animated pointer on a host and steps it from the main Juggler. Each step also asks
 * RootUI whether a popup covers the pointer, so its visibility follows the popups without any
 * event. The marker shares the clip with the host and holds the texture for as long as the pointer
 * is shown.
 */
#include "view/ui/IndicationMarker.h"

#include "data/asset/SWFDomains.h"
#include "platform/anim/Juggler.h"
#include "platform/display/TextureAtlas.h"
#include "view/ui/RootUI.h"

namespace velku {

IndicationPointer::IndicationPointer(std::vector<std::shared_ptr<platform::Texture>> frames, double fps)
    : MovieClip(std::move(frames), fps) {}

void IndicationPointer::advanceTime(double seconds) {
  MovieClip::advanceTime(seconds);
  followPopups();
}

void IndicationPointer::followPopups() {
  // existing() keeps a clock tick from making the root; without a root the pointer shows.
  const RootUI* root = RootUI::existing();
  setVisible(root == nullptr || !root->liesUnderAPopup(*this));
}

IndicationMarker::~IndicationMarker() { release(); }

void IndicationMarker::show(platform::DisplayObjectContainer& host, platform::Point centre, platform::Point offset) {
  if (clip_) return;
  picture_.emplace(SWFDomains::EFFECTS, "indication.png");
  const auto atlas = picture_->atlas();
  clip_ = std::make_shared<IndicationPointer>(atlas ? atlas->getTextures() : std::vector<std::shared_ptr<platform::Texture>>{});
  // With centre.x 100, a width of 40 and offset.x 5, the left edge lands at 85.
  clip_->setX(centre.x - clip_->width() / 2 + offset.x);
  clip_->setY(centre.y - clip_->height() / 2 + offset.y);
  // A tap on the pointer is a tap on what it points at.
  clip_->setTouchable(false);
  host.addChild(clip_);
  clip_->followPopups();
  platform::Juggler::main().add(clip_);
}

void IndicationMarker::remove() {
  if (!clip_) return;
  // Keeps the clip alive past release(), which drops the marker's own reference.
  auto clip = clip_;
  release();
  clip->removeFromParent(true);
}

void IndicationMarker::release() {
  if (!clip_) return;
  platform::Juggler::main().remove(clip_.get());
  picture_.reset();
  clip_.reset();
}

}  // namespace velku
