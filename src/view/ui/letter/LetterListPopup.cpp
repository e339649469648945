/*
 * Lists the entries of the chosen mailbox tab and receives them through batches. Changing the tab
 * calls update(), which rebuilds the list from the store; a tap on a row goes through accept() to
 * receive(), which also serves the button that takes all boxes. When a batch succeeds, the store
 * is changed first and the list rebuilt after it. The static instance_ tells the rest of the
 * program that a mailbox is open, and alive_ guards against batches that end after disposal.
 */
#include "view/ui/letter/LetterListPopup.h"

#include "batch/letter/LetterSteps.h"
#include "batch/production/RecipeStudyBatches.h"
#include "data/constants/BatchParameterType.h"
#include "data/event/UICompEvent.h"
#include "data/event/UITabEvent.h"
#include "data/letter/LetterDataManager.h"
#include "data/TextDataManager.h"
#include "platform/display/DisplayEvent.h"
#include "view/ui/UILabel.h"
#include "view/ui/UIScrollLister.h"
#include "view/ui/UITabMenu.h"
#include "view/ui/hud/MainSideUI.h"
#include "view/ui/letter/LetterDP.h"
#include "view/ui/popup/PopupLayerToast.h"

namespace velku {

namespace {

std::shared_ptr<UITabMenu> tabMenuOf(const AbstractUIComp& popup) {
  return std::dynamic_pointer_cast<UITabMenu>(popup.findChildByID("letterTab"));
}

// Any name other than the two tested falls back to the letters. The result refers to the store's
// own list, so it is not a snapshot.
const std::vector<LetterPtr>& listOfTab(const std::string& tab) {
  const LetterDataManager& store = LetterDataManager::getInstance();
  if (tab == LetterListPopup::FRIEND_BOX_TAB) return store.friendBoxes();
  if (tab == LetterListPopup::HELP_REQUEST_TAB) return store.helpRequest();
  return store.letters();
}

}  // namespace

LetterListPopup::LetterListPopup(const std::string& tab) : AbstractPopup(LAYOUT) {
  MainLeftBottomUI::_letterOverlayShown = true;
  if (const auto note = std::dynamic_pointer_cast<UILabel>(findChildByID("storylisttitle"))) note->setText(KEEPING_NOTE);
  if (const auto tabs = tabMenuOf(*this)) {
    // The listener is added before the start tab is chosen below, so that a change event raised by
    // that choice already fills the list.
    tabs->addEventListener(UITabEvent::TAB_CHANGED, [this](platform::Event&) { update(); });
    if (const auto start = tabs->findTabByID(startTab(tab, LetterDataManager::getInstance()))) tabs->setCurrentActive(start);
  }
  for (const char* mark : {"newFriendbox", "newLetter"})
    if (const auto shown = findChildByID(mark)) shown->setVisible(false);
  instance_ = this;
  // The notice about an empty help tab waits until the popup is on the stage. isOwn() keeps out
  // events that belong to other objects.
  addEventListener(platform::DisplayEvent::ADDED_TO_STAGE, [this](platform::Event& event) {
    if (isOwn(event) && currentTab() == HELP_REQUEST_TAB && LetterDataManager::getInstance().helpRequest().empty())
      PopupLayerToast::show(TextDataManager::getInstance().getText(NO_HELP_REQUEST));
  });
  // Whatever takes the mailbox off the stage, its whole layer included, it is no longer open.
  addEventListener(platform::DisplayEvent::REMOVED_FROM_STAGE, [this](platform::Event& event) {
    if (isOwn(event)) forget();
  });
}

// With no letters and three boxes the result is "tab1"; with both lists empty, or with at least
// one letter, it is "tab2". A given tab wins even if its list is empty.
std::string LetterListPopup::startTab(const std::string& given, const LetterDataManager& store) {
  if (!given.empty()) return given;
  return store.letters().empty() && !store.friendBoxes().empty() ? FRIEND_BOX_TAB : LETTER_TAB;
}

// Without a tab menu or an active tab the letters count as current, which matches the fallback of
// listOfTab().
std::string LetterListPopup::currentTab() const {
  const auto tabs = tabMenuOf(*this);
  return tabs && tabs->currentActive() ? tabs->currentActive()->name() : LETTER_TAB;
}

void LetterListPopup::update(const std::any&) {
  if (isDisposed()) return;
  const auto list = std::dynamic_pointer_cast<UIScrollLister>(findChildByID("inpanelvlister"));
  if (!list) return;
  // The old rows are removed before the new ones are set up, so an entry that has left the store
  // also leaves the screen.
  list->removeItems(0, -1);
  const std::vector<LetterPtr>& entries = listOfTab(currentTab());
  // Rows are made as the window reaches them, so a full mailbox opens as fast as a nearly empty one.
  list->drawDPDynamically(
      [this](const std::shared_ptr<AbstractValueObject>& record) {
        const LetterPtr entry = std::static_pointer_cast<LetterVO>(record);
        // The callback holds the entry by shared pointer, so it stays valid even when the store
        // drops it.
        return std::make_shared<LetterDP>(entry, [this, entry] { accept(entry); });
      },
      std::vector<std::shared_ptr<AbstractValueObject>>(entries.begin(), entries.end()), 0);
}

void LetterListPopup::onClick(UICompEvent& event) {
  AbstractPopup::onClick(event);
  if (isTouchEnd(event) && targetName(event) == "giftallget")
    receive(std::make_shared<ReceiveAllFriendBoxBatch>(), std::make_shared<BatchParam>(),
            [] { LetterDataManager::getInstance().receiveAllBoxes(); });
}

// The tab at the moment of the tap selects both the batch and the matching removal. Switching tabs
// while the batch runs does not change which list loses the entry. Letters are removed by the
// object itself, boxes and requests by serial.
void LetterListPopup::accept(const LetterPtr& entry) {
  auto param = std::make_shared<BatchParam>();
  param->set(BatchParameterType::LETTER, entry);
  const std::string tab = currentTab();
  LetterDataManager& store = LetterDataManager::getInstance();
  if (tab == LETTER_TAB) {
    receive(std::make_shared<ReceiveLetterAttachmentBatch>(), param, [&store, entry] { store.removeLetter(entry); });
  } else if (tab == FRIEND_BOX_TAB) {
    receive(std::make_shared<ReceiveFriendBoxBatch>(), param, [&store, entry] { store.removeFriendbox(entry->serial()); });
  } else if (tab == HELP_REQUEST_TAB) {
    receive(std::make_shared<AcceptUpgradeHelpRequestBatch>(), param, [&store, entry] { store.removeRequest(entry->serial()); });
  }
}

void LetterListPopup::receive(BatchPtr batch, BatchParamPtr param, std::function<void()> onSuccess) {
  if (receiving_) return;
  // Set before the start: if the batch completes within startBatch(), the callback has to find the
  // field set and clear it. Set afterwards, it would stay occupied and block further taps.
  receiving_ = batch;
  std::weak_ptr<bool> alive = alive_;
  batch->startBatch(std::move(param), [this, alive, onSuccess = std::move(onSuccess)](BatchParamPtr done) {
    // Runs even if the popup is gone, because the store must lose what was received. It therefore
    // may use only the store and its own captures, not the popup.
    if (done->get<bool>(BatchParameterType::RESULT) == true) onSuccess();
    // From here on the popup's members are touched, so it must still exist. After a failure too,
    // the slot is freed and the list refilled.
    if (!alive.lock()) return;
    receiving_.reset();
    update();
  });
}

void LetterListPopup::forget() {
  // Clears the pointer only if it still means this popup; when a newer mailbox has taken its
  // place, the older one's removal must not mark it closed.
  if (instance_ == this) instance_ = nullptr;
}

void LetterListPopup::onDispose() {
  forget();
  // Dropping the only strong reference makes the weak pointers held by running batches expire.
  alive_.reset();
  AbstractPopup::onDispose();
}

}  // namespace velku
