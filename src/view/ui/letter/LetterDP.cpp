/*
 * Fills a mailbox row from its letter and passes a finished tap on the accept button to the
 * callback its creator gave; the row itself changes no data.
 */
#include "view/ui/letter/LetterDP.h"

#include "data/event/UICompEvent.h"
#include "platform/display/Touch.h"
#include "view/ui/UILabel.h"

namespace velku {

namespace {

void setLabel(const AbstractUIComp& row, const std::string& id, const std::string& text) {
  if (const auto label = std::dynamic_pointer_cast<UILabel>(row.findChildByID(id))) label->setText(text);
}

}  // namespace

LetterDP::LetterDP(const LetterPtr& letter, std::function<void()> onAccept)
    : AbstractDP(letter, LAYOUT), onAccept_(std::move(onAccept)) {
  // The letter and its sender must both exist, as they are read without a check.
  setLabel(*this, "nicknameTf", letter->sender()->nickname());
  setLabel(*this, "msgTf", letter->msg());
}

void LetterDP::onClick(UICompEvent& event) {
  const auto* target = dynamic_cast<const platform::DisplayObject*>(event.target());
  const platform::TouchEvent* touches = event.touchEvent();
  if (!target || target->name() != "acceptBtn" || !touches) return;
  // The target's name has already singled out the button, so here it is enough that a touch ended
  // within the row. An empty callback is allowed.
  if (touches->getTouch(this, platform::TouchPhase::ENDED) && onAccept_) onAccept_();
}

}  // namespace velku
