/*
 * Fills the top bar's four counters from the item store and the clock, and turns taps on its boxes
 * into screens or the heart feed. The bar keeps no copy of the figures: a refresh reads them anew.
 */
#include "view/ui/hud/MainRightTopUI.h"

#include "ad/ADMobManager.h"
#include "data/ItemDataManager.h"
#include "data/TimeManager.h"
#include "data/constants/GameConstants.h"
#include "util/TimeUtil.h"
#include "view/ui/RootUI.h"
#include "view/ui/hud/HudHooks.h"

namespace velku {

namespace {

// An item that is not found counts as 0, so the label still shows a number.
int stockOf(const std::string& code) {
  const auto item = ItemDataManager::getInstance().findItemByCode(code);
  return item ? item->cnt() : 0;
}

void openScreen(const std::string& screen) {
  ADMobManager::getInstance().hideAdBanner();
  HudHooks::getInstance().openScreen(screen, nullptr);
}

}  // namespace

MainRightTopUI::MainRightTopUI() : HudPart(LAYOUT, Folder::EMBEDDED) {
  // The factor 1.03 leaves a gap of 3% of the width at the right: a bar 200 wide starts 206 before
  // the screen edge and ends 6 short of it.
  setX(static_cast<float>(GameConstants::SCREEN_WIDTH - 1.03 * width()));
  listenForTaps();
}

void MainRightTopUI::update(const std::any&) {
  if (isDisposed()) return;
  setLabel("counttext1", std::to_string(stockOf("MN00003")));
  setLabel("counttext2", std::to_string(stockOf("MN00001")));
  setLabel("counttext3", std::to_string(ItemDataManager::getInstance().cashCnt()));
  const TimeManager& time = TimeManager::getInstance();
  setLabel("counttext4", time.checkBoostActive() ? TimeUtil::create(time.remainedBoostTime(), true) : "없음");
}

void MainRightTopUI::onTap(const std::string& id) {
  if (id == "main_heartbox") {
    ADMobManager::getInstance().hideAdBanner();
    heartBox_.tap();
  } else if (id == "main_cashgoldbox1" || (id == "main_cashgoldbox2" && !heartBox_.isRunning())) {
    // While the heart feed runs, a tap on main_cashgoldbox2 matches no branch and does nothing;
    // main_cashgoldbox1 opens the screen regardless.
    openScreen("FreeShopPopup");
  } else if (id == "expbooster") {
    openScreen("ExpBoosterShopPopup");
  }
}

}  // namespace velku
