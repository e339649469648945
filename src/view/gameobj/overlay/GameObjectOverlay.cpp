#include "view/gameobj/overlay/GameObjectOverlay.h"

#include "data/asset/TextureHold.h"
#include "data/constants/GameConstants.h"
#include "data/constants/LogTag.h"
#include "platform/anim/Juggler.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextureAtlas.h"
#include "util/Logger.h"

namespace velku {

namespace {

constexpr double OVERLAY_FPS = 16;
constexpr double EFFECT_FPS = 12;

}  // namespace

GameObjectOverlay::GameObjectOverlay(const std::string& domain, const std::string& filename)
    : texture_(std::make_unique<TextureHold>(domain, filename)) {
  if (const auto atlas = texture_->atlas()) {
    clip_ = std::make_shared<platform::MovieClip>(atlas->getTextures(), OVERLAY_FPS);
    picture_ = clip_;
    addEventListener(platform::DisplayEvent::ADDED_TO_STAGE, [this](platform::Event&) { platform::Juggler::main().add(clip_); });
    addEventListener(platform::DisplayEvent::REMOVED_FROM_STAGE,
                     [this](platform::Event&) { platform::Juggler::main().remove(clip_.get()); });
  } else {
    picture_ = std::make_shared<platform::Image>(texture_->texture());
  }
  addChild(picture_);
}

GameObjectOverlay::~GameObjectOverlay() = default;

void GameObjectOverlay::notIndicated() { picture_->setColor(GameConstants::TUTORIAL_FADE_COLOR); }

void GameObjectOverlay::removeNotIndicatedEffect() { picture_->setColor(GameConstants::TUTORIAL_NOT_INDICATED); }

void GameObjectOverlay::dispose() {
  if (clip_) platform::Juggler::main().remove(clip_.get());
  texture_->release();
  platform::Sprite::dispose();
}

GameObjectEffect::GameObjectEffect(const std::string& domain, const std::string& filename, bool loop)
    : texture_(std::make_unique<TextureHold>(domain, filename)), loop_(loop) {
  const auto atlas = texture_->atlas();
  if (!atlas) {
    Logger::writeLog(LogTag::GENERAL, "the effect " + filename + " has no frames");
    return;
  }
  clip_ = std::make_shared<platform::MovieClip>(atlas->getTextures(), EFFECT_FPS);
  clip_->setLoop(loop_);
  addChild(clip_);
  platform::Juggler::main().add(clip_);
  clip_->addEventListener(platform::DisplayEvent::COMPLETE, [this](platform::Event&) {
    if (loop_) return;
    removeFromParent();
    dispose();
  });
}

GameObjectEffect::~GameObjectEffect() = default;

void GameObjectEffect::dispose() {
  if (clip_) platform::Juggler::main().remove(clip_.get());
  texture_->release();
  platform::Sprite::dispose();
}

}  // namespace velku
