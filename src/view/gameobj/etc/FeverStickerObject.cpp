/*
 * Draws a dropped sticker with an animated twinkle centred over it and turns the first finished
 * tap into a pick-up batch. The batch gets a shared pointer to the sticker, and afterGetSticker
 * then takes it off its parent, gives its textures back and disposes it.
 */
#include "view/gameobj/etc/FeverStickerObject.h"

#include "batch/fever/GetFeverStickerBatch.h"
#include "data/asset/SWFDomains.h"
#include "data/asset/TextureHold.h"
#include "platform/anim/Juggler.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/Touch.h"

namespace velku {

FeverStickerObject::FeverStickerObject()
    : GameObject(IntegerPair(1, 1)),
      picture_(std::make_unique<TextureHold>(SWFDomains::GAME_OBJECTS, PICTURE)),
      twinkle_(std::make_unique<TextureHold>(SWFDomains::EFFECTS, TWINKLE)) {
  if (const auto texture = picture_->texture()) {
    auto image = std::make_shared<platform::Image>(texture);
    image->setScale(0.5f);
    image->setX(-25);
    image->setY(10);
    wrapper()->addChild(image);
  }
  if (const auto atlas = twinkle_->atlas()) {
    twinkleClip_ = std::make_shared<platform::MovieClip>(atlas->getTextures(), TWINKLE_FPS);
    // Measured before the clip is added, so the clip does not count towards the area it is centred
    // on. With bounds from -25 and 50 wide, a clip 40 wide goes to x -20.
    const platform::Rectangle bounds = wrapper()->getBounds(wrapper().get());
    twinkleClip_->setX(bounds.x + (bounds.width - twinkleClip_->width()) / 2);
    twinkleClip_->setY(bounds.y + (bounds.height - twinkleClip_->height()) / 2);
    wrapper()->addChild(twinkleClip_);
    platform::Juggler::main().add(twinkleClip_);
  }
  addEventListener(platform::TouchEvent::TOUCH,
                   [this](platform::Event& event) { onTap(static_cast<platform::TouchEvent&>(event)); });
}

FeverStickerObject::~FeverStickerObject() {
  // Covers a sticker destroyed without a pick-up, whose clip would otherwise stay with the
  // juggler.
  if (twinkleClip_) platform::Juggler::main().remove(twinkleClip_.get());
}

void FeverStickerObject::onTap(platform::TouchEvent& event) {
  if (collecting_ || event.getTouch(this, platform::TouchPhase::ENDED) == nullptr) return;
  // One sticker pays once.
  collecting_ = true;
  setTouchable(false);
  std::make_shared<GetFeverStickerBatch>(std::static_pointer_cast<FeverStickerObject>(sharedFromThis()))->start();
}

void FeverStickerObject::release() {
  if (twinkleClip_) platform::Juggler::main().remove(twinkleClip_.get());
  picture_->release();
  twinkle_->release();
}

void FeverStickerObject::afterGetSticker() {
  // Leaving the parent may drop the last other owner, so this pointer keeps the sticker alive
  // through the release and dispose below.
  const auto keep = sharedFromThis();
  if (GameObject* parent = parentObject()) parent->removeSubObject(GameObject::shared(this));
  release();
  dispose();
}

}  // namespace velku
