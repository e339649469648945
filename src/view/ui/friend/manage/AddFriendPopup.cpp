/*
 * Runs the friend management screen, whose one list is shared by the tabs and the search. Nothing
 * is listed at construction: once the popup is on stage, it listens for tab changes and activates
 * the requested tab, and a change leads to update. A search fills the same list from its batch
 * callback, so its results last until the next update.
 */
#include "view/ui/friend/manage/AddFriendPopup.h"

#include <vector>

#include "batch/friend/FriendManagementBatches.h"
#include "data/constants/BatchParameterType.h"
#include "data/event/UICompEvent.h"
#include "data/event/UITabEvent.h"
#include "data/friend/FriendsDataManager.h"
#include "platform/core/Settings.h"
#include "platform/display/DisplayEvent.h"
#include "platform/native/SystemBrowser.h"
#include "view/ui/UIInputLabel.h"
#include "view/ui/UIScrollLister.h"
#include "view/ui/UITabMenu.h"
#include "view/ui/config/ConfigPopup.h"
#include "view/ui/friend/manage/FriendManageRows.h"

namespace velku {

namespace {

std::shared_ptr<UITabMenu> tabMenuOf(const AbstractUIComp& popup) {
  return std::dynamic_pointer_cast<UITabMenu>(popup.findChildByID("tabmenu"));
}

// The search field sits inside the find tab's active sprite, so it is looked up there and not in
// the popup. Null if any step is missing.
std::shared_ptr<AbstractUIComp> findFace(const AbstractUIComp& popup) {
  const auto tabs = tabMenuOf(popup);
  const auto find = tabs ? tabs->findTabByID(AddFriendPopup::FIND_TAB) : nullptr;
  return find ? find->activeSprite() : nullptr;
}

}  // namespace

AddFriendPopup::AddFriendPopup(std::string tab) : AbstractPopup(LAYOUT), initialTab_(std::move(tab)) {
  addEventListener(platform::DisplayEvent::ADDED_TO_STAGE, [this](platform::Event& event) {
    if (isOwn(event)) onAddedToStage();
  });
}

void AddFriendPopup::onAddedToStage() {
  // Being added to the stage again must not attach a second listener, which would rebuild the list
  // twice per tab change.
  if (started_) return;
  started_ = true;
  const auto tabs = tabMenuOf(*this);
  if (!tabs) return;
  // Attached before the first tab is activated, so that this activation can fill the list as well.
  // An unknown tab id activates nothing.
  tabs->addEventListener(UITabEvent::TAB_CHANGED, [this](platform::Event&) { update(); });
  if (const auto start = tabs->findTabByID(initialTab_)) tabs->setCurrentActive(start);
}

std::shared_ptr<UIScrollLister> AddFriendPopup::list() const {
  return std::dynamic_pointer_cast<UIScrollLister>(findChildByID("lister"));
}

std::string AddFriendPopup::currentTab() const {
  const auto tabs = tabMenuOf(*this);
  return tabs && tabs->currentActive() ? tabs->currentActive()->name() : std::string();
}

// The find tab matches neither branch, so switching to it leaves an empty list for the search to
// fill. An empty tab name does the same.
void AddFriendPopup::update(const std::any&) {
  const auto rows = list();
  if (isDisposed() || !rows) return;
  rows->removeItems(0, -1);
  FriendsDataManager& friends = FriendsDataManager::getInstance();
  const std::string tab = currentTab();
  if (tab == RECOMMEND_TAB)
    for (const FriendPtr& entry : friends.recommendFriends()) rows->addItem(std::make_shared<RecommendFriendDP>(entry));
  else if (tab == REQUEST_TAB)
    for (const FriendPtr& entry : friends.requestFriends()) rows->addItem(std::make_shared<FriendRequestDP>(entry));
  rows->setCurrentScrollPos(0);
  rows->redrawList();
}

void AddFriendPopup::onClick(UICompEvent& event) {
  AbstractPopup::onClick(event);
  // The base handler runs first and may have disposed the popup, hence the check after it and not
  // before.
  if (isDisposed() || !isTouchEnd(event)) return;
  const std::string name = targetName(event);
  if (name == "findBtn") {
    search();
  } else if (name == "matchingBtn") {
    platform::SystemBrowser::getInstance().open(platform::Settings::getInstance().get(ConfigPopup::BOARD_HOST_SETTING) +
                                                MATCHING_PATH);
  }
}

// Starts the search with an empty name if the input field is not found.
void AddFriendPopup::search() {
  const auto face = findFace(*this);
  const auto input = face ? std::dynamic_pointer_cast<UIInputLabel>(face->findChildByID("label")) : nullptr;
  auto param = std::make_shared<BatchParam>();
  param->set(BatchParameterType::SHOP_NAME, input ? input->text() : std::string());
  std::make_shared<SearchFriendByBakeryNameBatch>()->startBatch(param, [this, alive = std::weak_ptr<bool>(alive_)](BatchParamPtr done) {
    // The token is tested before list() uses this, since the popup may have closed during the
    // search.
    const auto rows = alive.lock() ? list() : nullptr;
    if (!rows) return;
    const auto found = done->get<std::vector<FriendPtr>>(BatchParameterType::FRIEND);
    // A missing result does not equal true, so it counts as failure and the old rows stay. A
    // success with no matches empties the list.
    if (done->get<bool>(BatchParameterType::RESULT) == true && found) {
      rows->removeItems(0, -1);
      for (const FriendPtr& entry : *found) rows->addItem(std::make_shared<RecommendFriendDP>(entry));
    }
    rows->redrawList();
  });
}

// Expires the token before the base tears down, which turns a pending search answer into a no-op.
void AddFriendPopup::onDispose() {
  alive_.reset();
  AbstractPopup::onDispose();
}

}  // namespace velku
