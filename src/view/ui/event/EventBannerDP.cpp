/*
 * Draws one banner row and tells a tap from a drag by adding up the length of the finger's path.
 * Each touch event is first passed on as a selection and then read here; a short enough touch ends
 * in act(), which follows the banner's type.
 */
#include "view/ui/event/EventBannerDP.h"

#include "data/asset/SWFDomains.h"
#include "data/constants/GameConstants.h"
#include "data/event/UICompEvent.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "platform/core/WebAddress.h"
#include "platform/native/SystemBrowser.h"
#include "view/router/PopupActionHandler.h"
#include "view/ui/TouchPath.h"

namespace velku {

EventBannerDP::EventBannerDP(std::shared_ptr<EventDataVO> event) : event_(std::move(event)) {
  setName(event_->img());
  // An invisible area of full size gives the row its 820 x 180 even without a picture.
  auto area = std::make_shared<platform::Quad>(WIDTH, HEIGHT, 0x000000);
  area->setAlpha(0);
  addChild(area);
  picture_.emplace(SWFDomains::EVENT, event_->img());
  if (const auto texture = picture_->texture()) {
    addChild(std::make_shared<platform::Image>(texture));
  } else {
    // A hold without a texture is of no use, so it is dropped at once.
    picture_.reset();
  }
  addEventListener(platform::TouchEvent::TOUCH, [this](platform::Event& touch) { onTouch(static_cast<platform::TouchEvent&>(touch)); });
}

void EventBannerDP::onTouch(platform::TouchEvent& event) {
  UICompEvent selected(UICompEvent::SELECTED, &event, true);
  dispatchEvent(selected);
  const platform::Touch* touch = event.getTouch(this);
  if (touch == nullptr) return;
  switch (touch->phase()) {
    case platform::TouchPhase::BEGAN:
      moved_ = 0;
      touchBegan_ = true;
      break;
    case platform::TouchPhase::MOVED:
      // The path counts, not the distance from the start: 30 px right and 30 px back make 60,
      // which is a drag.
      moved_ += static_cast<int>(TouchPath::stepLength(*touch));
      break;
    case platform::TouchPhase::ENDED:
      // The flag is cleared before acting, so another end without a new beginning does nothing.
      if (moved_ < GameConstants::DRAG_THRESHOLD && touchBegan_) {
        touchBegan_ = false;
        act();
      }
      break;
    case platform::TouchPhase::STATIONARY:
      break;
  }
}

// A banner of another type does nothing.
void EventBannerDP::act() const {
  if (event_->type() == "web") {
    // A banner leads to a web page only, never to a store link or another scheme.
    if (platform::isWebAddress(event_->target())) platform::SystemBrowser::getInstance().open(event_->target());
  } else if (event_->type() == "inGame") {
    PopupActionHandler::handleLink(event_->target());
  }
}

void EventBannerDP::dispose() {
  picture_.reset();
  platform::Sprite::dispose();
}

}  // namespace velku
