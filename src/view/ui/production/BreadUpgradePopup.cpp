/*
 * Raises a recipe to its next level, either for gold or cash or after a video. Each way looks up
 * the next bread again, packs it into a batch parameter and starts a batch whose callback
 * refreshes the UI and closes the popup. The callbacks hold the popup weakly, so one that was
 * closed in the meantime is neither kept alive nor touched.
 */
#include "view/ui/production/BreadUpgradePopup.h"

#include "ad/IgawManager.h"
#include "ad/VungleADManager.h"
#include "batch/production/RecipeStudyBatches.h"
#include "data/TextDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/GameConstants.h"
#include "data/constants/ItemCode.h"
#include "data/event/PopupEvent.h"
#include "data/event/UICompEvent.h"
#include "view/ui/RootUI.h"
#include "view/ui/UILabel.h"
#include "view/ui/popup/GenericDialogs.h"
#include "view/ui/popup/PopupLayerToast.h"
#include "view/ui/production/BreadPanels.h"

namespace velku {

BreadUpgradePopup::BreadUpgradePopup(BreadGroupPtr recipe) : AbstractPopup(LAYOUT), recipe_(std::move(recipe)) {
  showCard();
  // A recipe without a next level leaves both price labels as the layout has them.
  if (const BreadPtr next = recipe_->nextBread()) {
    showPrice("goldBtn", "studygoldTf", next->upgradeCoinCost());
    showPrice("cashBtn", "studycashTf", next->upgradeCashCost());
  }
}

void BreadUpgradePopup::showCard() {
  const auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(findChildByID("dpHolder"));
  if (!holder) return;
  auto card = std::make_shared<NotSelectedBreadDP>(recipe_);
  // The card is only a picture here; with touch on, a tap would run its own selecting or
  // unlocking.
  card->setTouchable(false);
  holder->addChild(card);
}

void BreadUpgradePopup::showPrice(const std::string& button, const std::string& label, int price) const {
  const auto holder = findChildByID(button);
  if (const auto text = holder ? std::dynamic_pointer_cast<UILabel>(holder->findChildByID(label)) : nullptr)
    text->setText(std::to_string(price));
}

void BreadUpgradePopup::onClick(UICompEvent& event) {
  AbstractPopup::onClick(event);
  if (!isTouchEnd(event)) return;
  const std::string name = targetName(event);
  if (name == "cashBtn" || name == "goldBtn") {
    studyPaid(name == "cashBtn");
  } else if (name == "friendBtn") {
    askForVideo();
  }
}

// Needs the popup to be owned by a shared pointer already, so it can't be called from the
// constructor.
std::weak_ptr<BreadUpgradePopup> BreadUpgradePopup::self() {
  return std::static_pointer_cast<BreadUpgradePopup>(sharedFromThis());
}

void BreadUpgradePopup::studyPaid(bool cash) {
  const BreadPtr next = recipe_->nextBread();
  // study_ is set for as long as a paid batch runs, so further taps on either pay button are
  // ignored until its callback clears it.
  if (study_ || !next) return;
  const ItemPtr cost = cash ? ItemVO::makeAmount(ItemCode::CASH, next->upgradeCashCost())
                            : ItemVO::makeAmount(ItemCode::GOLD, next->upgradeCoinCost());
  // Paying needs full experience: at a ratio of 0.99 the player gets a toast and the popup closes
  // without a batch, at 1 the study starts.
  if (recipe_->expRatio() < 1) {
    PopupLayerToast::show(TextDataManager::getInstance().getText(NOT_READY_TEXT));
    return finish();
  }
  // Reported as the study starts, before its outcome is known.
  IgawManager::getInstance().retentionAddBrix(cash ? CASH_EVENT : GOLD_EVENT);
  auto param = std::make_shared<BatchParam>();
  param->set(BatchParameterType::COST, cost);
  param->set(BatchParameterType::BREAD, next);
  study_ = std::make_shared<UpgradeBreadWithMoneyBatch>();
  study_->startBatch(param, [popup = self()](BatchParamPtr) {
    const auto open = popup.lock();
    if (!open) return;
    open->study_.reset();
    open->finish();
  });
}

void BreadUpgradePopup::askForVideo() {
  const auto toast = PopupLayerToast::show(FREE_STUDY_TEXT);
  // The video is requested only once the toast is hidden, so the player can read the notice first.
  // The weak pointer is handed on through both callbacks.
  toast->addEventListener(PopupEvent::HIDE_POPUP, [popup = self()](platform::Event&) {
    VungleADManager::getInstance().displayIncentivizedAd([popup] {
      if (const auto open = popup.lock()) open->studyFree();
    });
  });
}

void BreadUpgradePopup::studyFree() {
  // Looked up again because time has passed since the tap that asked for the video.
  const BreadPtr next = recipe_->nextBread();
  if (!next) return;
  IgawManager::getInstance().retentionAddBrix(CASH_EVENT);
  auto param = std::make_shared<BatchParam>();
  param->set(BatchParameterType::BREAD, next);
  param->set(BatchParameterType::FEED_DATA, nlohmann::json::array({"a", "b", "c", GameConstants::MARKET_LINK()}));
  // Not kept in study_, so runningStudy doesn't show it.
  std::make_shared<UpgradeBreadWithFeedBatch>()->startBatch(param, [popup = self()](BatchParamPtr) {
    if (const auto open = popup.lock()) open->finish();
  });
}

void BreadUpgradePopup::finish() {
  RootUI::getInstance().update();
  back();
}

}  // namespace velku
