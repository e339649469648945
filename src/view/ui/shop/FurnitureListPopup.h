#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/vo/GameObjectVO.h"
#include "view/ui/AbstractPopup.h"
#include "view/ui/shop/FurnitureTabs.h"

namespace velku {

class AbstractDP;
class UILabel;
class UIScrollLister;

// Orders of a tab's records.
struct FurnitureOrder {
  // Targets of the conditions of the ongoing quests first, in the order of their first mention;
  // then the others by ascending level limit.
  static void questTargetsThenLevel(std::vector<GameObjectPtr>& records);
  static void byLevel(std::vector<GameObjectPtr>& records);
  static void byItemSet(std::vector<GameObjectPtr>& records);
};

// What makes one kind of furniture list: its layout and tabs, where its tab is remembered, how
// its cards are made and ordered, and which counts it writes once when built.
struct FurnitureListSetup {
  using Count = std::pair<std::string, std::function<int()>>;

  std::string layout;
  bool noEffect = true;
  const std::vector<FurnitureTab>* tabs = nullptr;
  // Null: nothing is remembered and "cached_tab" opens tab1.
  CachedTab* cache = nullptr;
  // Remember the tab on each change, besides on choosing, back and hide.
  bool rememberOnTabChange = false;
  // Make only the cards in view (and the next) as the list scrolls, instead of all at once.
  bool lazyCards = false;
  bool placeInfo = false;
  bool checksIndication = true;
  std::vector<Count> counts;
  std::function<void(std::vector<GameObjectPtr>&)> order;
  // Which records of the tab get a card; all when not given.
  std::function<bool(const GameObjectVO&)> lists;
  std::function<std::shared_ptr<AbstractDP>(const GameObjectPtr&)> makeCard;
};

// A list screen of furniture by tab. Each tab change rebuilds the list from its left end: the
// tab's records in the list's order, one card each. A chosen card's record is announced as
// DPEvent::SELECTED and the list stays open. Back closes this list, hide every popup.
class FurnitureListPopup : public AbstractPopup {
 public:
  FurnitureListPopup(FurnitureListSetup setup, std::vector<GameObjectPtr> items, const std::string& initTab);

  const FurnitureTab& currentTab() const { return *tab_; }
  // Makes the tab current (the tab menu announces it), which rebuilds the list.
  void changeTab(const std::string& tabId);
  // The records of the current tab that get a card, in list order.
  std::vector<GameObjectPtr> records() const;
  const std::vector<GameObjectPtr>& items() const { return items_; }
  std::shared_ptr<UIScrollLister> lister() const;
  // The place-info line as shown.
  std::string placeInfo() const;

  void update(const std::any& param = {}) override;
  void back() override;
  void hide() override;

 protected:
  // A card was tapped: remember the tab and announce the record.
  virtual void choose(const GameObjectPtr& record);
  void rememberTab() const;
  const FurnitureListSetup& setup() const { return setup_; }

 private:
  void writeCounts() const;
  void onTabChanged(const std::string& tabId);
  void showPlaceInfo() const;
  std::shared_ptr<UILabel> placeLine() const;
  void wire(const std::shared_ptr<AbstractDP>& card);

  FurnitureListSetup setup_;
  std::vector<GameObjectPtr> items_;
  const FurnitureTab* tab_;
};

}  // namespace velku
