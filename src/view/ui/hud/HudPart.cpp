/*
 * Builds a display part from a layout file and turns selection events into calls of onTap with the
 * control's name. A subclass has to call listenForTaps itself, or onTap is not reached.
 */
#include "view/ui/hud/HudPart.h"

#include "data/event/UICompEvent.h"
#include "platform/core/Logger.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Touch.h"
#include "util/LogTag.h"
#include "view/ui/UILabel.h"
#include "view/ui/UILayoutParser.h"

namespace velku {

// A missing layout is logged and still returned, so the base class is then built from an empty
// result.
UINode HudPart::readLayout(const std::string& file, Folder folder) {
  const std::string path =
      (folder == Folder::PACKAGE ? UILayoutParser::unpackedFolder() : UILayoutParser::embeddedFolder()) + file;
  auto layout = UILayoutParser::getLayoutJson(path);
  if (!layout) platform::logError(LogTag::USER_INTERFACE, "HUD layout missing: " + path);
  return layout;
}

HudPart::HudPart(const std::string& file, Folder folder, OnRemoval onRemoval) : AbstractUIComp(readLayout(file, folder)) {
  if (onRemoval == OnRemoval::STAY) return;
  addEventListener(platform::DisplayEvent::REMOVED, [this](platform::Event& event) {
    // The target check keeps the part alive when the event concerns another object, such as a
    // child being removed.
    if (event.target() == this) dispose();
  });
}

void HudPart::listenForTaps() {
  addEventListener(UICompEvent::SELECTED, [this](platform::Event& event) { onSelected(static_cast<UICompEvent&>(event)); });
}

void HudPart::onSelected(UICompEvent& event) {
  const auto* touchEvent = event.touchEvent();
  // Selections without a touch, or whose touch has not ended on this part, are dropped, so one tap
  // acts once.
  if (touchEvent == nullptr || touchEvent->getTouch(this, platform::TouchPhase::ENDED) == nullptr) return;
  const auto* target = dynamic_cast<const platform::DisplayObject*>(event.target());
  if (target != nullptr) onTap(target->name());
}

void HudPart::setControlVisible(const std::string& id, bool visible) {
  if (const auto found = findChildByID(id)) found->setVisible(visible);
}

void HudPart::setLabel(const std::string& id, const std::string& text) { setLabel(*this, id, text); }

void HudPart::setLabel(AbstractUIComp& holder, const std::string& id, const std::string& text) {
  // An id that is absent or is not a label is skipped silently.
  if (const auto label = std::dynamic_pointer_cast<UILabel>(holder.findChildByID(id))) label->setText(text);
}

}  // namespace velku
