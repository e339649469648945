/*
 * Builds the friend bar from the friend store and moves it on and off the screen. The constructor
 * fills it while it still sits below the screen edge, so showUp has a finished height to slide by.
 * The listed records feed both the panels and the three counts, which keeps them in step within
 * one update. Taps arrive in onTap, which acts on the panels, opens other screens or hides the
 * bar. A static printer reads the bar back from the popup layer as one line of text.
 */
#include "view/ui/friend/FriendListUI.h"

#include <algorithm>
#include <numeric>

#include "data/constants/BatchParameterType.h"
#include "data/constants/GameConstants.h"
#include "data/friend/FriendsDataManager.h"
#include "platform/anim/Juggler.h"
#include "platform/display/DisplayObjectContainer.h"
#include "view/ui/RootUI.h"
#include "view/ui/UILabel.h"
#include "view/ui/UIScrollLister.h"
#include "view/ui/friend/FriendDP.h"
#include "view/ui/hud/HudHooks.h"

namespace velku {

FriendListUI::FriendListUI(Chooser onChosen, std::vector<std::string> excludedUids)
    : HudPart(LAYOUT, Folder::PACKAGE), onChosen_(std::move(onChosen)), excluded_(std::move(excludedUids)) {
  setName(NAME);
  setX(0);
  setY(static_cast<float>(GameConstants::SCREEN_HEIGHT));
  listenForTaps();
  update();
}

// Appends three sources in a fixed order and then drops the excluded uids. Nothing merges
// duplicates, so a record present in two sources is listed and counted twice.
std::vector<FriendPtr> FriendListUI::listed() const {
  FriendsDataManager& store = FriendsDataManager::getInstance();
  std::vector<FriendPtr> all(store.npcFriends().begin(), store.npcFriends().end());
  all.insert(all.end(), store.inGameFriends().begin(), store.inGameFriends().end());
  // Held in a local so that begin and end below belong to the same vector.
  const auto withData = store.installedKakaoFriendsWithData();
  all.insert(all.end(), withData.begin(), withData.end());
  std::erase_if(all, [this](const FriendPtr& each) {
    return std::find(excluded_.begin(), excluded_.end(), each->uid()) != excluded_.end();
  });
  return all;
}

// Rebuilds everything from scratch, so panels handed out earlier by panels() are no longer the
// shown ones. Without the list control the panels and counts are still made. Five friends give
// three columns of two, two and one.
void FriendListUI::update(const std::any&) {
  if (isDisposed()) return;
  const std::vector<FriendPtr> friends = listed();
  const auto list = control<UIScrollLister>("friendList");
  if (list) list->removeItems();
  panels_.clear();
  std::shared_ptr<platform::Sprite> column;
  for (const FriendPtr& each : friends) {
    auto panel = std::make_shared<FriendDP>(each, onChosen_);
    if (!column) {
      column = std::make_shared<platform::Sprite>();
      panel->setY(0);
    } else {
      // A column that is already open holds exactly one panel, and that panel is the last in
      // panels_. With a height of 100 the second one starts at 108.
      panel->setY(panels_.back()->height() + COLUMN_GAP);
    }
    column->addChild(panel);
    panels_.push_back(panel);
    if (column->numChildren() == 2) {
      if (list) list->addItem(column);
      column.reset();
    }
  }
  // An odd number of friends leaves a half-filled column that the loop has not added.
  if (column && list) list->addItem(column);
  if (list) list->redrawList();

  // The counts come from the filtered records, so excluded friends add nothing, while the
  // neighbours count as friends too.
  const int helpChances =
      std::accumulate(friends.begin(), friends.end(), 0, [](int sum, const FriendPtr& each) { return sum + each->helpCnt(); });
  const auto unsent = std::count_if(friends.begin(), friends.end(), [](const FriendPtr& each) { return !each->didFriendBoxSend(); });
  setLabel("friendNumTf", std::to_string(friends.size()) + "/" + std::to_string(FRIEND_CAP));
  setLabel("helpCntTf", std::to_string(helpChances));
  setLabel("boxCntTf", std::to_string(unsent));
  checkIndication();
}

// Needs a bar already owned by a shared_ptr, so it cannot run from the constructor.
void FriendListUI::showUp() {
  platform::Juggler::main().tween(std::static_pointer_cast<FriendListUI>(sharedFromThis()), SLIDE_TIME,
                                  platform::TweenOptions().to("y", GameConstants::SCREEN_HEIGHT - height()));
}

void FriendListUI::hide() {
  // The flag is never cleared, so a second tap during the slide cannot start another one.
  if (hiding_) return;
  hiding_ = true;
  std::weak_ptr<platform::DisplayObject> weak = sharedFromThis();
  // Drops a slide-up still running, which would otherwise pull y the other way.
  platform::Juggler::main().removeTweens(std::static_pointer_cast<FriendListUI>(sharedFromThis()));
  platform::Juggler::main().tween(std::static_pointer_cast<FriendListUI>(sharedFromThis()), SLIDE_TIME,
                                  platform::TweenOptions().to("y", GameConstants::SCREEN_HEIGHT).onComplete([weak] {
                                    if (const auto bar = weak.lock()) bar->removeFromParent();
                                  }));
}

void FriendListUI::onTap(const std::string& id) {
  HudHooks& hud = HudHooks::getInstance();
  if (id == "cancle") {
    hide();
  } else if (id == "editBtn") {
    // The buttons last until the next update, which replaces these panels with new ones.
    for (const auto& panel : panels_) panel->setRemoveBtnVisibility(true);
  } else if (id == "sendBoxBtn") {
    hud.openScreen(SEND_BOX_SCREEN, {});
  } else if (id == "inviteBtn") {
    hud.openScreen(INVITE_SCREEN, {});
  } else if (id == "addFriendBtn.png") {
    auto param = std::make_shared<BatchParam>();
    param->set(BatchParameterType::START_TAB, RECOMMEND_TAB);
    hud.startBatch(MANAGEMENT_BATCH, param, {});
    hide();
  }
}

// Takes the bar with the highest child index. The numbers are the label texts as shown, with "?"
// for a missing label. The bottom equals the screen height once the bar is fully up and is larger
// while it is sliding.
std::string FriendListUI::describeOpenBar() {
  std::shared_ptr<FriendListUI> bar;
  if (const auto layer = RootUI::getInstance().layer(UILayerConstants::POPUP_LAYER))
    for (int i = layer->numChildren() - 1; i >= 0 && !bar; --i) bar = std::dynamic_pointer_cast<FriendListUI>(layer->getChildAt(i));
  if (!bar) return "friendbar none";
  const auto label = [&bar](const std::string& id) {
    const auto found = bar->control<UILabel>(id);
    return found ? found->text() : std::string("?");
  };
  const auto list = bar->control<UIScrollLister>("friendList");
  return "friendbar " + label("friendNumTf") + " help " + label("helpCntTf") + " boxes " + label("boxCntTf") + " panels " +
         std::to_string(bar->panels().size()) + " columns " + std::to_string(list ? list->numItems() : 0) + " bottom " +
         std::to_string(static_cast<int>(bar->y() + bar->height()));
}

}  // namespace velku
