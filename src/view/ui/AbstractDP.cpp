/*
 * Gives a list item its tap handling and its tutorial marker. Raw touches reach onTouch, which
 * announces moves, and the end of a touch on the indicated item, as a UI selection event. That
 * event arrives in onClick, which gathers the touch path and, when the path counts as a tap, moves
 * the tutorial on and calls onTouchPhaseEnded. An open item then runs its callback and dispatches
 * its own selection.
 */
#include "view/ui/AbstractDP.h"

#include "data/IndicationHelper.h"
#include "data/asset/SoundPlayer.h"
#include "data/constants/DebugFlags.h"
#include "data/event/DPEvent.h"
#include "data/event/UICompEvent.h"
#include "data/vo/AbstractValueObject.h"
#include "data/vo/HelpIndicatorVO.h"
#include "platform/core/Logger.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Touch.h"
#include "util/LogTag.h"
#include "util/Logger.h"
#include "view/ui/UIButton.h"
#include "view/ui/UILayoutParser.h"

namespace velku {

// The layout is fetched here so that the private constructor can both pass it to the base class
// and test whether it was found.
AbstractDP::AbstractDP(std::shared_ptr<AbstractValueObject> valueObject, const std::string& layoutFile,
                       Callback onSelected)
    : AbstractDP(std::move(valueObject), layoutFile,
                 UILayoutParser::getLayoutJson(UILayoutParser::unpackedFolder() + layoutFile), std::move(onSelected)) {}

AbstractDP::AbstractDP(std::shared_ptr<AbstractValueObject> valueObject, const std::string& layoutFile, UINode layout,
                       Callback onSelected)
    : AbstractUIComp(layout), valueObject_(std::move(valueObject)), onSelected_(std::move(onSelected)) {
  // Named before the layout check, so an item without a layout carries its name too.
  if (valueObject_) setName(NAME_PREFIX + valueObject_->code());
  if (!layout) {
    platform::logWarning(LogTag::USER_INTERFACE, "list item layout " + layoutFile + " is missing; the item stays empty");
    return;
  }
  const platform::Rectangle bounds = getBounds(this);
  // Bounds from 0 with a width of 200 give the pivot 100; setX(0) then adds that pivot, so the
  // left edge stays at 0 while scaling works from the middle. The pivot must be set first, because
  // setX and setY read it.
  setPivotX(bounds.x + bounds.width / 2);
  setPivotY(bounds.y + bounds.height / 2);
  setX(0);
  setY(0);
  addEventListener(UICompEvent::SELECTED, [this](platform::Event& event) { onClick(static_cast<UICompEvent&>(event)); });
  addEventListener(platform::DisplayEvent::REMOVED_FROM_STAGE, [this](platform::Event&) { dispose(); });
  addEventListener(platform::TouchEvent::TOUCH,
                   [this](platform::Event& event) { onTouch(static_cast<platform::TouchEvent&>(event)); });
}

void AbstractDP::onTouch(platform::TouchEvent& event) {
  const platform::Touch* touch = event.getTouch(this);
  if (touch == nullptr) return;
  if (touch->phase() == platform::TouchPhase::MOVED) {
    // Passed on so that onClick can add the move to the path.
    announce(event);
  } else if (touch->phase() == platform::TouchPhase::ENDED && !DebugFlags::SKIP_TUTORIAL) {
    // During the tutorial the indicated item takes a tap anywhere on it.
    const auto current = IndicationHelper::getInstance().currentIndication();
    // Without a current indication the end of a touch is not announced from here.
    if (!current) return;
    if (isIndicated(current.get())) {
      SoundPlayer::playSound(UIButton::CLICK_SOUND);
      announce(event);
    } else {
      Logger::writeLog(LogTag::INDICATION, "Indication does not match( " + current->target + "," + name() + " )");
    }
  }
}

void AbstractDP::onClick(UICompEvent& event) {
  platform::TouchEvent* touches = event.touchEvent();
  const platform::Touch* touch = touches ? touches->getTouch(this) : nullptr;
  if (touch == nullptr) return;
  switch (touch->phase()) {
    case platform::TouchPhase::BEGAN:
      path_.begin();
      break;
    case platform::TouchPhase::MOVED:
      path_.add(*touch);
      break;
    case platform::TouchPhase::ENDED:
      // The path is judged only at the end, after BEGAN has restarted it and each MOVED has
      // extended it.
      if (path_.takeTap()) {
        auto& gate = IndicationHelper::getInstance();
        // The tutorial advances before the tap action, so the action already finds the next
        // indication. This happens for a closed item too, since isOpen_ is tested later.
        if (const auto current = gate.currentIndication(); current && isIndicated(current.get())) gate.goNextIndication();
        onTouchPhaseEnded(*touches);
      }
      break;
    case platform::TouchPhase::STATIONARY:
      break;
  }
}

void AbstractDP::onTouchPhaseEnded(platform::TouchEvent&) {
  Logger::writeLog(LogTag::TOUCH_HITBOX, name() + " hit");
  if (!isOpen_) return;
  // The callback runs before the listeners of the selection event hear of the tap.
  if (onSelected_) onSelected_();
  DPEvent selected(DPEvent::SELECTED, valueObject_);
  dispatchEvent(selected);
}

void AbstractDP::announce(platform::TouchEvent& event) {
  // The event is a local that points to the touch event, so a listener must not keep it beyond the
  // call.
  UICompEvent selected(UICompEvent::SELECTED, &event, true);
  dispatchEvent(selected);
}

void AbstractDP::checkIndication() {
  const auto current = IndicationHelper::getInstance().currentIndication();
  if (!current) return;
  if (isIndicated(current.get())) {
    // The marker is placed only once, at the middle of the bounds: 200 by 80 from the origin gives
    // (100, 40). While this item is the indicated one, the base class check is not run.
    if (!marker_.isShown()) {
      const platform::Rectangle bounds = getBounds(this);
      marker_.show(*this, {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2}, current->offset);
    }
    return;
  }
  marker_.remove();
  AbstractUIComp::checkIndication();
}

void AbstractDP::onDispose() {
  // From here on valueObject() returns null; clearing the callback also frees whatever it had
  // captured.
  valueObject_.reset();
  onSelected_ = nullptr;
  marker_.remove();
  AbstractUIComp::onDispose();
}

}  // namespace velku
