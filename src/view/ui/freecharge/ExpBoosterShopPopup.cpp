/*
 * Sells the boosters from one table that ties each card to its product, running time and price
 * label. A touched card starts a purchase, and only a successful one goes on to onPurchased, which
 * runs the booster time through a batch and does the rest in that batch's callback. The close
 * button leads to the free offer instead.
 */
#include "view/ui/freecharge/ExpBoosterShopPopup.h"

#include "ad/ADMobManager.h"
#include "ad/VungleADManager.h"
#include "batch/BatchProcessManager.h"
#include "batch/reward/FreeExpSteps.h"
#include "data/MilestoneConst.h"
#include "data/TimeManager.h"
#include "data/event/PopupEvent.h"
#include "data/event/UICompEvent.h"
#include "service/StorePurchaseManager.h"
#include "view/ui/RootUI.h"
#include "view/ui/UILabel.h"
#include "view/ui/freecharge/ScreenSupport.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {

namespace {
constexpr const char* FIRST_BOOSTER = "velku.exp.booster1";
}

// The times are in seconds: 2 * 86400 is 172800, two days. Callbacks keep references to these
// rows, which hold because the table is static and outlives the popup.
const ExpBoosterShopPopup::Booster ExpBoosterShopPopup::BOOSTERS[4] = {
    {"boostercard_1", FIRST_BOOSTER, 2 * 86400, "price1"},
    {"boostercard_2", "velku.exp.booster2", 5 * 86400, "price2"},
    {"boostercard_3", "velku.exp.booster3", 10 * 86400, "price3"},
    {"boostercard_4", "velku.exp.booster4", 30 * 86400, "price4"},
};

ExpBoosterShopPopup::ExpBoosterShopPopup() : AbstractPopup(LAYOUT, false, true) {
  ScreenSupport::chimeAndBannerAround(*this);
  showPrices();
}

void ExpBoosterShopPopup::showPrices() {
  for (const Booster& booster : BOOSTERS) {
    const auto label = std::dynamic_pointer_cast<UILabel>(findChildByID(booster.priceLabel));
    const auto price = StorePurchaseManager::getInstance().priceText(booster.productId);
    // Without a known price the label keeps the layout's text.
    if (label && price) label->setText(*price);
  }
}

void ExpBoosterShopPopup::onClick(UICompEvent& event) {
  if (!ScreenSupport::isTouchBegin(*this, event)) return;
  const std::string name = targetName(event);
  if (name == "closeBtn") {
    back();
    // The popup goes back first, so the question is put up after it has been told to leave.
    return offerFreeBooster();
  }
  for (const Booster& booster : BOOSTERS) {
    if (name != booster.card) continue;
    // The row is bound to the callback, so the time granted belongs to the product bought,
    // whatever is touched meanwhile.
    StorePurchaseManager::getInstance().purchase(booster.productId, {}, [&booster](bool succeeded) {
      if (succeeded) onPurchased(booster);
    });
  }
}

// Static, because the store may have been closed before the purchase completes.
void ExpBoosterShopPopup::onPurchased(const Booster& booster) {
  auto batch = std::make_shared<BatchProcessManager>();
  batch->addBatchProcess(std::make_shared<UpdateBoosterCooltimeWebProcess>());
  auto param = std::make_shared<BatchParam>();
  param->set(FreeExpParam::COOLTIME, booster.seconds);
  batch->startBatch(param, [&booster](BatchParamPtr) {
    RootUI& root = RootUI::getInstance();
    root.addObjectAtLayer(UILayerConstants::POPUP_LAYER, std::make_shared<ToastPopup>(PURCHASED));
    root.update();
    ADMobManager& ads = ADMobManager::getInstance();
    // Converting to a string compares the characters, not the pointers. The first card, or ads
    // that are already off, end the work here, so the milestone is not written again.
    if (std::string(booster.productId) == FIRST_BOOSTER || !ads.isAd()) return;
    ads.hideAdBanner();
    TimeManager& time = TimeManager::getInstance();
    time.setMilestone(MilestoneConst::AD_FREE_TIME, static_cast<double>(time.currentSec()));
  });
}

void ExpBoosterShopPopup::offerFreeBooster() {
  // A booster that is still running, such as one just bought, suppresses the offer.
  if (TimeManager::getInstance().checkBoostActive()) return;
  auto question = std::make_shared<ChoiceToastPopup>(FREE_OFFER);
  question->addEventListener(PopupEvent::SELECTED_YES, [](platform::Event&) {
    VungleADManager::getInstance().displayIncentivizedAd();
  });
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, question);
}

}  // namespace velku
