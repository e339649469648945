/*
 * Maps the name "ConfigPopup" to a factory that builds a new screen and turns an empty tab into
 * INFO_TAB.
 */
#include "view/ui/config/ConfigScreens.h"

#include "view/ui/ScreenRegistry.h"
#include "view/ui/config/ConfigPopup.h"

namespace velku {

void ConfigScreens::install() {
  ScreenRegistry::getInstance().add("ConfigPopup", [](const std::string& tab) {
    return std::make_shared<ConfigPopup>(tab.empty() ? ConfigTabConst::INFO_TAB : tab);
  });
}

}  // namespace velku
