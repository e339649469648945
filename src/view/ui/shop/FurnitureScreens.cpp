/*
 * Registers a factory for the furniture limit screen, which builds a new popup per call and
 * ignores its string argument.
 */
#include "view/ui/shop/FurnitureScreens.h"

#include "view/ui/ScreenRegistry.h"
#include "view/ui/shop/FurnitureLimitInfoPopup.h"

namespace velku {

void FurnitureScreens::install() {
  ScreenRegistry& screens = ScreenRegistry::getInstance();
  screens.add("FurnitureLimitInfoPopup", [](const std::string&) { return std::make_shared<FurnitureLimitInfoPopup>(); });
}

}  // namespace velku
