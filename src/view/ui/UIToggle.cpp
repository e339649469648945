/*
 * Switches between two states by showing one pair of looks and hiding the other. The state has no
 * field of its own: it lives in the looks' visibility, which setFirstState writes and isFirstState
 * reads back.
 */
#include "view/ui/UIToggle.h"

#include "data/event/ToggleUIEvent.h"
#include "data/event/UICompEvent.h"
#include "platform/display/Touch.h"

namespace velku {

// None of the four looks may be null, as they are dereferenced right away.
UIToggle::UIToggle(Look firstActive, Look firstInactive, Look secondActive, Look secondInactive)
    : firstActive_(std::move(firstActive)),
      firstInactive_(std::move(firstInactive)),
      secondActive_(std::move(secondActive)),
      secondInactive_(std::move(secondInactive)) {
  setFirstState(true);
  firstListener_ = listenForTap(firstInactive_, true);
  secondListener_ = listenForTap(secondInactive_, false);
}

UIToggle::~UIToggle() { stopListening(); }

platform::ListenerId UIToggle::listenForTap(const Look& look, bool first) {
  // The looks can outlive the toggle, so these listeners, which hold a raw `this`, must be removed
  // before it goes.
  return look->addEventListener(UICompEvent::SELECTED, [this, look = look.get(), first](platform::Event& event) {
    const auto* touches = static_cast<UICompEvent&>(event).touchEvent();
    const platform::Touch* touch = touches ? touches->getTouch(look, platform::TouchPhase::ENDED) : nullptr;
    if (touch == nullptr) return;
    // The state changes before the event, so a listener that asks isFirstState() gets the new one.
    setFirstState(first);
    dispatchEventWith(ToggleUIEvent::TOGGLE_CHANGED);
  });
}

void UIToggle::setFirstState(bool first) {
  firstActive_->setVisible(first);
  firstInactive_->setVisible(!first);
  secondActive_->setVisible(!first);
  secondInactive_->setVisible(first);
}

// Zeroing the ids makes a second call harmless, as when the destructor follows dispose().
void UIToggle::stopListening() {
  if (firstListener_ != 0) firstInactive_->removeEventListener(firstListener_);
  if (secondListener_ != 0) secondInactive_->removeEventListener(secondListener_);
  firstListener_ = secondListener_ = 0;
}

void UIToggle::dispose() {
  stopListening();
  Sprite::dispose();
}

}  // namespace velku
