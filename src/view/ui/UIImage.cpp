/*
 * Draws a texture or atlas frame and turns raw touches on it into SELECTED events. The constructor
 * builds the picture and registers the stage listeners; the touch listener exists only while the
 * picture is on the stage. onTouch() feeds the path that separates taps from drags, and a tap's
 * end must also pass the tutorial gate, which can move the tutorial on. checkIndication() sets the
 * look that goes with the tutorial's state. The texture record stays in use from makePicture()
 * until onDispose().
 */
#include "view/ui/UIImage.h"

#include "data/GameStateConstants.h"
#include "data/GameStateManager.h"
#include "data/IndicationHelper.h"
#include "data/QuestDataManager.h"
#include "data/asset/SWFDomains.h"
#include "data/asset/TextureDataManager.h"
#include "data/asset/TextureValueObject.h"
#include "data/constants/DebugFlags.h"
#include "data/constants/GameConstants.h"
#include "data/event/UICompEvent.h"
#include "data/vo/HelpIndicatorVO.h"
#include "platform/core/Logger.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/Touch.h"
#include "util/LogTag.h"
#include "util/Logger.h"
#include "view/ui/IndicationExemptPopup.h"

namespace velku {

namespace {

const char* const CLIP_KEYS[] = {"clipX", "clipY", "clipW", "clipH"};

}  // namespace

UIImage::UIImage(UINode node, Source source) : AbstractUIComp(std::move(node)) {
  const auto& config = uiConfig();
  wrapper_ = std::make_shared<platform::Sprite>();
  wrapper_->setName(name());
  addChildAt(wrapper_, 0);  // below the node's children
  touchSound_ = ui_node::text(config, "touchSound");
  // The clip needs all four keys; a node with only three of them is drawn unclipped.
  if (std::all_of(std::begin(CLIP_KEYS), std::end(CLIP_KEYS), [&](const char* key) { return ui_node::has(config, key); }))
    wrapper_->setClipRect(platform::Rectangle{
        static_cast<float>(ui_node::number(config, "clipX")), static_cast<float>(ui_node::number(config, "clipY")),
        static_cast<float>(ui_node::number(config, "clipW")), static_cast<float>(ui_node::number(config, "clipH"))});
  makePicture(source);

  addEventListener(platform::DisplayEvent::ADDED_TO_STAGE, [this](platform::Event&) {
    // A non-zero id means the listener is already registered. Without the check, a repeated
    // ADDED_TO_STAGE would make each touch announce twice.
    if (touchListener_ == 0)
      touchListener_ = addEventListener(platform::TouchEvent::TOUCH,
                                        [this](platform::Event& event) { onTouch(static_cast<platform::TouchEvent&>(event)); });
  });
  addEventListener(platform::DisplayEvent::REMOVED_FROM_STAGE, [this](platform::Event&) { onRemovedFromStage(); });
}

void UIImage::makePicture(Source source) {
  const auto& config = uiConfig();
  const std::string filename = ui_node::text(config, "filename");
  auto& textures = TextureDataManager::getInstance();
  // For a texture the record is the picture itself; for a sheet frame it is the whole atlas, from
  // which the filename picks a frame further down.
  if (source == Source::TEXTURE) {
    std::string domain = ui_node::text(config, "domain");
    record_ = textures.findTextureByFilename(domain.empty() ? SWFDomains::USER_INTERFACE : domain, filename);
  } else {
    record_ = textures.findTextureByFilename(SWFDomains::USER_INTERFACE, ui_node::text(config, "sheetname"));
  }
  record_->beginUsing();

  std::shared_ptr<platform::Texture> texture;
  if (source == Source::TEXTURE) {
    texture = record_->texture();
  } else if (const auto& atlas = record_->texAtlas()) {
    const auto frames = atlas->getTextures(filename);
    if (!frames.empty()) texture = frames.front();
  }
  // A missing texture is only logged. The image is still created, so image_ is set for the tint
  // code either way.
  if (!texture)
    platform::logWarning(LogTag::USER_INTERFACE, "picture " + name() + " has no texture " + filename);
  image_ = std::make_shared<platform::Image>(texture);
  image_->setName(name());
  wrapper_->addChild(image_);
}

void UIImage::onTouch(platform::TouchEvent& event) {
  const platform::Touch* touch = event.getTouch(this);
  // Events that carry more than one touch are dropped, so a second finger neither lengthens the
  // path nor ends a tap.
  if (touch == nullptr || event.touches().size() != 1) return;
  switch (touch->phase()) {
    case platform::TouchPhase::BEGAN:
      path_.begin();
      announce(event);
      break;
    case platform::TouchPhase::MOVED:
      path_.add(*touch);
      announce(event);
      break;
    case platform::TouchPhase::ENDED:
      // takeTap() must come first: the gate can advance the tutorial, which the end of a drag must
      // not do.
      if (path_.takeTap() && passesTutorialGate()) announce(event);
      break;
    case platform::TouchPhase::STATIONARY:
      break;
  }
}

// Has a side effect: a tap on the indicated picture moves the tutorial to its next indication, and
// taps on others are refused while one is current. With none current, taps pass in the entry state
// or outside the tutorial. The debug flag and the tutorial popups pass before all this and leave
// the indication as it is.
bool UIImage::passesTutorialGate() {
  if (DebugFlags::SKIP_TUTORIAL) return true;
  if (liesInATutorialPopup()) return true;
  auto& gate = IndicationHelper::getInstance();
  if (const auto current = gate.currentIndication()) {
    const std::string names = current->target + "," + name() + " )";
    if (!isIndicated(current.get())) {
      Logger::writeLog(LogTag::INDICATION, "Indication does not match( " + names);
      return false;
    }
    gate.goNextIndication();
    Logger::writeLog(LogTag::INDICATION, "Next indication( " + names);
    return true;
  }
  return GameStateManager::getInstance().state() == GameStateConstants::ENTRY_STATE ||
         !QuestDataManager::getInstance().isTutorial();
}

void UIImage::announce(platform::TouchEvent& event) {
  UICompEvent selected(UICompEvent::SELECTED, &event, true);
  dispatchEvent(selected);
}

void UIImage::checkIndication() {
  AbstractUIComp::checkIndication();
  const auto current = IndicationHelper::getInstance().currentIndication();
  if (current && isIndicated(current.get())) {
    removeNotIndicatedEffect();
    // Repeated checks leave a marker that is already shown alone. It is anchored at the centre, so
    // an 80 by 40 picture gives 40,20.
    if (!marker_.isShown()) marker_.show(*this, {width() / 2, height() / 2}, current->offset);
  } else if (current) {
    marker_.remove();
    fadeUnlessTappable();
  } else if (QuestDataManager::getInstance().isTutorial()) {
    fadeUnlessTappable();
  } else {
    removeNotIndicatedEffect();
  }
}

bool UIImage::liesInATutorialPopup() const { return dynamic_cast<const IndicationExemptPopup*>(parent()) != nullptr; }

void UIImage::fadeUnlessTappable() {
  // The tutorial's own screens take every tap, so they never look as if they were switched off.
  if (liesInATutorialPopup()) removeNotIndicatedEffect();
  else notIndicated();
}

void UIImage::notIndicated() {
  if (image_) image_->setColor(GameConstants::TUTORIAL_FADE_COLOR);
}

void UIImage::removeNotIndicatedEffect() {
  // Despite its name, this constant is the colour that lifts the fade.
  if (image_) image_->setColor(GameConstants::TUTORIAL_NOT_INDICATED);
}

void UIImage::onRemovedFromStage() {
  removeNotIndicatedEffect();
  if (touchListener_ != 0) removeEventListener(touchListener_);
  // Zeroing the id lets the next ADDED_TO_STAGE register again. Disposal comes last because it
  // drops image_, which the tint reset above still needs.
  touchListener_ = 0;
  if (disposeWhenRemoved()) dispose();
}

void UIImage::onDispose() {
  wrapper_->setClipRect(std::nullopt);
  // Ends the use begun in makePicture(). The pointer is cleared next, so a second call cannot end
  // it twice.
  if (record_) record_->endUsing();
  record_.reset();
  marker_.remove();
  image_.reset();
  AbstractUIComp::onDispose();
}

}  // namespace velku
