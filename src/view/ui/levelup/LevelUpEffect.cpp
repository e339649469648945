/*
 * Plays one looping-free journey of a sparkle as a chain of tweens on the main juggler. create()
 * builds it and start() runs the fade-in and the drift side by side; the end of the drift calls
 * arrive(), whose fade-out takes the sprite off its parent. Leaving the stage then triggers
 * release().
 */
#include "view/ui/levelup/LevelUpEffect.h"

#include "data/asset/SWFDomains.h"
#include "platform/anim/Juggler.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextureAtlas.h"

namespace velku {

// The tweens need a shared pointer to the effect, which shared_from_this() can give only once one
// owns it. So start() runs here and not in the constructor.
std::shared_ptr<LevelUpEffect> LevelUpEffect::create(platform::Point destination, double travelDraw) {
  std::shared_ptr<LevelUpEffect> effect(new LevelUpEffect(destination, travelTime(travelDraw)));
  effect->start();
  return effect;
}

LevelUpEffect::LevelUpEffect(platform::Point destination, double travel)
    : destination_(destination), travel_(travel), atlas_(SWFDomains::EFFECTS, ATLAS) {}

void LevelUpEffect::start() {
  const auto atlas = atlas_.atlas();
  clip_ = std::make_shared<platform::MovieClip>(atlas ? atlas->getTextures() : std::vector<std::shared_ptr<platform::Texture>>{});
  addChild(clip_);
  platform::Juggler::main().add(clip_);
  setAlpha(0);
  setTouchable(false);
  // Only the removal of the effect itself counts, not an event whose target is another object.
  addEventListener(platform::DisplayEvent::REMOVED_FROM_STAGE, [this](platform::Event& event) {
    if (event.target() == this) release();
  });

  auto self = std::static_pointer_cast<LevelUpEffect>(shared_from_this());
  platform::Juggler& juggler = platform::Juggler::main();
  juggler.tween(self, FADE_TIME, platform::TweenOptions().to("alpha", 1));
  juggler.tween(self, travel_, platform::TweenOptions().to("x", destination_.x).to("y", destination_.y).onComplete([this] {
    arrive();
  }));
}

void LevelUpEffect::arrive() {
  auto self = std::static_pointer_cast<LevelUpEffect>(shared_from_this());
  platform::Juggler::main().tween(self, FADE_TIME, platform::TweenOptions().to("alpha", 0).onComplete([this] {
    removeFromParent(true);
  }));
}

void LevelUpEffect::release() {
  // The clip doubles as the mark that nothing has been released yet, so a second call does
  // nothing.
  if (!clip_) return;
  platform::Juggler::main().remove(clip_.get());
  platform::Juggler::main().removeTweens(std::static_pointer_cast<LevelUpEffect>(shared_from_this()));
  clip_.reset();
  atlas_.release();
}

}  // namespace velku
