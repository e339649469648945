#include "view/ui/shop/FurnitureScreens.h"

#include "view/ui/ScreenRegistry.h"
#include "view/ui/shop/FurnitureLimitInfoPopup.h"
#include "view/ui/shop/PresentPopup.h"
#include "view/ui/shop/StashPopup.h"

namespace velku {

void FurnitureScreens::install() {
  ScreenRegistry& screens = ScreenRegistry::getInstance();
  screens.add("FurnitureLimitInfoPopup", [](const std::string&) { return std::make_shared<FurnitureLimitInfoPopup>(); });
  screens.add("StashPopup", [](const std::string&) { return std::make_shared<StashPopup>(); });
  screens.add("PresentPopup", [](const std::string&) { return std::make_shared<PresentPopup>(); });
}

}  // namespace velku
