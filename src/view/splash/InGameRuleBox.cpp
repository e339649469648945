/*
 * Runs one agreement box: its selection event either opens the page or flips the check mark. The
 * mark's visibility is the only record of the answer, so isChecked reads the display object
 * itself.
 */
#include "view/splash/InGameRuleBox.h"

#include "data/event/UICompEvent.h"
#include "platform/display/Touch.h"
#include "platform/native/SystemBrowser.h"

namespace velku {

// Members are initialised in declaration order, so box_ is set before the two lookups use it; the
// parameter has been moved from by then.
InGameRuleBox::InGameRuleBox(std::shared_ptr<AbstractUIComp> box, std::string address)
    : box_(std::move(box)),
      checkMark_(box_->findChildByID("checkBtn")),
      viewButton_(box_->findChildByID("viewBtn")),
      address_(std::move(address)) {
  if (checkMark_) checkMark_->setVisible(false);
  box_->addEventListener(UICompEvent::SELECTED, [this](platform::Event& event) { onSelected(event); });
}

bool InGameRuleBox::isChecked() const { return checkMark_ && checkMark_->visible(); }

void InGameRuleBox::onSelected(platform::Event& event) {
  // The box announces every tap inside it, the view button's too; it alone decides.
  if (event.target() != box_.get()) return;
  const platform::TouchEvent* touches = static_cast<UICompEvent&>(event).touchEvent();
  const platform::Touch* touch = touches ? touches->getTouch(box_.get(), platform::TouchPhase::ENDED) : nullptr;
  if (!touch) return;
  // The view button is tested first, so a tap on it leaves the check mark as it was.
  if (viewButton_ && touch->isTouching(*viewButton_)) {
    platform::SystemBrowser::getInstance().open(address_);
  } else if (checkMark_) {
    checkMark_->setVisible(!checkMark_->visible());
  }
}

}  // namespace velku
