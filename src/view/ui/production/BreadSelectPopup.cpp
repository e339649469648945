/*
 * Turns a tab id into a fixed tab record, lists the unlocked recipes which that record accepts,
 * and shows them as cards. Taps on the tab menu and calls to changeTab both store the tab and end
 * in a refresh of counts and list. A tapped card gets an overlay, and the overlay's own selection
 * event leads to the announcement of the bread and the closing of the screen. The base constructor
 * leaves the list unfilled, so a derived screen has to open its first tab itself.
 */
#include "view/ui/production/BreadSelectPopup.h"

#include "data/ItemDataManager.h"
#include "data/constants/ItemCode.h"
#include "data/event/DPEvent.h"
#include "data/event/UITabEvent.h"
#include "view/ui/UIGauge.h"
#include "view/ui/UILabel.h"
#include "view/ui/UIScrollLister.h"
#include "view/ui/UITabMenu.h"
#include "view/ui/hud/HudHooks.h"
#include "view/ui/production/BreadPanels.h"

namespace velku {

namespace {

// Not an owner. It is set on construction and cleared on dispose or destruction, but only by the
// screen it points to, so an older screen going away leaves a newer one registered.
BreadSelectPopup* openScreen = nullptr;

// The kind is captured by value because the predicate lives on in the static tab table, long after
// the argument is gone.
std::function<bool(const BreadGroupVO&)> ofKind(const std::string& kind) {
  return [kind](const BreadGroupVO& recipe) { return recipe.type() == kind; };
}

// An item without a record counts as 0.
int stock(const char* code) {
  const ItemPtr item = ItemDataManager::getInstance().findItemByCode(code);
  return item ? item->cnt() : 0;
}

}  // namespace

const std::vector<BreadSelectTab>& BreadSelectTab::all() {
  // Built once and not changed afterwards, so the pointers to its entries kept in tab_ stay valid.
  // "tab5" ignores the recipe's type: a cake with a premium bread is listed under both "tab3" and
  // "tab5".
  static const std::vector<BreadSelectTab> tabs = {
      {"tab1", ofKind("bread")},
      {"tab2", ofKind("cookie")},
      {"tab3", ofKind("cake")},
      {"tab4", ofKind("pie")},
      {"tab5", [](const BreadGroupVO& recipe) { return recipe.premiumBread() != nullptr; }, true},
  };
  return tabs;
}

const BreadSelectTab& BreadSelectTab::byId(const std::string& id) {
  for (const auto& tab : all())
    if (tab.id == id) return tab;
  return all().front();
}

// fillList is still pure virtual while this constructor runs, so no refresh may happen here.
RecipeTabPopup::RecipeTabPopup(const std::string& layout, const std::string& initTab)
    : AbstractPopup(layout, true), tab_(&BreadSelectTab::byId(initTab)) {
  showMaterial();
  if (const auto tabs = std::dynamic_pointer_cast<UITabMenu>(findChildByID("tabmenu"))) {
    // The listener is stored in the menu itself, so it holds a plain pointer; a shared one would
    // keep the menu alive through its own listener.
    const UITabMenu* menu = tabs.get();
    tabs->addEventListener(UITabEvent::TAB_CHANGED, [this, menu](platform::Event&) {
      tab_ = &BreadSelectTab::byId(menu->currentActive() ? menu->currentActive()->uiLayoutID() : "");
      update();
    });
  }
}

void RecipeTabPopup::changeTab(const std::string& tabId) {
  tab_ = &BreadSelectTab::byId(tabId);
  const auto tabs = std::dynamic_pointer_cast<UITabMenu>(findChildByID("tabmenu"));
  // When the menu has the tab, the refresh is left to the TAB_CHANGED listener, which avoids
  // filling the list twice. Without a menu or a matching tab, update is called directly.
  if (const auto tab = tabs ? tabs->findTabByID(tab_->id) : nullptr) return tabs->setCurrentActive(tab);
  update();
}

void RecipeTabPopup::update(const std::any&) {
  if (isDisposed()) return;
  showCounts();
  fillList();
}

// Runs from the constructor only, so later refreshes leave label and gauge alone. With 30 of the
// material and a capacity of 120 the ratio is 0.25; the cast to double keeps integer division from
// cutting it to 0.
void RecipeTabPopup::showMaterial() {
  const int material = stock(ItemCode::MATERIAL);
  if (const auto label = std::dynamic_pointer_cast<UILabel>(findChildByID("counttext4"))) label->setText(std::to_string(material));
  const auto& capacity = HudHooks::getInstance().materialCapacity;
  // An unset hook counts as capacity 0, which the gauge shows as empty instead of dividing by it.
  const int limit = capacity ? capacity() : 0;
  // An empty bakery holds no material: the gauge stays empty.
  if (const auto gauge = std::dynamic_pointer_cast<UIGauge>(findChildByID("bakerybasegauge")))
    gauge->setRatio(limit > 0 ? static_cast<double>(material) / limit : 0);
}

void RecipeTabPopup::showCounts() {
  const std::pair<const char*, int> counts[] = {{"counttext1", stock(ItemCode::HEART)},
                                                {"counttext2", ItemDataManager::getInstance().cashCnt()},
                                                {"counttext3", stock(ItemCode::GOLD)}};
  for (const auto& [id, count] : counts)
    if (const auto label = std::dynamic_pointer_cast<UILabel>(findChildByID(id))) label->setText(std::to_string(count));
}

BreadSelectPopup::BreadSelectPopup(const std::string& initTab) : RecipeTabPopup(LAYOUT, initTab) {
  openScreen = this;
  // Called here and not in the base, because the virtual fillList reaches this class only once the
  // base is constructed.
  changeTab(currentTab().id);
  checkIndication();
}

BreadSelectPopup::~BreadSelectPopup() {
  if (openScreen == this) openScreen = nullptr;
}

BreadSelectPopup* BreadSelectPopup::instance() { return openScreen; }

std::vector<BreadGroupPtr> BreadSelectPopup::recipesOf(const BreadSelectTab& tab) {
  std::vector<BreadGroupPtr> listed;
  for (const auto& recipe : ItemDataManager::getInstance().unlockedBread())
    if (tab.lists(*recipe)) listed.push_back(recipe);
  return listed;
}

void BreadSelectPopup::fillList() {
  const auto lister = std::dynamic_pointer_cast<UIScrollLister>(findChildByID("inpanelhlister"));
  if (!lister) return;
  lister->removeItems();
  // The overlay lay on one of the cards just removed. Dropping it keeps the next select from
  // detaching it from a card of the old list.
  overlay_.reset();
  std::vector<std::shared_ptr<AbstractValueObject>> records;
  for (const auto& recipe : recipesOf(currentTab())) records.push_back(recipe);
  // Copied into the drawing callback, so a card follows the tab its list was filled for, whatever
  // tab is current when it is drawn.
  const bool premium = currentTab().premium;
  lister->drawDPDynamically(
      [premium](const std::shared_ptr<AbstractValueObject>& record) -> std::shared_ptr<AbstractDP> {
        const auto recipe = std::static_pointer_cast<BreadGroupVO>(record);
        if (premium) return std::make_shared<PremiumBreadNotSelectedDP>(recipe);
        return std::make_shared<NotSelectedBreadDP>(recipe);
      },
      std::move(records), 0, [this](const std::shared_ptr<AbstractDP>& card) {
        // The listener belongs to the card, so a shared pointer to the card in it would form a
        // cycle and the card would never be freed.
        const std::weak_ptr<AbstractDP> held = card;
        card->addEventListener(DPEvent::SELECTED, [this, held](platform::Event&) {
          if (const auto tapped = held.lock()) select(tapped);
        });
      });
}

// At most one overlay exists: the previous one is taken off its card and disposed before the new
// one is made.
void BreadSelectPopup::select(const std::shared_ptr<AbstractDP>& card) {
  if (overlay_) {
    overlay_->removeFromParent();
    overlay_->dispose();
  }
  const auto recipe = std::static_pointer_cast<BreadGroupVO>(card->valueObject());
  if (currentTab().premium) {
    overlay_ = std::make_shared<PremiumBreadSelectedDP>(recipe);
  } else {
    overlay_ = std::make_shared<SelectedBreadDP>(recipe);
  }
  overlay_->addEventListener(DPEvent::SELECTED, [this, recipe](platform::Event&) { choose(recipe); });
  card->addChild(overlay_);
  overlay_->checkIndication();
}

void BreadSelectPopup::choose(const BreadGroupPtr& recipe) {
  // The premium bread is set for recipes on the premium tab, since that tab's filter lists no
  // others.
  DPEvent chosen(DPEvent::SELECTED, currentTab().premium ? recipe->premiumBread() : recipe->currentBread());
  // Announced before hiding, so listeners hear the choice while the screen is still open. The
  // event lives on the stack and ends with this call.
  dispatchEvent(chosen);
  hide();
}

// A disposed screen may still be referenced somewhere, so it is unregistered here already and not
// only in the destructor.
void BreadSelectPopup::onDispose() {
  if (openScreen == this) openScreen = nullptr;
  overlay_.reset();
  AbstractPopup::onDispose();
}

}  // namespace velku
