/*
 * Three HUD parts along the screen's sides: two turn taps into screens or external links, the
 * third lists quests. Screens are opened and quest rows fetched through HudHooks, so the parts do
 * not know the classes behind them. Each reacts by control id and ignores ids it does not know.
 */
#include "view/ui/hud/MainSideUI.h"

#include "ad/ADMobManager.h"
#include "data/constants/GameConstants.h"
#include "platform/core/Settings.h"
#include "platform/native/SystemBrowser.h"
#include "view/ui/AbstractDP.h"
#include "view/ui/UIScrollLister.h"
#include "view/ui/hud/HudHooks.h"

namespace velku {

MainRightUI::MainRightUI() : HudPart(LAYOUT, Folder::EMBEDDED) {
  // As 1.03 widths are taken off, the column ends 3% of its width before the right edge.
  setX(static_cast<float>(GameConstants::SCREEN_WIDTH - 1.03 * width()));
  setControlVisible("gachaicon", false);
  setControlVisible("packageListBtn", false);
  listenForTaps();
}

void MainRightUI::onTap(const std::string& id) {
  const auto& settings = platform::Settings::getInstance();
  if (id == "helpfriend") {
    if (popupOpen_) return;
    popupOpen_ = true;
    // The screen may close after this column is gone. The weak pointer expires together with
    // alive_, so the callback then leaves popupOpen_ alone instead of writing to a destroyed
    // object.
    std::weak_ptr<bool> alive = alive_;
    HudHooks::getInstance().openScreen("UpgradeBreadSelectPopup", [this, alive] {
      if (alive.lock()) popupOpen_ = false;
    });
  } else if (id == "movieBtn") {
    // Without a configured page the button opens nothing.
    if (const std::string link = settings.get(MOVIE_LINK_KEY); !link.empty()) platform::SystemBrowser::getInstance().open(link);
  } else if (id == "saveBtn") {
    if (const std::string app = settings.get(COMPANION_ID_KEY); !app.empty()) {
      platform::SystemBrowser::getInstance().open("market://details?id=" + app);
    }
  }
}

MainLeftBottomUI::MainLeftBottomUI() : HudPart(LAYOUT, Folder::PACKAGE) {
  // Aligns the part's lower edge with the screen's, whatever height the layout gives it.
  setY(static_cast<float>(GameConstants::SCREEN_HEIGHT - height()));
  listenForTaps();
  update();
}

void MainLeftBottomUI::onTap(const std::string& id) {
  if (id != "freeshopBtn") return;
  ADMobManager::getInstance().hideAdBanner();
  HudHooks::getInstance().openScreen("FreeShopPopup", nullptr);
}

// Only taken off between HUD builds: the quest manager refreshes it while another HUD shows.
QuestLister::QuestLister() : HudPart(LAYOUT, Folder::PACKAGE, OnRemoval::STAY) {}

void QuestLister::update(const std::any& param) {
  AbstractUIComp::update(param);
  const auto lister = control<UIScrollLister>("questLister");
  if (!lister) return;
  // The list is rebuilt from nothing: old rows go first, or each refresh would add the quests
  // again, and the redraw comes last, once all rows are in.
  lister->removeItems();
  for (const auto& item : HudHooks::getInstance().questItems()) lister->addItem(item);
  lister->redrawList();
}

}  // namespace velku
