/*
 * Covers the screen with a half-transparent black quad and puts a clip over its middle, which the
 * main juggler advances until dispose takes it out.
 */
#include "view/splash/PageLoadingSplash.h"

#include "data/asset/SWFDomains.h"
#include "data/constants/GameConstants.h"
#include "platform/anim/Juggler.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextureAtlas.h"

namespace velku {

PageLoadingSplash::PageLoadingSplash() : spinner_(SWFDomains::EFFECTS, "saveprogress.png") {
  const auto width = static_cast<float>(GameConstants::SCREEN_WIDTH);
  const auto height = static_cast<float>(GameConstants::SCREEN_HEIGHT);
  auto dim = addChild(std::make_shared<platform::Quad>(width, height, 0x000000));
  dim->setAlpha(0.6f);
  const auto atlas = spinner_.atlas();
  // After this return clip_ is null and the overlay only dims the screen; dispose tests for that
  // case.
  if (!atlas || atlas->getTextures().empty()) return;  // the effect library is not loaded yet
  clip_ = addChild(std::make_shared<platform::MovieClip>(atlas->getTextures(), CLIP_FPS));
  // With the pivot in the clip's middle, x and y place its centre: a clip 100 wide gets the pivot
  // 50 and spreads 50 to either side of the screen's midline.
  clip_->setPivotX(clip_->width() / 2);
  clip_->setPivotY(clip_->height() / 2);
  clip_->setX(width / 2);
  clip_->setY(height / 2);
  platform::Juggler::main().add(clip_);
}

void PageLoadingSplash::dispose() {
  if (clip_) platform::Juggler::main().remove(clip_.get());
  spinner_.release();
  platform::Sprite::dispose();
}

}  // namespace velku
