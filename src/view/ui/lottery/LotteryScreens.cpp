/*
 * Adds a factory to the screen registry that builds a new LotteryPopup on each call and ignores
 * its string argument.
 */
#include "view/ui/lottery/LotteryScreens.h"

#include "view/ui/ScreenRegistry.h"
#include "view/ui/lottery/LotteryPopup.h"

namespace velku {

void LotteryScreens::install() {
  ScreenRegistry::getInstance().add("LotteryPopup", [](const std::string&) { return std::make_shared<LotteryPopup>(); });
}

}  // namespace velku
