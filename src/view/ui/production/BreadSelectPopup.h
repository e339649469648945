#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/vo/BreadGroupVO.h"
#include "view/ui/AbstractPopup.h"

namespace velku {

class AbstractDP;
class BreadPanel;

// A tab of the bread screen: the recipes it lists and whether it shows their premium breads.
struct BreadSelectTab {
  std::string id;
  std::function<bool(const BreadGroupVO&)> lists;
  bool premium = false;

  static const std::vector<BreadSelectTab>& all();
  // The tab of that id; "tab1" for an id the screen does not know.
  static const BreadSelectTab& byId(const std::string& id);
};

// A recipe screen with the bread screen's tabs. Its header shows the baking material with its gauge
// against the bakery's capacity as it was on opening, and the hearts, cash (with event cash) and gold
// on every refresh, which also fills the current tab's list. A derived screen opens its first tab.
class RecipeTabPopup : public AbstractPopup {
 public:
  void changeTab(const std::string& tabId);
  const BreadSelectTab& currentTab() const { return *tab_; }
  void update(const std::any& param = {}) override;

 protected:
  RecipeTabPopup(const std::string& layout, const std::string& initTab);
  virtual void fillList() = 0;

 private:
  void showCounts();
  void showMaterial();

  const BreadSelectTab* tab_;
};

// The screen on which the player chooses what an idle oven bakes: the available recipes by tab,
// the hearts, cash and gold on every refresh, the baking material as it was on opening. A first
// tap lays the selected overlay on a card; its make button announces DPEvent::SELECTED with the
// bread to bake (the premium bread on "tab5") and then closes the screen. It pays nothing itself.
class BreadSelectPopup : public RecipeTabPopup {
 public:
  static constexpr const char* LAYOUT = "bread_select_config.json";

  explicit BreadSelectPopup(const std::string& initTab = "tab1");
  ~BreadSelectPopup() override;

  // The open screen, or null.
  static BreadSelectPopup* instance();
  // The available recipes that tab lists, in catalogue order.
  static std::vector<BreadGroupPtr> recipesOf(const BreadSelectTab& tab);

  // The overlay lying on a card, if any.
  const std::shared_ptr<BreadPanel>& selectedOverlay() const { return overlay_; }

 protected:
  void onDispose() override;
  void fillList() override;

 private:
  void select(const std::shared_ptr<AbstractDP>& card);
  void choose(const BreadGroupPtr& recipe);

  std::shared_ptr<BreadPanel> overlay_;
};

}  // namespace velku
