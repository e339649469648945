/*
 * Puts the splash screens up and takes them down, and loads the tips. The steps share no pointers:
 * a show step gives its screen a name, and the matching hide step looks that name up in the same
 * parent. The logo and the title are the exception, as their hide steps empty the whole base
 * layer. Each step finishes within its own call, so waiting between screens is left to other steps
 * of the batch.
 */
#include "batch/splash/SplashSteps.h"

#include "data/constants/PathManager.h"
#include "data/storage/DataLoader.h"
#include "view/RootStageView.h"
#include "view/splash/LoadingSplash.h"
#include "view/splash/PageLoadingSplash.h"
#include "view/splash/PemvixSplash.h"
#include "view/splash/SplashLayers.h"
#include "view/splash/TipDataManager.h"

namespace velku {

namespace {

const std::string LOADING = "loading";
const std::string TRANSPARENT_LOADING = "transparent_loading";
const std::string PAGE_LOADING = "pageloading";

// Removes whatever the layer holds, so nothing that must outlast the logo or the title may be put
// there.
void clearBaseLayer() { SplashLayers::getInstance().baseLayer().removeChildren(0, -1, true); }

void removeChildNamed(platform::DisplayObjectContainer& parent, const std::string& name) {
  if (auto child = parent.getChildByName(name)) parent.removeChild(child, true);
}

void addLoadingSplash(const std::string& name, float alpha) {
  auto screen = LoadingSplash::create();
  screen->setName(name);
  screen->setAlpha(alpha);
  RootStageView::getInstance().addChild(screen);
}

}  // namespace

void LoadTipTextTask::execute() {
  // A missing or broken file reads as {}: there are no tips then, and start-up goes on.
  DataLoader().loadJsonFromFile(PathManager::EMBEDED_ASSET_PATH() + "json/TipData.json",
                                [](const nlohmann::json& json) { TipDataManager::getInstance().loadFromJson(json); });
  // The shuffle follows the load directly, so it mixes the new tips provided that the loader has
  // called back by now.
  TipDataManager::getInstance().shuffle();
  finishBatch();
}

void ShowPemvixSplashTask::execute() {
  SplashLayers::getInstance().baseLayer().addChild(std::make_shared<PemvixSplash>());
  finishBatch();
}

void HidePemvixSplashTask::execute() {
  clearBaseLayer();
  finishBatch();
}

void HideTitleSplashTask::execute() {
  clearBaseLayer();
  finishBatch();
}

void ShowLoadingSplashTask::execute() {
  addLoadingSplash(LOADING, 1);
  finishBatch();
}

void ShowLoadingEndAnimationTask::execute() {
  // The cast gives null both for a missing child and for one of another type, and the step then
  // just finishes.
  if (auto screen = std::dynamic_pointer_cast<LoadingSplash>(RootStageView::getInstance().getChildByName(LOADING)))
    screen->loadingEnd();
  finishBatch();
}

void HideLoadingSplashTask::execute() {
  removeChildNamed(RootStageView::getInstance(), LOADING);
  finishBatch();
}

void ShowTransparentSplashTask::execute() {
  // Same screen class as the visible one but under its own name, so hiding one leaves the other in
  // place.
  addLoadingSplash(TRANSPARENT_LOADING, 0);
  finishBatch();
}

void HideTransparentSplashTask::execute() {
  removeChildNamed(RootStageView::getInstance(), TRANSPARENT_LOADING);
  finishBatch();
}

void ShowPageLoadingSplashView::execute() {
  auto overlay = std::make_shared<PageLoadingSplash>();
  overlay->setName(PAGE_LOADING);
  SplashLayers::getInstance().uiRoot().addChild(overlay);
  finishBatch();
}

void HidePageLoadingSplashView::execute() {
  removeChildNamed(SplashLayers::getInstance().uiRoot(), PAGE_LOADING);
  finishBatch();
}

}  // namespace velku
