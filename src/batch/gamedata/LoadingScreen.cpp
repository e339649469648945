/*
 * Finds the loading screen by its child name on the root view and passes the gauge ratio to it.
 */
#include "batch/gamedata/LoadingScreen.h"

#include "view/RootStageView.h"
#include "view/splash/LoadingSplash.h"

namespace velku {

std::shared_ptr<LoadingSplash> LoadingScreen::find() {
  // A child of that name but of another type also gives null, so callers have one case to test.
  return std::dynamic_pointer_cast<LoadingSplash>(RootStageView::getInstance().getChildByName("loading"));
}

void LoadingScreen::setGaugeRatio(double ratio) {
  if (auto screen = find()) screen->setGaugeRatio(ratio);
}

}  // namespace velku
