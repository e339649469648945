/*
 * Draws bread recipes as panels: a card for an unselected recipe, a locked panel placed on that
 * card when a requirement is missing, and overlays with a make button for the selected one.
 * RecipeLocks::of decides the lock, and draw() keeps the result in lock_, which the touch handler
 * reads later, so behaviour follows what was drawn. Unlocking runs from a yes/no question through
 * UnlockBreadBatch to a REQUEST_UPDATE event. Panels fill their children by name and pass over
 * those a layout does not have, which lets different layouts share the helpers.
 */
#include "view/ui/production/BreadPanels.h"

#include <cmath>

#include "batch/item/ItemLedgerSteps.h"
#include "batch/production/UnlockBreadBatch.h"
#include "data/ItemDataManager.h"
#include "data/TextDataManager.h"
#include "data/UserDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/GameConstants.h"
#include "data/constants/ItemCode.h"
#include "data/event/PopupEvent.h"
#include "data/vo/UserVO.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Touch.h"
#include "util/TimeUtil.h"
#include "view/ui/RootUI.h"
#include "view/ui/UIGauge.h"
#include "view/ui/UILabel.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {

namespace {

const UserVO& player() { return *UserDataManager::getInstance().user(); }

// An item the player does not hold counts as 0, so callers can compare prices without a null test.
int stock(const std::string& code) {
  ItemDataManager& items = ItemDataManager::getInstance();
  // Payment takes event cash before cash, so both count.
  if (code == ItemCode::CASH) return items.cashCnt();
  const ItemPtr item = items.findItemByCode(code);
  return item ? item->cnt() : 0;
}

void showToast(const std::string& text) {
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, std::make_shared<ToastPopup>(text));
}

// Whether the touch that ended ran on a control of that name inside the panel.
bool endedOn(platform::TouchEvent& event, const platform::DisplayObject& panel, const std::string& control) {
  // The touch may have landed on a child of the control, so the search climbs from the target
  // through its parents. It stops at the panel, whose own name is therefore not tested. Without an
  // ended touch the answer is false.
  const platform::Touch* touch = event.getTouch(&panel, platform::TouchPhase::ENDED);
  for (const platform::DisplayObject* at = touch ? touch->target() : nullptr; at != nullptr && at != &panel; at = at->parent())
    if (at->name() == control) return true;
  return false;
}

// Sizes are meant for a stage 800 wide: 20 stays 20 there and becomes 40 at a width of 1600.
int scaledFont(int size) { return static_cast<int>(size * (GameConstants::SCREEN_WIDTH / 800)); }

// showCostIcon goes through this whole table, showing the icon of one item and hiding the others,
// so an icon left out of it would not be switched off.
const std::vector<std::pair<std::string, std::string>> COST_ICONS = {{ItemCode::MATERIAL, "bakerymatrial"},
                                                                     {ItemCode::GOLD, "paysymbol_gold"},
                                                                     {ItemCode::CASH, "paysymbol_cash"},
                                                                     {ItemCode::HEART, "paysymbol_heart"}};

}  // namespace

// ---- locks ----

bool RecipeLocks::previousTooLow(const BreadGroupVO& recipe) {
  // A recipe without a previous one is not held back by this rule.
  return recipe.prevBread() != nullptr && recipe.prevBread()->level() < OPENS_NEXT_AT;
}

// Reaching the limit exactly is enough: a limit of 50 is met by 50 points.
bool RecipeLocks::shortOfDecoration(const BreadGroupVO& recipe) { return recipe.decoPtsLimit() > player().maxDecoPts(); }

// The order matters, since a missing requirement hides the purchase. Requirements count only while
// exp is 0, so a recipe with experience is not closed by them again, though a previous recipe that
// is too low still gives PURCHASE. With exp 0, a level limit of 12 and a player at level 10 the
// result is REQUIREMENT. At level 12, with the other requirements met, an unlock cost and a count
// of 0, it is PURCHASE, and with a count of 1 it is NONE.
RecipeLock RecipeLocks::of(const BreadGroupVO& recipe) {
  if (recipe.exp() == 0 && (shortOfDecoration(recipe) || previousTooLow(recipe) || recipe.levelLimit() > player().level()))
    return RecipeLock::REQUIREMENT;
  if ((recipe.unlockCost() && recipe.cnt() == 0) || previousTooLow(recipe)) return RecipeLock::PURCHASE;
  return RecipeLock::NONE;
}

// ---- panel base ----

BreadPanel::BreadPanel(const BreadGroupPtr& recipe, const std::string& layout) : AbstractDP(recipe, layout) {}

// Gives null both for a missing child and for one that is not a label.
std::shared_ptr<UILabel> BreadPanel::label(const std::string& id) const {
  return std::dynamic_pointer_cast<UILabel>(getChildByName(id));
}

void BreadPanel::setText(const std::string& id, const std::string& text) const {
  if (const auto found = label(id)) found->setText(text);
}

void BreadPanel::setShown(const std::string& id, bool shown) const {
  if (const auto found = getChildByName(id)) found->setVisible(shown);
}

void BreadPanel::drawStars(int active, bool shown) const {
  // Stars are numbered from 1. With active 2 and shown true, the inactive star is visible at each
  // position and the active one at 1 and 2; with shown false both kinds are hidden.
  for (int star = 1; star <= BreadGroupVO::MAX_RECIPE_LEVEL; ++star) {
    setShown("star_inactive" + std::to_string(star), shown);
    setShown("star_active" + std::to_string(star), shown && star <= active);
  }
}

void BreadPanel::showPicture() {
  if (const auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(getChildByName("dpHolder")))
    picture_.show(*holder, *recipe());
}

bool BreadPanel::touchEndedOn(platform::TouchEvent& event, const std::string& control) const {
  return endedOn(event, *this, control);
}

void BreadPanel::onDispose() {
  picture_.release();
  AbstractDP::onDispose();
}

// ---- locked panel ----

LockedBreadDP::LockedBreadDP(const BreadGroupPtr& recipe, bool premium) : BreadPanel(recipe, LAYOUT) {
  if (premium) {
    setText("priceTf", PREMIUM_PRICE_TEXT);
    if (const auto price = label("priceTf")) price->setFontSize(scaledFont(UnselectedBreadCard::PREMIUM_PRICE_FONT));
  } else {
    setText("priceTf", std::to_string(recipe->currentBread()->buildCost()));
  }
  setText("nameTf", recipe->name());
  if (const auto deco = label("decoTf")) {
    deco->setText(std::to_string(player().maxDecoPts()) + " / " + std::to_string(recipe->decoPtsLimit()));
    // Red marks the points as what is missing, by the same test that makes a touch answer with the
    // toast.
    deco->setColor(RecipeLocks::shortOfDecoration(*recipe) ? UnselectedBreadCard::RED : 0x000000);
  }
  setText("decoLvTf", recipe->levelLimit() > player().level() ? "Lv" + std::to_string(recipe->levelLimit()) : "");
  showPicture();
}

void LockedBreadDP::onTouchPhaseEnded(platform::TouchEvent& event) {
  // Only a lack of decoration is explained by a toast; with enough of it the touch takes the usual
  // way of AbstractDP, even if the level is too low.
  if (RecipeLocks::shortOfDecoration(*recipe())) return showToast(TextDataManager::getInstance().getText(SHORT_OF_DECORATION_TEXT));
  AbstractDP::onTouchPhaseEnded(event);
}

// ---- unselected cards ----

UnselectedBreadCard::UnselectedBreadCard(const BreadGroupPtr& recipe, const std::string& layout, bool premium)
    : BreadPanel(recipe, layout), premium_(premium) {
  draw();
}

void UnselectedBreadCard::draw() {
  const BreadGroupPtr group = recipe();
  lock_ = RecipeLocks::of(*group);
  // The locked panel writes its own name, price and picture, so the card fills in none of its own
  // fields.
  if (lock_ == RecipeLock::REQUIREMENT) {
    addChild(std::make_shared<LockedBreadDP>(group, premium_));
    setShown("masterRibon", false);
    return;
  }
  const BreadVO& row = premium_ ? *group->premiumBread() : *group->currentBread();
  setText("nameTf", row.name());
  setShown("masterRibon", !premium_ && group->level() == BreadGroupVO::MAX_RECIPE_LEVEL);
  setText("expTf", std::to_string(row.buildExp()));
  setText("coinTf", std::to_string(row.sellPrice()));
  if (!premium_) setText("bakerymetarialTf", std::to_string(row.buildCost()));
  setText("createvolume", "x" + std::to_string(row.outcome()));
  // This has to come before drawPurchaseLock, which may replace the material icon with that of the
  // unlock cost.
  showCostIcon(ItemCode::MATERIAL);
  setShown("blockImg", lock_ == RecipeLock::PURCHASE);
  setShown("locksymbol", lock_ == RecipeLock::PURCHASE);
  if (lock_ == RecipeLock::PURCHASE) {
    drawPurchaseLock();
  } else {
    drawOpen(row);
  }
  showPicture();
}

void UnselectedBreadCard::drawPurchaseLock() {
  const BreadGroupPtr group = recipe();
  setShown("maketime", false);
  drawStars(0, false);
  const auto time = label("timeTf");
  // RecipeLocks::of gives REQUIREMENT for this shortage while exp is 0, so the branch is reached
  // only by a recipe that already has experience. The points needed are then shown instead of a
  // price.
  if (RecipeLocks::shortOfDecoration(*group)) {
    if (time) {
      time->setText("");
      time->textfield()->setGlow(platform::GlowFilter{RED, 1, 4, 2});
    }
    if (const auto level = label("lvTf")) {
      level->setText(std::to_string(group->decoPtsLimit()));
      level->setColor(WHITE);
      // Later children are drawn over earlier ones, so as the last child the number is not covered
      // by the block image.
      setChildIndex(level.get(), numChildren() - 1);
    }
  } else if (const ItemPtr cost = group->unlockCost()) {
    // A recipe held back only by the previous one may have no cost. Neither branch runs then, and
    // the price and its icon stay as draw() left them.
    if (time) {
      time->textfield()->setGlow(platform::GlowFilter{WHITE, 1, 4, 2});
      // The unlock text takes the place of the make time and gets twice the height. The present
      // height is doubled, so a second run on the same card would make it four times as high.
      time->setTextfieldHeight(time->textfieldHeight() * 2);
      time->setText(TextDataManager::getInstance().getText(UNLOCK_TEXT));
    }
    showCostIcon(cost->code());
    if (const auto price = label("bakerymetarialTf")) {
      price->setText(std::to_string(cost->cnt()));
      // With a price of 30, a stock of 29 shows it in red and a stock of 30 in white.
      price->setColor(stock(cost->code()) < cost->cnt() ? RED : WHITE);
    }
  }
}

void UnselectedBreadCard::drawOpen(const BreadVO& row) {
  // A premium card shows no stars, as they stand for the level of the ordinary recipe.
  drawStars(recipe()->level(), !premium_);
  setText("timeTf", TimeUtil::create(row.buildTime()));
  setShown("maketime", true);
  setText("lvTf", "");
  if (premium_) {
    if (const auto price = label("bakerymetarialTf")) price->setFontSize(scaledFont(PREMIUM_PRICE_FONT));
  }
}

void UnselectedBreadCard::showCostIcon(const std::string& code) const {
  for (const auto& [item, icon] : COST_ICONS) setShown(icon, item == code);
}

void UnselectedBreadCard::onTouchPhaseEnded(platform::TouchEvent& event) {
  // The make button of the overlay lying on this card is the overlay's alone.
  if (endedOn(event, *this, SelectedBreadOverlay::MAKE_BUTTON)) return;
  if (lock_ == RecipeLock::NONE) return AbstractDP::onTouchPhaseEnded(event);
  // question_ stays set from the asking until the dialog hides, so further taps in between open no
  // second one. A recipe without a cost has nothing to ask about.
  if (recipe()->unlockCost() && !question_) askToUnlock();
}

void UnselectedBreadCard::askToUnlock() {
  question_ = std::make_shared<ChoiceToastPopup>(
      TextDataManager::getInstance().getText(UNLOCK_QUESTION, {{"{1}", recipe()->name()}}));
  // The card owns the question, so a listener holding the card strongly would keep both alive in a
  // cycle. The weak pointer also covers a card that goes away while the question is open. It needs
  // a card that is itself owned by a shared pointer.
  const std::weak_ptr<UnselectedBreadCard> card = std::static_pointer_cast<UnselectedBreadCard>(sharedFromThis());
  question_->addEventListener(PopupEvent::SELECTED_YES, [card](platform::Event&) {
    if (const auto alive = card.lock()) alive->unlock();
  });
  // AnswerPopup sends its answer before it closes, so on a yes unlock() has been called before
  // question_ is emptied here.
  question_->addEventListener(PopupEvent::HIDE_POPUP, [card](platform::Event&) {
    if (const auto alive = card.lock()) alive->question_.reset();
  });
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, question_);
}

void UnselectedBreadCard::unlock() {
  const BreadGroupPtr group = recipe();
  if (!group) return;
  auto param = std::make_shared<BatchParam>();
  param->set(BatchParameterType::COST, group->unlockCost());
  param->set(BatchParameterType::BREAD, group);
  // The count is set on a clone, because a count of 1 on the group itself would make the recipe
  // look bought before the batch has run.
  const BreadGroupPtr item = group->clone();
  item->setCnt(1);
  ItemGains::set(*param, {item});
  const std::weak_ptr<UnselectedBreadCard> card = std::static_pointer_cast<UnselectedBreadCard>(sharedFromThis());
  std::make_shared<UnlockBreadBatch>()->startBatch(param, [card](BatchParamPtr) {
    const auto alive = card.lock();
    // The card can be disposed and still be referenced elsewhere, so being alive is not enough to
    // send events from it.
    if (!alive || alive->isDisposed()) return;
    // The card does not redraw itself; whoever listens for this event has to refresh the view.
    PopupEvent requestUpdate(PopupEvent::REQUEST_UPDATE, true);
    alive->dispatchEvent(requestUpdate);
  });
}

// ---- selected overlays ----

SelectedBreadOverlay::SelectedBreadOverlay(const BreadGroupPtr& recipe, const std::string& layout)
    : BreadPanel(recipe, layout) {}

void SelectedBreadOverlay::onTouchPhaseEnded(platform::TouchEvent& event) {
  // This is the counterpart of the test in UnselectedBreadCard: the overlay passes on touches on
  // the make button only, and the card leaves exactly those alone.
  if (endedOn(event, *this, MAKE_BUTTON)) AbstractDP::onTouchPhaseEnded(event);
}

SelectedBreadDP::SelectedBreadDP(const BreadGroupPtr& recipe) : SelectedBreadOverlay(recipe, LAYOUT) {
  const BreadVO& row = *recipe->currentBread();
  setText("nameTf", row.name());
  setShown("masterRibon", recipe->level() == BreadGroupVO::MAX_RECIPE_LEVEL);
  setText("createvolume", "x" + std::to_string(row.outcome()));
  // With 30 of 50 the label reads "30/50"; from 50 on it shows MAX_TEXT instead of a fraction.
  setText("bakeryxpcount", recipe->exp() < recipe->maxExp()
                               ? std::to_string(recipe->exp()) + "/" + std::to_string(recipe->maxExp())
                               : MAX_TEXT);
  if (const auto gauge = std::dynamic_pointer_cast<UIGauge>(getChildByName("bakeryxp_gaugebar")))
    gauge->setRatio(recipe->expRatio());
  drawStars(recipe->level());
  setText("timeTf", TimeUtil::create(row.buildTime()));
  setShown("maketime", true);
  showPicture();
}

PremiumBreadSelectedDP::PremiumBreadSelectedDP(const BreadGroupPtr& recipe) : SelectedBreadOverlay(recipe, LAYOUT) {
  const BreadVO& row = *recipe->premiumBread();
  setText("nameTf", row.name());
  setText("createvolume", "x" + std::to_string(row.outcome()));
  // The "+1" is fixed text, and unlike SelectedBreadDP this overlay shows neither the progress of
  // the recipe nor its stars.
  setText("bakeryxpcount", TextDataManager::getInstance().getText(EXP_TEXT) + " +1");
  setText("timeTf", TimeUtil::create(row.buildTime()));
  setShown("maketime", true);
  showPicture();
}

}  // namespace velku
