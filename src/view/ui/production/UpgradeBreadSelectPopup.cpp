/*
 * Lists the recipes that can be studied now and opens a study popup for the chosen one.
 * readyRecipes filters the unlocked recipes, fillList turns those of the current tab into cards,
 * and a card's SELECTED event leads to select. The study popup is held in study_ until it hides,
 * which is what limits the list to one study at a time. A file-wide pointer tracks the open list
 * for instance().
 */
#include "view/ui/production/UpgradeBreadSelectPopup.h"

#include "data/ItemDataManager.h"
#include "data/TextDataManager.h"
#include "data/event/DPEvent.h"
#include "data/event/PopupEvent.h"
#include "platform/core/Logger.h"
#include "platform/display/DisplayEvent.h"
#include "util/LogTag.h"
#include "view/ui/RootUI.h"
#include "view/ui/UILabel.h"
#include "view/ui/UIScrollLister.h"
#include "view/ui/popup/PopupLayerToast.h"
#include "view/ui/production/BreadUpgradePopup.h"

namespace velku {

namespace {

UpgradeBreadSelectPopup* openList = nullptr;

// A full experience bar is not enough: a recipe without a next row is logged and left out, since
// there would be nothing to study for.
bool readyForStudy(const BreadGroupVO& recipe) {
  if (recipe.expRatio() < 1) return false;
  if (recipe.nextBread()) return true;
  platform::logWarning(LogTag::DATA_LOAD, "the recipe " + recipe.code() + " has no row after level " +
                                              std::to_string(recipe.level()) + " to study for");
  return false;
}

}  // namespace

UpgradeBreadDP::UpgradeBreadDP(const BreadGroupPtr& recipe) : BreadPanel(recipe, LAYOUT) {
  update();
  showPicture();
}

void UpgradeBreadDP::update(const std::any&) {
  setText("nameTf", recipe()->name());
  drawStars(recipe()->level());
}

void UpgradeBreadDP::onTouchPhaseEnded(platform::TouchEvent& event) {
  // The base handler sees the touch only when it ended on the button, so a tap elsewhere on the
  // card selects nothing.
  if (touchEndedOn(event, UPGRADE_BUTTON)) AbstractDP::onTouchPhaseEnded(event);
}

UpgradeBreadSelectPopup::UpgradeBreadSelectPopup() : RecipeTabPopup(LAYOUT, "tab1") {
  openList = this;
  // A virtual call made while the base constructor runs cannot reach this class's fillList, so the
  // tab is applied again here.
  changeTab(currentTab().id);
  checkIndication();
  addEventListener(platform::DisplayEvent::ADDED_TO_STAGE, [this](platform::Event& event) {
    // Looks at the recipes of all tabs, so an empty first tab alone does not bring up the toast.
    if (isOwn(event) && readyRecipes().empty())
      PopupLayerToast::show(TextDataManager::getInstance().getText(NOTHING_READY_TEXT));
  });
}

UpgradeBreadSelectPopup::~UpgradeBreadSelectPopup() {
  // A newer list may have taken the pointer already; only the list it still names may clear it.
  if (openList == this) openList = nullptr;
}

UpgradeBreadSelectPopup* UpgradeBreadSelectPopup::instance() { return openList; }

std::vector<BreadGroupPtr> UpgradeBreadSelectPopup::readyRecipes() {
  std::vector<BreadGroupPtr> ready;
  for (const auto& recipe : ItemDataManager::getInstance().unlockedBread())
    if (readyForStudy(*recipe)) ready.push_back(recipe);
  return ready;
}

void UpgradeBreadSelectPopup::fillList() {
  const auto lister = std::dynamic_pointer_cast<UIScrollLister>(findChildByID("inpanelhlister"));
  if (!lister) return;
  lister->removeItems();
  for (const auto& recipe : readyRecipes()) {
    if (!currentTab().lists(*recipe)) continue;
    auto card = std::make_shared<UpgradeBreadDP>(recipe);
    card->addEventListener(DPEvent::SELECTED, [this, recipe](platform::Event&) { select(recipe); });
    lister->addItem(card);
  }
  lister->redrawList();
  lister->setCurrentScrollPos(0);
}

void UpgradeBreadSelectPopup::select(const BreadGroupPtr& recipe) {
  if (study_) return;
  BreadGroupPtr copy = recipe->clone();
  // The copy is given the level and experience of the listed recipe explicitly, so the study
  // starts from the same standing.
  copy->setLevel(recipe->level());
  copy->setExp(recipe->exp());
  study_ = std::make_shared<BreadUpgradePopup>(copy);
  // Kept for comparison only and not dereferenced. A hide event from an earlier popup then cannot
  // clear a newer one, and the weak list pointer covers a list that is already gone.
  const BreadUpgradePopup* shown = study_.get();
  const std::weak_ptr<platform::DisplayObject> list = sharedFromThis();
  study_->addEventListener(PopupEvent::HIDE_POPUP, [list, shown](platform::Event&) {
    const auto open = std::static_pointer_cast<UpgradeBreadSelectPopup>(list.lock());
    if (open && open->study_.get() == shown) open->study_.reset();
  });
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, study_);
}

void UpgradeBreadSelectPopup::onDispose() {
  if (openList == this) openList = nullptr;
  study_.reset();
  AbstractPopup::onDispose();
}

}  // namespace velku
