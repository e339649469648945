/*
 * Draws a catalogue piece in one of two turns, carries its overlay, effect and tint, and lets the
 * player drag it in decorate mode. A touch hands the piece to the handling overlay, drags then
 * move it by whole cells and tint it by whether it fits, and confirmPlace moves it to the over
 * layer. Turn index, picture and size belong together and have to change together. Leaving the
 * stage disposes the piece unless release on removal was switched off beforehand.
 */
#include "view/gameobj/furniture/Furniture.h"

#include <cmath>

#include "data/GameStateConstants.h"
#include "data/GameStateManager.h"
#include "data/QuestDataManager.h"
#include "data/asset/SWFDomains.h"
#include "data/asset/TextureHold.h"
#include "data/constants/GameConstants.h"
#include "data/event/GameStateEvent.h"
#include "platform/anim/Juggler.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Touch.h"
#include "util/LogTag.h"
#include "util/Logger.h"
#include "view/gameobj/GameMap.h"
#include "view/gameobj/GameObjectType.h"
#include "view/gameobj/PositionUtil.h"
#include "view/gameobj/UserMap.h"
#include "view/gameobj/deco/DecoObjectHandlingOverlay.h"
#include "view/gameobj/layer/Layer.h"
#include "view/ui/RootUI.h"

namespace velku {

namespace {

constexpr float DISABLED_ALPHA = 0.5f;
// The red glow of a piece held where it cannot stand, drawn as a tint of its picture.
constexpr std::uint32_t NOT_PLACEABLE_TINT = 0xFF0000;

bool inState(const char* state) { return GameStateManager::getInstance().state() == state; }

// A cell step from summed screen movement: a whole cell forward, more than one backward.
int stepOf(double value) {
  // Flooring rounds backward movement away from zero, and the added 1 takes that back. With a grid
  // width of 40, a sum of 39 gives 0, 40 gives 1, -40 gives 0 and -41 gives -1.
  const int step = static_cast<int>(std::floor(value / GameConstants::GRID_WIDTH));
  return step < 0 ? step + 1 : step;
}

}  // namespace

// The record must not be null. The base reads its size before it is moved into vo_, and type_ then
// reads it from the member, so the order of initialisation matters.
Furniture::Furniture(GameObjectPtr vo)
    : GameObject(vo->size()), vo_(std::move(vo)), type_(vo_->type()), imageHolder_(std::make_shared<platform::Sprite>()) {
  setName(vo_->code());
  wrapper()->addChild(imageHolder_);
  addEventListener(platform::TouchEvent::TOUCH,
                   [this](platform::Event& event) { onDecorateTouch(static_cast<platform::TouchEvent&>(event)); });
  // The listener captures a bare this, so it has to be removed before the piece is destroyed.
  stateListener_ = GameStateManager::getInstance().addEventListener(GameStateEvent::STATE_CHANGED,
                                                                    [this](platform::Event&) { updateTouchableState(); });
}

Furniture::~Furniture() { GameStateManager::getInstance().removeEventListener(stateListener_); }

Furniture::HudRefreshHold::~HudRefreshHold() {
  // Holds can nest: only the last one to end updates the HUD, once for all the requests made
  // meanwhile and not at all if there were none.
  if (--holds_ > 0 || !refreshHeld_) return;
  refreshHeld_ = false;
  RootUI::getInstance().update();
}

bool Furniture::isHanger() const { return type_ == GameObjectType::HANGER; }

void Furniture::setCurrentTextureIdx(int index) {
  currentTextureIdx_ = index;
  // The swap starts from the current size, so the piece must still be unturned: 2 by 1 becomes 1
  // by 2.
  if (index == 1) setSize(IntegerPair(size().y, size().x));
  // The remainder keeps the sign of the index, hence the added 2: -1 stays -1, then becomes 1.
  currentTextureIdx_ = ((index % 2) + 2) % 2;
  draw();
}

void Furniture::rotate() {
  currentTextureIdx_ = (currentTextureIdx_ + 1) % 2;
  draw();
  setSize(IntegerPair(size().y, size().x));
  // The ring is placed by the picture, so it is centred again only after the new picture is drawn.
  if (DecoObjectHandlingOverlay::held().get() == this) DecoObjectHandlingOverlay::getInstance().reorderPosition();
}

void Furniture::draw() {
  // The picture object stays while its texture changes, so a finger on it keeps its target.
  const auto& codes = vo_->codes();
  if (codes.empty()) return releasePicture();
  // A record with a single picture uses it for both turns.
  const std::size_t pick = static_cast<std::size_t>(currentTextureIdx_) < codes.size() ? currentTextureIdx_ : 0;
  // A piece drawn again with the picture it holds (joining the stage, say) keeps its hold.
  if (!texture_ || heldPicture_ != pick) {
    auto next = std::make_unique<TextureHold>(SWFDomains::GAME_OBJECTS, codes[pick] + ".png");
    if (!next->texture()) {
      Logger::writeLog(LogTag::FURNITURE_HANDLING, "no picture " + codes[pick] + ".png");
      return releasePicture();
    }
    texture_ = std::move(next);
    heldPicture_ = pick;
  }
  if (!image_) {
    image_ = std::make_shared<platform::Image>();
    imageHolder_->addChildAt(image_, 0);
  }
  image_->setTexture(texture_->texture());
  const platform::Point anchor = texture_->offset();
  // Shifting the holder back by the anchor puts the picture's anchor point on the piece's own
  // origin.
  imageHolder_->setX(-anchor.x);
  imageHolder_->setY(-anchor.y);
  // The new picture may have another width, so the overlay is centred again.
  if (overlay_ && !inState(GameStateConstants::DECORATE_STATE)) drawOverlay(overlay_);
  drawGridOutline();
}

void Furniture::releasePicture() {
  // The image leaves the display before the hold on its texture ends.
  if (image_) image_->removeFromParent();
  image_.reset();
  texture_.reset();
}

platform::Point Furniture::offset() const { return texture_ ? texture_->offset() : platform::Point{}; }

IntegerPair Furniture::initPosition() const {
  const UserMap* map = userMap();
  const int s = map != nullptr ? map->startPoint().x : 0;
  // Counted from the square's start point, or from 0 without a map. A start of 10 gives cell (14,
  // 14), and (12, 13) in the tutorial.
  return QuestDataManager::getInstance().isTutorial() ? IntegerPair(s + 2, s + 3) : IntegerPair(s + 4, s + 4);
}

// The four cells next to the piece's position, whatever its size; they are not checked against the
// map here.
std::vector<IntegerPair> Furniture::interactionPoints() const {
  const IntegerPair& at = position();
  return {IntegerPair(at.x + 1, at.y), IntegerPair(at.x - 1, at.y), IntegerPair(at.x, at.y + 1), IntegerPair(at.x, at.y - 1)};
}

void Furniture::confirmPlace() {
  enable();
  UserMap* map = userMap();
  if (map == nullptr) return;
  const auto self = std::static_pointer_cast<Furniture>(sharedFromThis());
  // Taking the piece off its layer would otherwise dispose it in onRemovedFromStage. The flag is
  // off only for the change of layer.
  setReleaseWhenRemoved(false);
  if (GameObject* layer = parentObject()) layer->removeSubObject(self);
  map->overLayer()->addSubObject(self);
  setReleaseWhenRemoved(true);
  RootUI::getInstance().update();
  QuestDataManager::getInstance().countDecorationPoints();
}

void Furniture::enable() { imageHolder_->setAlpha(1); }

void Furniture::disable() { imageHolder_->setAlpha(DISABLED_ALPHA); }

void Furniture::drawOverlay(std::shared_ptr<platform::DisplayObject> overlay) {
  // draw passes the current overlay in again; that one is kept and merely positioned anew.
  if (overlay_ && overlay_ != overlay) overlay_->removeFromParent(true);
  overlay_ = std::move(overlay);
  // In decorate mode, or without a picture, the overlay is only stored; a later draw outside
  // decorate mode attaches it.
  if (!overlay_ || !image_ || inState(GameStateConstants::DECORATE_STATE)) return;
  // Centred, with its bottom edge on the picture's top: an overlay 20 wide on a picture 60 wide
  // goes to x 20.
  overlay_->setX((image_->width() - overlay_->width()) / 2);
  overlay_->setY(-overlay_->height());
  overlay_->setVisible(!gaugeOnProgress());
  imageHolder_->addChild(overlay_);
}

void Furniture::drawEffect(std::shared_ptr<platform::DisplayObject> effect) {
  // Outside the in-game state the call changes nothing: the new effect is not taken and an earlier
  // one stays.
  if (!inState(GameStateConstants::IN_GAME_STATE)) return;
  if (effect_ && effect_->parent() != nullptr) effect_->removeFromParent(true);
  effect_ = std::move(effect);
  if (!effect_) return;
  effect_->setVisible(!gaugeOnProgress());
  imageHolder_->addChild(effect_);
}

// Hides overlay and effect while the gauge runs. Any drawn in the meantime start hidden through
// gaugeOnProgress, and stopGauge shows them again.
void Furniture::startGauge(const std::string& caption) {
  if (overlay_) overlay_->setVisible(false);
  if (effect_) effect_->setVisible(false);
  GameObject::startGauge(caption);
}

void Furniture::stopGauge() {
  if (overlay_) overlay_->setVisible(true);
  if (effect_) effect_->setVisible(true);
  GameObject::stopGauge();
}

void Furniture::updateTouchableState() { setTouchable(inState(GameStateConstants::DECORATE_STATE)); }

void Furniture::onAddedToStage() { draw(); }

void Furniture::onRemovedFromStage() {
  if (releaseWhenRemoved()) {
    // A running tween must not go on changing a disposed piece.
    platform::Juggler::main().removeTweens(std::static_pointer_cast<Furniture>(sharedFromThis()));
    dispose();
  }
  refreshHud();
}

void Furniture::refreshHud() {
  if (holds_ > 0)
    refreshHeld_ = true;
  else
    RootUI::getInstance().update();
}

// Tells whether this piece can stand in for a newly built one with the same record and turn.
// Nothing may be attached, tinted, scaled or faded. Only square pieces qualify, since a turn
// leaves their size alone; a 2 by 1 piece is refused.
bool Furniture::laysAgainAsNew(const GameObjectPtr& record, int turn) {
  const bool plain =
      holdsNothingOfItsOwn() && !disposed_ && vo_ == record && size() == vo_->size() && size().x == size().y;
  if (!plain || currentTextureIdx_ != ((turn % 2) + 2) % 2 || !subObjects().empty()) return false;
  const bool quiet = !overlay_ && !effect_ && !glow_ && !gauge() && !gaugeOnProgress() && !hasIndicationMarker();
  const bool untinted = !image_ || image_->color() == GameConstants::TUTORIAL_NOT_INDICATED;
  const bool asDrawn = imageHolder_->alpha() >= 1 && untinted && scaleX() == 1 && scaleY() == 1 && rotation() == 0;
  return quiet && asDrawn;
}

// Puts the remaining state back to its starting values. Overlays, effects and tints are not
// cleared here, so laysAgainAsNew has to be true first.
void Furniture::renew() {
  if (stage() != nullptr) refreshHud();
  setTouchable(true);
  setVisible(true);
  setAlpha(1);
  setReleaseWhenRemoved(true);
  index_ = 0;
  originalPosition_.reset();
  dragSum_ = {};
  draw();
}

void Furniture::dispose() {
  // Both leaving the stage and a direct call can lead here; the flag is set first, so a second
  // call does nothing.
  if (disposed_) return;
  disposed_ = true;
  GameStateManager::getInstance().removeEventListener(stateListener_);
  stateListener_ = 0;
  if (overlay_) overlay_->dispose();
  if (effect_) effect_->dispose();
  releasePicture();
  GameObject::dispose();
}

void Furniture::tintPicture(std::uint32_t colour) {
  if (image_) image_->setColor(colour);
}

void Furniture::setGlow(std::optional<std::uint32_t> colour) {
  // The colour is remembered even when there is no picture to tint. No colour restores the one
  // laysAgainAsNew counts as untinted.
  glow_ = colour;
  tintPicture(colour.value_or(GameConstants::TUTORIAL_NOT_INDICATED));
}

void Furniture::notIndicated() {
  GameObject::notIndicated();
  tintPicture(GameConstants::TUTORIAL_FADE_COLOR);
  if (overlay_) overlay_->setAlpha(DISABLED_ALPHA);
}

void Furniture::removeNotIndicatedEffect() {
  GameObject::removeNotIndicatedEffect();
  tintPicture(GameConstants::TUTORIAL_NOT_INDICATED);
  if (overlay_) overlay_->setAlpha(1);
}

void Furniture::drawIndication(platform::MovieClip& clip, platform::Point offset) {
  if (!image_) return;
  clip.setX((image_->width() - clip.width()) / 2 + offset.x);
  // The clip's middle sits on the picture's bottom edge before the offset: a clip 20 high on a
  // picture 80 high goes to y 70.
  clip.setY(image_->height() - clip.height() / 2 + offset.y);
}

// Null until the world and its user map exist, so callers check first; dragHeld relies on the
// check in onDecorateTouch.
UserMap* Furniture::userMap() const {
  GameMap* world = GameMap::existing();
  return world != nullptr ? world->userMap().get() : nullptr;
}

void Furniture::onDecorateTouch(platform::TouchEvent& event) {
  if (event.touches().size() != 1 || gaugeOnProgress() || !inState(GameStateConstants::DECORATE_STATE)) return;
  UserMap* map = userMap();
  const platform::Touch* touch = event.getTouch(this);
  if (map == nullptr || touch == nullptr) return;
  GameMap* world = GameMap::existing();
  const FurniturePtr holding = DecoObjectHandlingOverlay::held();
  const bool held = holding.get() == this;
  switch (touch->phase()) {
    case platform::TouchPhase::BEGAN:
      // A piece is picked up only when nothing is held; touching another piece meanwhile does not
      // swap them.
      if (!holding && parentObject() != nullptr) {
        DecoObjectHandlingOverlay::getInstance().take(std::static_pointer_cast<Furniture>(sharedFromThis()),
                                                      DecoObjectHandlingOverlay::Source::PICK_UP);
        // The camera is locked so that the drag moves the piece and not the view, until the touch
        // ends.
        world->setCamState(CameraActionState::UNUSABLE);
      } else if (held) {
        world->setCamState(CameraActionState::UNUSABLE);
      }
      break;
    case platform::TouchPhase::MOVED:
      if (held) dragHeld(*touch);
      break;
    case platform::TouchPhase::ENDED:
      world->setCamState(CameraActionState::IDLE);
      break;
    case platform::TouchPhase::STATIONARY:
      break;
  }
}

void Furniture::dragHeld(const platform::Touch& touch) {
  UserMap& map = *userMap();
  dragSum_.x += touch.globalX() - touch.previousGlobalX();
  dragSum_.y += touch.globalY() - touch.previousGlobalY();
  // Turns screen movement into steps along the map's slanted axes. With a grid width of 40, a drag
  // 20 down gives (1, 1), and a drag 40 to the right gives (0, 1).
  const IntegerPair step(stepOf(2.0 * dragSum_.y - dragSum_.x), stepOf(2.0 * dragSum_.y + dragSum_.x));
  // The sums are kept until they make a whole step, so slow drags add up.
  if (step.x == 0 && step.y == 0) return;
  const IntegerPair old = PositionUtil::getTileIdx(screenCoordPosition());
  const IntegerPair next(old.x + step.x, old.y + step.y);
  const int s = map.startPoint().x;
  // The cell is moved in place here; only the way back applies a wall's or hanger's cell rule.
  if (type_ == GameObjectType::WALL || type_ == GameObjectType::HANGER) {
    // In turn 0 a wall or hanger slides along x with y fixed, in turn 1 along y with x fixed.
    const bool alongX = currentTextureIdx_ == 0;
    placeAt(alongX ? IntegerPair(next.x, position().y) : IntegerPair(position().x, next.y));
    // At the corner the piece turns onto the other wall, one cell along. With a start of 10, a
    // piece in turn 0 reaching (10, 10) is rotated and goes to (10, 11). alongX was read before
    // the rotation and still names the old axis.
    if ((alongX ? position().x : position().y) == s) {
      rotate();
      placeAt(alongX ? IntegerPair(position().x, position().y + 1) : IntegerPair(position().x + 1, position().y));
    }
  } else {
    placeAt(next);
  }
  if (!map.isInsideOfMap(*this)) setPosition(old);
  // The tint tells only whether the cells are free; FurniturePlaceCheck also tests the limit and
  // the paths.
  setGlow(map.isPlacable(*this) ? std::nullopt : std::optional<std::uint32_t>(NOT_PLACEABLE_TINT));
  const platform::Point point = PositionUtil::getTileDisplayCoord(position());
  setScreenCoordPosition(point);
  // Movement left over beyond the step is dropped, and the next step counts from zero.
  dragSum_ = {};
}

}  // namespace velku
