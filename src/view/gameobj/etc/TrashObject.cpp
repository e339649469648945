/*
 * Shows one of two trash pictures and answers the first finished tap with a sound, a sweep effect
 * and a chore batch that carries the rewards. When the batch calls back, afterSweep takes the
 * trash off its layer, and leaving the stage gives the picture back.
 */
#include "view/gameobj/etc/TrashObject.h"

#include "batch/shop/BasicShopManagementBatch.h"
#include "data/asset/SWFDomains.h"
#include "data/asset/SoundPlayer.h"
#include "data/asset/TextureHold.h"
#include "data/constants/ItemCode.h"
#include "data/constants/QuestTargetKey.h"
#include "platform/core/RandomSource.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "util/LogTag.h"
#include "util/Logger.h"
#include "view/gameobj/overlay/GameObjectOverlay.h"

namespace velku {

namespace {

constexpr float PICTURE_SCALE = 0.5f;
constexpr float SWEEP_RIGHT = 30;
constexpr float SWEEP_RAISE = 15;

// Both pictures are equally likely: a number below 0.5 picks the first, 0.5 and above the second.
const std::string& drawPicture() {
  return platform::RandomSource::getInstance().nextReal() < 0.5 ? TrashObject::PICTURES[0] : TrashObject::PICTURES[1];
}

}  // namespace

TrashObject::TrashObject()
    : GameObject(IntegerPair(1, 1)), picture_(std::make_unique<TextureHold>(SWFDomains::GAME_OBJECTS, drawPicture())) {
  if (const auto texture = picture_->texture()) {
    auto image = std::make_shared<platform::Image>(texture);
    image->setScale(PICTURE_SCALE);
    const platform::Point origin = picture_->offset();
    image->setX(-origin.x);
    image->setY(-origin.y);
    wrapper()->addChild(image);
  }
  addEventListener(platform::TouchEvent::TOUCH,
                   [this](platform::Event& event) { onTouch(static_cast<platform::TouchEvent&>(event)); });
}

TrashObject::~TrashObject() = default;

void TrashObject::onTouch(platform::TouchEvent& event) {
  if (swept_ || event.getTouch(this, platform::TouchPhase::ENDED) == nullptr) return;
  SoundPlayer::playSound(SWEEP_SOUND);
  // One piece of trash pays once.
  swept_ = true;
  setTouchable(false);
  Logger::writeLog(LogTag::SHOP_MANAGEMENT, "trash removed");
  auto sweep = std::make_shared<GameObjectOverlay>(SWFDomains::EFFECTS, SWEEP);
  // The right edge of the effect stays at x 30 whatever its width, so one 80 wide starts at -50.
  // Its middle lies 15 above the origin.
  sweep->setX(SWEEP_RIGHT - sweep->width());
  sweep->setY(-sweep->height() / 2 - SWEEP_RAISE);
  wrapper()->addChild(sweep);
  // Built at the first sweep and shared by all trash, so it must hold nothing that belongs to a
  // single piece.
  static const BasicShopManagementBatch::Chore chore{"TRASH", GAUGE_TEXT, QuestTargetKey::TRASH_CLEAR};
  // The callback owns the trash, which therefore lives at least until the batch lets go of it.
  BasicShopManagementBatch::start(
      std::static_pointer_cast<GameObject>(sharedFromThis()),
      {ItemVO::makeAmount(ItemCode::GOLD, GOLD), ItemVO::makeAmount(ItemCode::EXPERIENCE, EXPERIENCE)}, chore,
      [self = std::static_pointer_cast<TrashObject>(sharedFromThis())] { self->afterSweep(); });
}

void TrashObject::afterSweep() {
  // Without a parent the trash is already off the map and nothing needs doing.
  if (GameObject* layer = parentObject()) layer->removeSubObject(GameObject::shared(this));
}

void TrashObject::onRemovedFromStage() { picture_->release(); }

}  // namespace velku
