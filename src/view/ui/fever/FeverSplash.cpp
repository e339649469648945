/*
 * Places the three pictures off screen in the constructor and records where each should end; being
 * added to a parent starts the slides and the timer. Removal, by the timer or by other code, stops
 * the tweens, frees the textures and then calls back.
 */
#include "view/ui/fever/FeverSplash.h"

#include "data/asset/SWFDomains.h"
#include "data/constants/GameConstants.h"
#include "platform/anim/Juggler.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Image.h"

namespace velku {

FeverSplash::FeverSplash(std::function<void()> onGone) : onGone_(std::move(onGone)) {
  const auto screenW = static_cast<float>(GameConstants::SCREEN_WIDTH);
  const auto screenH = static_cast<float>(GameConstants::SCREEN_HEIGHT);
  // Both banners stand on the bottom edge and move only sideways: the left one, if 300 wide, goes
  // from x -300 to 0.
  left_ = addSliding(LEFT, [screenH](float w, float h) { return Slide{-w, screenH - h, 0, screenH - h}; });
  right_ = addSliding(RIGHT, [screenW, screenH](float w, float h) { return Slide{screenW, screenH - h, screenW - w, screenH - h}; });
  title_ = addSliding(TITLE, [screenW, screenH](float w, float h) {
    const float x = (screenW - w) / 2;
    // The title's centre, not its top, stops at 0.3 of the height: on a screen 1000 high a title
    // of 100 ends at y 250.
    return Slide{x, -h, x, screenH * TITLE_CENTRE - h / 2};
  });
  addEventListener(platform::DisplayEvent::ADDED, [this](platform::Event& event) {
    if (event.target() == this) onAdded();
  });
  addEventListener(platform::DisplayEvent::REMOVED, [this](platform::Event& event) {
    if (event.target() == this) onRemoved();
  });
}

void FeverSplash::onAdded() {
  for (const auto& [image, to] : slides_)
    platform::Juggler::main().tween(image, SLIDE_SECONDS, platform::TweenOptions().to("x", to.x).to("y", to.y));
  // The targets serve one showing only; clearing them also drops these references to the images.
  slides_.clear();
  platform::Juggler::main().delayedCall(
      [weak = std::weak_ptr<platform::DisplayObject>(sharedFromThis())] {
        if (const auto splash = weak.lock()) splash->removeFromParent();
      },
      LIFE_SECONDS);
}

std::shared_ptr<platform::Image> FeverSplash::addSliding(const char* file, const std::function<Slide(float, float)>& slide) {
  auto hold = std::make_unique<TextureHold>(SWFDomains::USER_INTERFACE, file);
  // A missing picture leaves no slide and no hold, and the others still run.
  if (!hold->texture()) return nullptr;
  auto image = std::make_shared<platform::Image>(hold->texture());
  const Slide path = slide(image->width(), image->height());
  image->setX(path.fromX);
  image->setY(path.fromY);
  slides_.emplace_back(image, platform::Point{path.toX, path.toY});
  addChild(image);
  holds_.push_back(std::move(hold));
  return image;
}

void FeverSplash::onRemoved() {
  for (const auto& image : {left_, right_, title_})
    if (image) platform::Juggler::main().removeTweens(image);
  // The images leave the display before the holds on their textures are dropped.
  removeChildren();
  holds_.clear();
  // The callback runs last and from a local variable, so it outlasts the splash should the call
  // destroy it.
  if (auto gone = std::move(onGone_)) gone();
}

}  // namespace velku
