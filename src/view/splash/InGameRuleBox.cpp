#include "view/splash/InGameRuleBox.h"

#include "platform/display/Touch.h"
#include "platform/native/UrlOpener.h"

namespace velku {

InGameRuleBox::InGameRuleBox(std::shared_ptr<platform::DisplayObjectContainer> box, std::string address)
    : box_(std::move(box)),
      checkMark_(box_->getChildByName("checkBtn")),
      viewButton_(box_->getChildByName("viewBtn")),
      address_(std::move(address)) {
  if (checkMark_) checkMark_->setVisible(false);
  box_->addEventListener(platform::TouchEvent::TOUCH, [this](platform::Event& event) {
    const auto* touch = static_cast<platform::TouchEvent&>(event).getTouch(box_.get(), platform::TouchPhase::ENDED);
    if (!touch) return;
    if (viewButton_ && touch->isTouching(*viewButton_)) {
      platform::UrlOpener::getInstance().open(address_);
    } else if (checkMark_) {
      checkMark_->setVisible(!checkMark_->visible());
    }
  });
}

bool InGameRuleBox::isChecked() const { return checkMark_ && checkMark_->visible(); }

}  // namespace velku
