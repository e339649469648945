/*
 * Draws the filling bar as a full-size picture behind a growing clip rectangle. startGauge builds
 * the pictures and the caption and starts a tween that passes the elapsed seconds to fill, which
 * widens the clip. endupGauge undoes all of this and also serves the destructor. The holder of the
 * bar exists from construction on, so the width can be asked for at any time.
 */
#include "view/gameobj/progress/GameObjectProgressGauge.h"

#include <cmath>

#include "data/asset/SWFDomains.h"
#include "data/asset/TextureHold.h"
#include "platform/anim/Juggler.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "view/gameobj/progress/AssetScale.h"

namespace velku {

namespace {

constexpr int CAPTION_SIZE_AT_800 = 17;
constexpr platform::Color CAPTION_COLOUR = 0xFFFFFF;

}  // namespace

GameObjectProgressGauge::GameObjectProgressGauge() : fillHolder_(std::make_shared<platform::Sprite>()) {}

// The tween's callback captures this, so the timer has to leave the juggler before the object
// goes.
GameObjectProgressGauge::~GameObjectProgressGauge() { endupGauge(); }

// The gauge must already be owned by a shared_ptr, because the tween is given one made by
// sharedFromThis.
void GameObjectProgressGauge::startGauge(const std::string& caption) {
  background_ = std::make_unique<TextureHold>(SWFDomains::USER_INTERFACE, BACKGROUND);
  fill_ = std::make_unique<TextureHold>(SWFDomains::USER_INTERFACE, FILL);
  float width = 0;
  float height = 0;
  if (auto texture = background_->texture()) {
    backgroundImage_ = std::make_shared<platform::Image>(texture);
    addChild(backgroundImage_);
    width = backgroundImage_->width();
    height = backgroundImage_->height();
  }
  if (auto texture = fill_->texture()) {
    auto bar = std::make_shared<platform::Image>(texture);
    // Centres the bar within the background; a missing background counts as size 0.
    bar->setX((width - bar->width()) / 2);
    bar->setY((height - bar->height()) / 2);
    fillHolder_->addChild(bar);
  }
  addChild(fillHolder_);

  // Rounded down to whole pixels: 17 * 1.6 = 27.2 gives 27.
  const int size = static_cast<int>(std::floor(CAPTION_SIZE_AT_800 * assetScale()));
  caption_ = std::make_shared<platform::TextField>(width, height, caption, platform::FontRegistry::DEFAULT_FONT, size,
                                                  CAPTION_COLOUR);
  caption_->setGlow(platform::GlowFilter{0x000000, 1, 2, 1});
  addChild(caption_);

  // Hides the bar until the tween's first step, which would otherwise find it showing in full.
  fill(0);
  // The tweened value is the time into the fill.
  const platform::TweenProperty elapsed{[] { return 0.0; }, [this](double seconds) { fill(seconds); }};
  timer_ = platform::Juggler::main().tween(std::static_pointer_cast<GameObjectProgressGauge>(sharedFromThis()),
                                           PROGRESS_GAUGE_TIME, platform::TweenOptions().to(elapsed, PROGRESS_GAUGE_TIME));
}

// The clip follows the background's width, not the bar's: over 200 pixels, 0.25 seconds show 50. A
// bar 180 wide starts at 10, so its first pixels appear after 0.05 seconds.
void GameObjectProgressGauge::fill(double elapsed) {
  const float width = backgroundImage_ ? backgroundImage_->width() : 0;
  const float height = backgroundImage_ ? backgroundImage_->height() : 0;
  fillHolder_->setClipRect(platform::Rectangle{0, 0, static_cast<float>(width * elapsed / PROGRESS_GAUGE_TIME), height});
}

float GameObjectProgressGauge::filledWidth() const {
  // No clip rectangle means that the gauge has not started or has ended, and counts as nothing
  // filled.
  const auto& clip = fillHolder_->clipRect();
  return clip ? clip->width : 0;
}

double GameObjectProgressGauge::leftTime() const {
  if (!timer_) return 0;
  return std::max(0.0, timer_->totalTime() - timer_->currentTime());
}

// Stops the timer first, so that no further step sets a clip on the emptied holder. Images go
// before the holds of their textures. Each part is checked, so a second call, such as the
// destructor's, does no harm.
void GameObjectProgressGauge::endupGauge() {
  if (timer_) platform::Juggler::main().remove(timer_.get());
  timer_.reset();
  fillHolder_->removeChildren(0, -1, true);
  fillHolder_->setClipRect(std::nullopt);
  if (backgroundImage_) backgroundImage_->removeFromParent(true);
  backgroundImage_.reset();
  if (caption_) {
    caption_->setGlow(std::nullopt);
    caption_->removeFromParent(true);
  }
  caption_.reset();
  background_.reset();
  fill_.reset();
}

}  // namespace velku
