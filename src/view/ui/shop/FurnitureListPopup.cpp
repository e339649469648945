/*
 * Runs a tabbed furniture list whose layout, tabs, filter, order and card maker come from the
 * setup. A tab change goes through onTabChanged(), which sets tab_, and update() then refills the
 * list with the records of that tab's type. Each card is wired so that its selection is sent on as
 * an event of the popup itself. If the setup has a cache, the current tab is stored there when a
 * piece is chosen and when back() or hide() closes the list.
 */
#include "view/ui/shop/FurnitureListPopup.h"

#include <algorithm>
#include <climits>
#include <map>

#include "data/QuestDataManager.h"
#include "data/event/DPEvent.h"
#include "data/event/UITabEvent.h"
#include "data/vo/QuestVO.h"
#include "view/ui/AbstractDP.h"
#include "view/ui/RootUI.h"
#include "view/ui/UILabel.h"
#include "view/ui/UIScrollLister.h"
#include "view/ui/UITabMenu.h"
#include "view/ui/shop/NextExtension.h"

namespace velku {

// Ranks a piece by the first quest condition that targets its code. emplace() keeps the first
// number while mention still rises on repeats, so targets A, B, A, C give A 0, B 1 and C 3. Pieces
// that no quest names share INT_MAX, come last and are ordered by level limit; full ties keep
// their incoming order.
void FurnitureOrder::questTargetsThenLevel(std::vector<GameObjectPtr>& records) {
  std::map<std::string, int> firstMention;
  int mention = 0;
  for (const auto& quest : QuestDataManager::getInstance().ongoingQuests())
    for (const auto& cond : quest->conds()) firstMention.emplace(cond->condTarget(), mention++);
  const auto rank = [&firstMention](const GameObjectVO& record) {
    const auto found = firstMention.find(record.code());
    return found != firstMention.end() ? found->second : INT_MAX;
  };
  std::stable_sort(records.begin(), records.end(), [&rank](const GameObjectPtr& a, const GameObjectPtr& b) {
    const int rankA = rank(*a);
    const int rankB = rank(*b);
    if (rankA != rankB) return rankA < rankB;
    return a->levelLimit() < b->levelLimit();
  });
}

void FurnitureOrder::byLevel(std::vector<GameObjectPtr>& records) {
  std::stable_sort(records.begin(), records.end(),
                   [](const GameObjectPtr& a, const GameObjectPtr& b) { return a->levelLimit() < b->levelLimit(); });
}

void FurnitureOrder::byItemSet(std::vector<GameObjectPtr>& records) {
  std::stable_sort(records.begin(), records.end(),
                   [](const GameObjectPtr& a, const GameObjectPtr& b) { return a->itemSet() < b->itemSet(); });
}

// The base reads the setup before setup_ takes it over by move, so the body must use setup_. The
// tab listener is added before changeTab(), so that the first activation can reach it.
FurnitureListPopup::FurnitureListPopup(FurnitureListSetup setup, std::vector<GameObjectPtr> items, const std::string& initTab)
    : AbstractPopup(setup.layout, setup.noEffect), setup_(std::move(setup)), items_(std::move(items)) {
  const auto& tabs = *setup_.tabs;
  // tab_ points into the setup's tab table, which must therefore live as long as the popup uses
  // it.
  tab_ = setup_.cache ? &setup_.cache->pick(tabs, initTab) : &furnitureTabById(tabs, initTab);
  writeCounts();
  if (const auto menu = std::dynamic_pointer_cast<UITabMenu>(findChildByID("tabmenu"))) {
    // A raw pointer, since a shared one inside the menu's own listener would keep the menu alive.
    const UITabMenu* raw = menu.get();
    menu->addEventListener(UITabEvent::TAB_CHANGED, [this, raw](platform::Event&) {
      onTabChanged(raw->currentActive() ? raw->currentActive()->uiLayoutID() : "");
    });
  }
  changeTab(tab_->id);
}

std::shared_ptr<UIScrollLister> FurnitureListPopup::lister() const {
  return std::dynamic_pointer_cast<UIScrollLister>(findChildByID("inpanelhlister"));
}

void FurnitureListPopup::writeCounts() const {
  for (const auto& [id, amount] : setup_.counts)
    if (const auto label = std::dynamic_pointer_cast<UILabel>(findChildByID(id))) label->setText(std::to_string(amount()));
}

void FurnitureListPopup::changeTab(const std::string& tabId) {
  const auto menu = std::dynamic_pointer_cast<UITabMenu>(findChildByID("tabmenu"));
  const FurnitureTab& tab = furnitureTabById(*setup_.tabs, tabId);
  // With a menu, its TAB_CHANGED event leads on to onTabChanged(), so that is not called here as
  // well. Without a menu, or when the menu lacks the tab, the direct call below does the work.
  if (const auto found = menu ? menu->findTabByID(tab.id) : nullptr) return menu->setCurrentActive(found);
  onTabChanged(tab.id);
}

void FurnitureListPopup::onTabChanged(const std::string& tabId) {
  // Must come first: the place line, the cache and records() all read tab_.
  tab_ = &furnitureTabById(*setup_.tabs, tabId);
  showPlaceInfo();
  if (setup_.rememberOnTabChange) rememberTab();
  update();
  // A tab tapped on the tutorial's pointer has moved the pointer on before its cards were made.
  if (setup_.checksIndication) checkIndication();
}

std::shared_ptr<UILabel> FurnitureListPopup::placeLine() const {
  const auto holder = findChildByID("place_info");
  return holder ? std::dynamic_pointer_cast<UILabel>(holder->findChildByID("text")) : nullptr;
}

void FurnitureListPopup::showPlaceInfo() const {
  if (!setup_.placeInfo) return;
  if (const auto line = placeLine()) line->setText(NextExtension::placeInfo(tab_->type));
}

std::string FurnitureListPopup::placeInfo() const {
  const auto line = placeLine();
  return line ? line->text() : std::string();
}

std::vector<GameObjectPtr> FurnitureListPopup::records() const {
  std::vector<GameObjectPtr> listed;
  for (const auto& record : items_)
    if (record->type() == tab_->type && (!setup_.lists || setup_.lists(*record))) listed.push_back(record);
  // Sorts the new list only, so items_ keeps its own order for the other tabs.
  if (setup_.order) setup_.order(listed);
  return listed;
}

void FurnitureListPopup::update(const std::any& param) {
  if (isDisposed()) return;
  if (const auto list = lister()) {
    list->removeItems();
    // A refill starts at the beginning again, even when the tab is the same.
    list->setCurrentScrollPos(0);
    // Lazy cards are made by the lister through these callbacks, the last of which wires a card
    // just as the loop below does for cards made at once.
    if (setup_.lazyCards) {
      std::vector<std::shared_ptr<AbstractValueObject>> shown;
      for (const auto& record : records()) shown.push_back(record);
      const auto& make = setup_.makeCard;
      list->drawDPDynamically(
          [make](const std::shared_ptr<AbstractValueObject>& record) {
            return make(std::static_pointer_cast<GameObjectVO>(record));
          },
          std::move(shown), 0, [this](const std::shared_ptr<AbstractDP>& card) { wire(card); });
    } else {
      for (const auto& record : records()) {
        const auto card = setup_.makeCard(record);
        wire(card);
        list->addItem(card);
      }
      list->redrawList();
    }
  }
  AbstractPopup::update(param);
}

void FurnitureListPopup::wire(const std::shared_ptr<AbstractDP>& card) {
  card->addEventListener(DPEvent::SELECTED, [this](platform::Event& event) {
    if (const auto record = std::dynamic_pointer_cast<GameObjectVO>(static_cast<DPEvent&>(event).vo())) choose(record);
  });
}

void FurnitureListPopup::choose(const GameObjectPtr& record) {
  // Stored before the event goes out, so the cache already has the tab if a listener closes the
  // popup.
  rememberTab();
  DPEvent chosen(DPEvent::SELECTED, record);
  dispatchEvent(chosen);
}

void FurnitureListPopup::rememberTab() const {
  if (setup_.cache) setup_.cache->remember(tab_->id);
}

void FurnitureListPopup::back() {
  rememberTab();
  AbstractPopup::back();
}

void FurnitureListPopup::hide() {
  rememberTab();
  // Clears the whole popup layer, while back() leaves the closing to AbstractPopup.
  RootUI::getInstance().removeObjectsAtLayer(UILayerConstants::POPUP_LAYER);
}

}  // namespace velku
