/*
 * Handles the main corner: the dock with its buttons and the sticker paper that leads to fever.
 * Two flags keep work from overlapping, one for batches and one for the popup slot, and each is
 * set before its hook is called and cleared by the completion callback. Those callbacks also hold
 * a weak pointer to alive_, so one that arrives after the corner is gone does not touch it.
 */
#include "view/ui/hud/MainRightBottomUI.h"

#include <map>

#include "ad/ADMobManager.h"
#include "data/ItemDataManager.h"
#include "data/asset/SoundPlayer.h"
#include "data/constants/GameConstants.h"
#include "data/vo/ItemVO.h"
#include "platform/anim/Juggler.h"
#include "platform/display/Touch.h"
#include "view/gameobj/character/PathFinder.h"
#include "view/ui/hud/HudHooks.h"

namespace velku {

namespace {

// The dock buttons that open a screen in the corner's popup slot.
const std::map<std::string, std::string>& dockScreens() {
  static const std::map<std::string, std::string> screens = {{"config", "ConfigPopup"},
                                                             {"ybankBtn", "FurnitureLimitInfoPopup"},
                                                             {"stashBtn", "StashPopup"},
                                                             {"shopBtn", "ShopPopup"},
                                                             {"limitInfoBtn", "BannerScrollPopup"}};
  return screens;
}

}  // namespace

MainRightBottomUI::MainRightBottomUI() : HudPart(LAYOUT, Folder::PACKAGE) {
  setName(NAME);
  setX(static_cast<float>(GameConstants::SCREEN_WIDTH - width()));
  setY(static_cast<float>(GameConstants::SCREEN_HEIGHT - height()));
  setControlVisible("dock", false);
  setControlVisible("limitInfoBtn", false);
  if (const auto dock = findChildByID("dock"))
    if (const auto letter = dock->findChildByID("letter"))
      if (const auto mark = letter->findChildByID("newLetter")) mark->setVisible(false);
  listenForTaps();
}

// With a fever cost of 10, going from 3 to 4 stickers shows a short "4/10" bubble, and a further
// update at 4 shows nothing. From 10 on, each update puts up a fresh tappable paper. The count is
// remembered during fever too, so a change made then brings no bubble afterwards.
void MainRightBottomUI::update(const std::any&) {
  if (isDisposed()) return;
  const auto sticker = ItemDataManager::getInstance().findItemByCode(STICKER);
  const int count = sticker ? sticker->cnt() : 0;
  if (!GameConstants::IS_FEVER) {
    if (count >= GameConstants::FEVER_COST)
      showPaper(count, true);
    else if (count != stickersSeen_)
      showPaper(count, false);
  }
  stickersSeen_ = count;
}

void MainRightBottomUI::showPaper(int stickers, bool tappable) {
  removePaper();
  paper_ = std::make_shared<AbstractUIComp>(readLayout(PAPER_LAYOUT, Folder::PACKAGE));
  paperTappable_ = tappable;
  if (const auto button = findChildByID("managementBtn")) {
    const auto place = button->getBounds(this);
    // Centres the paper above the button: a button at 600 with width 80 and a paper of width 120
    // give 600 + 40 - 60 = 580.
    paper_->setX(place.x + place.width / 2 - paper_->width() / 2);
    paper_->setY(place.y - paper_->height());
  }
  setLabel(*paper_, "paperCntTf", std::to_string(stickers) + "/" + std::to_string(GameConstants::FEVER_COST));
  if (tappable) {
    paper_->addEventListener(platform::TouchEvent::TOUCH,
                             [this](platform::Event& event) { onPaperTouch(static_cast<platform::TouchEvent&>(event)); });
  } else {
    // The tween changes no property and serves as a timer that takes the bubble away.
    platform::Juggler::main().tween(paper_, BUBBLE_TIME, platform::TweenOptions().onComplete([this] { removePaper(); }));
  }
  addChild(paper_);
}

void MainRightBottomUI::removePaper() {
  if (!paper_) return;
  // The member is emptied first, so a nested call during removal finds no paper and returns.
  const auto gone = std::move(paper_);
  gone->removeFromParent();
  gone->dispose();
}

void MainRightBottomUI::onPaperTouch(platform::TouchEvent& event) {
  // Only the end of a single-finger touch counts.
  if (event.getTouch(paper_.get(), platform::TouchPhase::ENDED) == nullptr || event.touches().size() != 1) return;
  HudHooks& hooks = HudHooks::getInstance();
  // The paper stays in place when a batch is running or the fever leader is present, so the tap
  // can be repeated later.
  if (batchRunning_ || hooks.isFeverLeaderPresent()) return;
  removePaper();
  SoundPlayer::playSound(FEVER_SOUND);
  auto param = std::make_shared<BatchParam>();
  // Tiles count from 0, so a map of size 20 has its last corner at (19, 19).
  const int corner = GameConstants::USER_MAP_SIZE - 1;
  param->set("target", hooks.floorObjectAt(corner, corner));
  param->set("cost", ItemVO::makeAmount(STICKER, GameConstants::FEVER_COST));
  param->set("desc", std::string("FEVER"));
  runInSlot("StartFeverBatch", param);
}

void MainRightBottomUI::onTap(const std::string& id) {
  HudHooks& hooks = HudHooks::getInstance();
  if (id == "managementBtn") {
    const auto dock = findChildByID("dock");
    if (!dock) return;
    dock->setVisible(!dock->visible());
    // The dock and the ad banner alternate: opening one hides the other.
    if (dock->visible()) {
      ADMobManager::getInstance().hideAdBanner();
    } else {
      ADMobManager::getInstance().showAdBanner();
    }
  } else if (id == "letter") {
    if (!batchRunning_ && !hooks.isMailboxOpen()) runInSlot("ShowLetterPopupBatch", std::make_shared<BatchParam>());
  } else if (id == "decoBtn") {
    // The banner goes even when a running batch then stops the tap from doing more.
    ADMobManager::getInstance().hideAdBanner();
    if (batchRunning_) return;
    PathFinder::clearCache();
    runInSlot("StartDecoModeBatch", std::make_shared<BatchParam>());
  } else if (const auto screen = dockScreens().find(id); screen != dockScreens().end()) {
    openInPopupSlot(screen->second);
  } else if (id == "characterroombtn") {
    // The room's batch calls back when the room hides: until then the popup slot is taken.
    if (popupOpen_) return;
    popupOpen_ = true;
    std::weak_ptr<bool> alive = alive_;
    hooks.startBatch("ShowCharPopupBatch", std::make_shared<BatchParam>(), [this, alive] {
      if (alive.lock()) popupOpen_ = false;
    });
  }
}

// Does not check the flag itself, so callers must test batchRunning_ first.
void MainRightBottomUI::runInSlot(const std::string& batch, BatchParamPtr param) {
  batchRunning_ = true;
  std::weak_ptr<bool> alive = alive_;
  HudHooks::getInstance().startBatch(batch, std::move(param), [this, alive] {
    if (alive.lock()) batchRunning_ = false;
  });
}

void MainRightBottomUI::openInPopupSlot(const std::string& screen) {
  // A second screen is refused, not queued, until the first one reports that it is hidden.
  if (popupOpen_) return;
  popupOpen_ = true;
  std::weak_ptr<bool> alive = alive_;
  HudHooks::getInstance().openScreen(screen, [this, alive] {
    if (alive.lock()) popupOpen_ = false;
  });
}

// Swaps the dock and limitInfoBtn, and closeDock swaps them back. Neither touches the ad banner,
// unlike a tap on managementBtn.
void MainRightBottomUI::openDock() {
  setControlVisible("dock", true);
  setControlVisible("limitInfoBtn", false);
}

void MainRightBottomUI::closeDock() {
  setControlVisible("dock", false);
  setControlVisible("limitInfoBtn", true);
}

void MainRightBottomUI::onDispose() {
  // The paper is disposed here while the corner's own state is still intact, before the base class
  // cleans up.
  removePaper();
  HudPart::onDispose();
}

}  // namespace velku
