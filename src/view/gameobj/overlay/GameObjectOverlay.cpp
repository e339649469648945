/*
 * Builds the symbols and effects shown over map objects, each on a TextureHold that dispose gives
 * back. The base overlay chooses between a still image and a clip, and the box overlays add a
 * second, inner picture through showInner. Clips advance only while the main juggler has them, so
 * every class with a clip also takes it off there. Disposal runs from the outside in: pictures
 * leave the display before the textures they show are released.
 */
#include "view/gameobj/overlay/GameObjectOverlay.h"

#include "data/ItemDataManager.h"
#include "data/asset/SWFDomains.h"
#include "data/asset/TextureHold.h"
#include "data/constants/GameConstants.h"
#include "data/vo/BreadGroupVO.h"
#include "data/vo/BreadVO.h"
#include "data/vo/CostumeVO.h"
#include "platform/anim/Juggler.h"
#include "platform/core/WebAddress.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/net/HttpClient.h"
#include "util/LogTag.h"
#include "util/Logger.h"
#include "util/WebPicture.h"
#include "view/gameobj/progress/AssetScale.h"

namespace velku {

namespace {

constexpr double OVERLAY_FPS = 16;
constexpr double EFFECT_FPS = 12;
constexpr float INNER_SIDE = 0.8f;
constexpr float INNER_CENTRE_Y = 0.42f;
constexpr double TAKEOUT_DROP = 8;
const std::string SYMBOL_BOX = "overheadSymbolBox.png";
const std::string HEART = "Reward02_heart.png";
const std::string DEFAULT_COSTUME = "QXCOTM0000";

std::string costumePicture(const std::string& costume) { return "velku_profile_" + costume + ".png"; }

}  // namespace

// An atlas decides for the clip, otherwise the single texture becomes an image. picture_ points to
// the same object as clip_ in the first case, so tinting and moving through picture_ work for both
// kinds.
GameObjectOverlay::GameObjectOverlay(const std::string& domain, const std::string& filename)
    : texture_(std::make_unique<TextureHold>(domain, filename)) {
  if (const auto atlas = texture_->atlas()) {
    clip_ = std::make_shared<platform::MovieClip>(atlas->getTextures(), OVERLAY_FPS);
    picture_ = clip_;
    // Ties the clip's running to the stage: an overlay that is built but not shown does not
    // animate, and one that is taken off and put back resumes.
    addEventListener(platform::DisplayEvent::ADDED_TO_STAGE, [this](platform::Event&) { platform::Juggler::main().add(clip_); });
    addEventListener(platform::DisplayEvent::REMOVED_FROM_STAGE,
                     [this](platform::Event&) { platform::Juggler::main().remove(clip_.get()); });
  } else {
    picture_ = std::make_shared<platform::Image>(texture_->texture());
  }
  addChild(picture_);
}

GameObjectOverlay::~GameObjectOverlay() = default;

TakeoutOverlay::TakeoutOverlay() : GameObjectOverlay(SWFDomains::EFFECTS, PICTURE) {
  overlay()->setY(static_cast<float>(TAKEOUT_DROP * assetScale()));
}

void GameObjectOverlay::notIndicated() { picture_->setColor(GameConstants::TUTORIAL_FADE_COLOR); }

void GameObjectOverlay::removeNotIndicatedEffect() { picture_->setColor(GameConstants::TUTORIAL_NOT_INDICATED); }

void GameObjectOverlay::dispose() {
  // Disposal may come without the stage event, so the clip is taken off the clock here as well,
  // before its texture goes.
  if (clip_) platform::Juggler::main().remove(clip_.get());
  texture_->release();
  platform::Sprite::dispose();
}

// Breads that belong to a group share the group's picture; a bread without one is looked up under
// its own code.
BreadTableOverlay::BreadTableOverlay(const BreadVO& bread)
    : GameObjectOverlay(SWFDomains::BREAD_TABLE, (bread.breadGroup() != nullptr ? bread.breadGroup()->code() : bread.code()) + "_TABLE") {
  overlay()->setY(overlay()->height() / 2);
}

SymbolBoxOverlay::SymbolBoxOverlay() : GameObjectOverlay(SWFDomains::USER_INTERFACE, SYMBOL_BOX) {}

SymbolBoxOverlay::~SymbolBoxOverlay() = default;

float SymbolBoxOverlay::boxWidth() const { return overlay()->width(); }

// The old picture is removed first, so at most one is inside the box. A null texture therefore
// just empties it, and side 0 keeps the texture's own size.
void SymbolBoxOverlay::showInner(const std::shared_ptr<platform::Texture>& texture, float side) {
  if (inner_) inner_->removeFromParent();
  inner_.reset();
  if (!texture) return;
  inner_ = std::make_shared<platform::Image>(texture);
  if (side > 0) {
    inner_->setWidth(side);
    inner_->setHeight(side);
  }
  inner_->setTouchable(false);
  // Half the inner size is taken off to centre it: in a box 100 by 100, a square of side 80 lands
  // at x = 50 - 40 = 10 and y = 42 - 40 = 2.
  inner_->setX(boxWidth() * 0.5f - inner_->width() * 0.5f);
  inner_->setY(overlay()->height() * INNER_CENTRE_Y - inner_->height() * 0.5f);
  addChild(inner_);
}

void SymbolBoxOverlay::dispose() {
  showInner(nullptr);
  GameObjectOverlay::dispose();
}

OvenHelpOverlay::OvenHelpOverlay() : heart_(std::make_unique<TextureHold>(SWFDomains::USER_INTERFACE, HEART)) {
  showInner(heart_->texture(), boxWidth() * INNER_SIDE);
}

OvenHelpOverlay::~OvenHelpOverlay() = default;

void OvenHelpOverlay::dispose() {
  // The box lets go of the heart image first; only then is the heart's texture released.
  SymbolBoxOverlay::dispose();
  heart_->release();
}

// The load may answer after this overlay has been disposed or destroyed. The callback holds its
// own share of the flag, so it can read it without touching this, and must do so before using any
// member.
FriendProfileImgOverlay::FriendProfileImgOverlay(const std::string& profileUrl) : alive_(std::make_shared<bool>(true)) {
  WebPicture::load(profileUrl, [this, alive = alive_](std::shared_ptr<platform::Texture> picture) {
    if (!*alive) return;
    if (!picture) return showCostumePicture();
    releaseInner();
    downloaded_ = std::move(picture);
    showInner(downloaded_, boxWidth() * INNER_SIDE);
  });
}

FriendProfileImgOverlay::~FriendProfileImgOverlay() { *alive_ = false; }

// Empties the box and then drops whichever source filled it, costume or download, so that the
// image is gone before its texture. It may run with neither present.
void FriendProfileImgOverlay::releaseInner() {
  showInner(nullptr);
  if (costume_) costume_->release();
  costume_.reset();
  downloaded_.reset();
}

void FriendProfileImgOverlay::showCostumePicture() {
  releaseInner();
  const auto worn = ItemDataManager::getInstance().wearingCloth();
  costume_ = std::make_unique<TextureHold>(SWFDomains::USER_INTERFACE, costumePicture(worn ? worn->code() : DEFAULT_COSTUME));
  // A costume that has no picture of its own falls back to the default costume's.
  if (!costume_->texture()) costume_ = std::make_unique<TextureHold>(SWFDomains::USER_INTERFACE, costumePicture(DEFAULT_COSTUME));
  // Shown at the texture's own size, whereas a downloaded picture, whose size is not known
  // beforehand, is forced into a square of 0.8 of the box width.
  showInner(costume_->texture());
}

void FriendProfileImgOverlay::dispose() {
  *alive_ = false;
  releaseInner();
  SymbolBoxOverlay::dispose();
}

// The clip joins the juggler at once, not on reaching the stage as in GameObjectOverlay. Without
// an atlas there is no clip, so the effect stays empty and does not end by itself; the other
// methods check clip_ for that reason.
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
    // A looping clip may complete a round too, and that must not end the effect.
    if (loop_) return;
    removeFromParent();
    dispose();
  });
}

// An effect dropped without being disposed leaves no clip on the clock to call back into it.
GameObjectEffect::~GameObjectEffect() {
  if (clip_) platform::Juggler::main().remove(clip_.get());
}

void GameObjectEffect::dispose() {
  if (clip_) platform::Juggler::main().remove(clip_.get());
  texture_->release();
  platform::Sprite::dispose();
}

}  // namespace velku
