/*
 * Ties the name "UpgradeBreadSelectPopup" to a factory that ignores its string argument and builds
 * a new popup on each call.
 */
#include "view/ui/production/RecipeStudyScreens.h"

#include "view/ui/ScreenRegistry.h"
#include "view/ui/production/UpgradeBreadSelectPopup.h"

namespace velku {

void RecipeStudyScreens::install() {
  ScreenRegistry::getInstance().add("UpgradeBreadSelectPopup",
                                    [](const std::string&) { return std::make_shared<UpgradeBreadSelectPopup>(); });
}

}  // namespace velku
