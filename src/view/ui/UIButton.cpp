/*
 * Adds press feedback to a picture. The base class turns raw touches into SELECTED events, and the
 * listener registered here answers a touch begin with a scale tween and a tap end with the click
 * sound. The base announces an end only for an accepted tap, so nothing here checks for drags or
 * the tutorial.
 */
#include "view/ui/UIButton.h"

#include "data/asset/SoundPlayer.h"
#include "data/event/UICompEvent.h"
#include "platform/anim/Juggler.h"
#include "platform/display/Touch.h"

namespace velku {

UIButton::UIButton(UINode node, Source source) : UIImage(std::move(node), source) {
  addEventListener(UICompEvent::SELECTED, [this](platform::Event& event) { onSelected(static_cast<UICompEvent&>(event)); });
  // Scaling works about the pivot, so it goes to the centre and the position moves by the same
  // amount to cancel the shift. With bounds 0,0,100,40 and x 10, the pivot is 50 and x becomes 60,
  // which leaves the left edge at 60 - 50 = 10.
  const platform::Rectangle bounds = getBounds(this);
  setPivotX(bounds.x + bounds.width / 2);
  setPivotY(bounds.y + bounds.height / 2);
  setX(x() + pivotX());
  setY(y() + pivotY());
}

void UIButton::onSelected(UICompEvent& event) {
  const platform::TouchEvent* touches = event.touchEvent();
  if (touches == nullptr || touches->touches().size() != 1) return;
  const platform::Touch* touch = touches->getTouch(this);
  if (touch == nullptr) return;
  if (touch->phase() == platform::TouchPhase::BEGAN)
    pulse();
  else if (touch->phase() == platform::TouchPhase::ENDED)
    SoundPlayer::playSound(CLICK_SOUND);
}

void UIButton::pulse() {
  auto self = sharedFromThis();
  if (!self) return;
  // A press can arrive in mid-pulse; without this the half-shrunk scale would be the new start
  // value.
  setScale(1);
  // Only created here; nextTween() below chains it to run when the shrinking tween ends.
  auto back = platform::Tween::create(self, PULSE_HALF_TIME, platform::TweenOptions()
                                                                 .to("scaleX", 1)
                                                                 .to("scaleY", 1)
                                                                 .transition("easeInOutBounce"));
  platform::Juggler::main().tween(self, PULSE_HALF_TIME, platform::TweenOptions()
                                                              .to("scaleX", PRESSED_SCALE)
                                                              .to("scaleY", PRESSED_SCALE)
                                                              .transition("easeInOutBounce")
                                                              .nextTween(back));
}

}  // namespace velku
