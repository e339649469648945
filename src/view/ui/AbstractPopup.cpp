/*
 * Builds a popup from its layout, centres it, and then runs it from its own display events. Being
 * added starts the pop-in, whose end calls becomeInteractive(); only then are selections listened
 * for. A tap on a control or on the backdrop reaches onClick() as a SELECTED event. back() and
 * hide() merely leave the parent, and onRemoved() does the closing whatever caused the removal.
 */
#include "view/ui/AbstractPopup.h"

#include <algorithm>
#include <optional>

#include "data/IndicationHelper.h"
#include "data/asset/SoundPlayer.h"
#include "data/constants/GameConstants.h"
#include "data/event/PopupEvent.h"
#include "data/event/UICompEvent.h"
#include "platform/anim/Juggler.h"
#include "platform/core/Logger.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "util/LogTag.h"
#include "util/SoundKeyConst.h"
#include "view/ui/UILayoutParser.h"

namespace velku {

namespace {

// A null layout is passed on after logging: the base constructor swaps in an empty node, so the
// popup is still built, without children.
UINode popupLayout(const std::string& file, bool embeddedOnly) {
  UINode layout = UILayoutParser::getPopupLayoutJson(file, embeddedOnly);
  if (!layout) platform::logError(LogTag::USER_INTERFACE, "no popup layout " + file + "; the popup is empty");
  return layout;
}

}  // namespace

AbstractPopup::AbstractPopup(const std::string& layoutFile, bool noEffect, bool embeddedOnly)
    : AbstractUIComp(popupLayout(layoutFile, embeddedOnly)), noEffect_(noEffect) {
  // Measured before the backdrop joins, which would swell the bounds. With x 20 and width 600 the
  // pivot is 320, the panel's centre.
  layoutBounds_ = getBounds(this);
  setPivotX(layoutBounds_.x + layoutBounds_.width / 2);
  setPivotY(layoutBounds_.y + layoutBounds_.height / 2);
  // Replaces the position the base read from the layout. The pivot lands on the screen's centre,
  // so the pop-in grows from there.
  setX(static_cast<float>(GameConstants::SCREEN_WIDTH / 2));
  setY(static_cast<float>(GameConstants::SCREEN_HEIGHT / 2));

  addEventListener(platform::DisplayEvent::ADDED, [this](platform::Event& event) {
    if (isOwn(event)) onAdded();
  });
  addEventListener(platform::DisplayEvent::REMOVED, [this](platform::Event& event) {
    if (isOwn(event)) onRemoved(event);
  });
  addEventListener(PopupEvent::REQUEST_UPDATE, [this](platform::Event&) { update(); });

  // Four screens each way cover the screen at any moment of the pop-in.
  const int screens = noEffect ? 1 : 4;
  const auto width = static_cast<float>(GameConstants::SCREEN_WIDTH * screens);
  const auto height = static_cast<float>(GameConstants::SCREEN_HEIGHT * screens);
  modal_ = std::make_shared<platform::Quad>(width, height, 0x000000);
  modal_->setAlpha(BACKDROP_ALPHA);
  modal_->setPivotX(width / 2);
  modal_->setPivotY(height / 2);
  if (noEffect) addChildAt(modal_, 0);
}

void AbstractPopup::keepInsideStage() {
  std::optional<platform::Rectangle> panel;
  for (int i = 0; i < numChildren(); ++i) {
    const auto& child = getChildAt(i);
    // The backdrop spans whole screens, so counting it would hide the panel's real extent.
    if (child == modal_) continue;
    const platform::Rectangle part = child->getBounds(this);
    panel = panel ? panel->united(part) : part;
  }
  if (!panel) return;
  // Measured at scale 1, where the pop-in ends.
  const float top = y() - pivotY() + panel->y;
  const float overBottom = top + panel->height - static_cast<float>(GameConstants::SCREEN_HEIGHT);
  if (top < 0) {
    setY(y() - top);
  } else if (overBottom > 0) {
    // With the top at 20 and the bottom 50 over, it moves up 20, not 50, so the top edge stops at
    // 0.
    setY(y() - std::min(overBottom, top));
  }
}

bool AbstractPopup::isOwn(const platform::Event& event) const { return event.target() == this; }

void AbstractPopup::onAdded() {
  setTouchable(false);
  SoundPlayer::blockSound(SoundKeyConst::VELKU_VOICE);
  if (modal_) addChildAt(modal_, 0);
  if (noEffect_) return becomeInteractive();
  setScale(POP_IN_SCALE);
  platform::Juggler::main().tween(sharedFromThis(), POP_IN_TIME,
                                  platform::TweenOptions().to("scale", 1).transition("easeOutBounce").onComplete([this] {
                                    becomeInteractive();
                                  }));
}

void AbstractPopup::becomeInteractive() {
  // dispose() resets modal_, which is dereferenced below.
  if (isDisposed()) return;
  interactive_ = true;
  setTouchable(true);
  addEventListener(UICompEvent::SELECTED, [this](platform::Event& event) { onClick(static_cast<UICompEvent&>(event)); });
  modal_->addEventListener(platform::TouchEvent::TOUCH, [this](platform::Event& event) { onBackdropTouch(event); });
}

// Passes on every touch phase, as isTouchEnd() picks out the end later, but nothing while an
// indication is current. The event starts at the backdrop, whose empty name the base onClick()
// ignores.
void AbstractPopup::onBackdropTouch(platform::Event& event) {
  if (IndicationHelper::getInstance().currentIndication()) return;
  UICompEvent selected(UICompEvent::SELECTED, &static_cast<platform::TouchEvent&>(event), true);
  modal_->dispatchEvent(selected);
}

bool AbstractPopup::isTouchEnd(const UICompEvent& event) const {
  const auto* touchEvent = event.touchEvent();
  return touchEvent != nullptr && touchEvent->getTouch(this, platform::TouchPhase::ENDED) != nullptr;
}

std::string AbstractPopup::targetName(const UICompEvent& event) {
  const auto* target = dynamic_cast<const platform::DisplayObject*>(event.target());
  return target ? target->name() : std::string();
}

void AbstractPopup::onClick(UICompEvent& event) {
  if (!isTouchEnd(event)) return;
  const std::string name = targetName(event);
  // Display names are the layout ids, set by the AbstractUIComp constructor, and must match
  // exactly.
  if (name == "cancle") {
    hide();
  } else if (name == "backbtn") {
    back();
  }
}

void AbstractPopup::back() { removeFromParent(); }

void AbstractPopup::hide() { removeFromParent(); }

void AbstractPopup::onRemoved(platform::Event&) {
  // A flag, not a count: any closing popup lets the voice play again.
  SoundPlayer::unblockSound(SoundKeyConst::VELKU_VOICE);
  // Sent before dispose(), which drops the listeners it is meant for.
  PopupEvent hidden(PopupEvent::HIDE_POPUP);
  dispatchEvent(hidden);
  dispose();
}

void AbstractPopup::onDispose() {
  interactive_ = false;
  // Until a popup with the pop-in has been added, the backdrop is not its child, so the base's
  // disposal of display children would miss it.
  if (modal_) {
    modal_->removeEventListeners();
    modal_->removeFromParent();
    modal_.reset();
  }
  AbstractUIComp::onDispose();
}

}  // namespace velku
