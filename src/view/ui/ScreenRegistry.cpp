/*
 * Opens popups by name: the registered maker builds the screen, which goes on the popup layer
 * without a key, so one name can be open twice.
 */
#include "view/ui/ScreenRegistry.h"

#include "data/event/PopupEvent.h"
#include "view/ui/AbstractPopup.h"
#include "view/ui/RootUI.h"

namespace velku {

void ScreenRegistry::add(const std::string& name, Maker maker) { makers_[name] = std::move(maker); }

bool ScreenRegistry::open(const std::string& name, const std::string& argument, std::function<void()> onHidden) const {
  const auto maker = makers_.find(name);
  if (maker == makers_.end()) return false;
  const std::shared_ptr<AbstractPopup> screen = maker->second(argument);
  if (!screen) return false;
  // Attached before the popup is added; AbstractPopup sends the event on its removal, just before
  // disposing itself.
  if (onHidden) screen->addEventListener(PopupEvent::HIDE_POPUP, [onHidden = std::move(onHidden)](platform::Event&) { onHidden(); });
  return RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, screen);
}

}  // namespace velku
