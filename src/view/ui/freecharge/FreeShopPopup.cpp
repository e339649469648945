/*
 * Opens the offer wall from two cards and turns its balance into cash once the wall has closed.
 * The order is fixed: read the balance, spend it at the wall, and start the reward batch only
 * after the spend succeeded. The closing step is static and so does not depend on the popup.
 */
#include "view/ui/freecharge/FreeShopPopup.h"

#include "batch/reward/AdRewardSteps.h"
#include "data/event/UICompEvent.h"
#include "data/freecash/AdRewardType.h"
#include "batch/freecash/FreeCashPayout.h"
#include "tnk/TnkADManager.h"
#include "view/ui/RootUI.h"
#include "view/ui/freecharge/ScreenSupport.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {

FreeShopPopup::FreeShopPopup() : AbstractPopup(LAYOUT) { ScreenSupport::chimeAndBannerAround(*this); }

void FreeShopPopup::onClick(UICompEvent& event) {
  if (!ScreenSupport::isTouchBegin(*this, event)) return;
  const std::string name = targetName(event);
  if (name == "freeshopDp1" || name == "freeshopDp2") {
    TnkADManager& wall = TnkADManager::getInstance();
    wall.onCloseCompleted.set(&FreeShopPopup::onWallClosed);
    wall.onSpendCompleted.set([] {});
    wall.openOfferWall(WALL_TITLE);
  } else if (name == "freeshopDp3" || name == "freeshopDp5") {
    RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, std::make_shared<ToastPopup>(NOT_READY));
  } else if (name == "closeBtn") {
    back();
    FreeCashPayout::refresh();
  }
}

void FreeShopPopup::onWallClosed() {
  const int balance = TnkADManager::getInstance().points();
  // An empty balance ends it here, with neither a spend nor a reward.
  if (balance <= 0) return;
  // The balance is captured by value, so the amount paid equals the amount spent even if the
  // wall's points change meanwhile: 120 points are spent as "cash_120" and pay 120.
  TnkADManager::getInstance().spendCurrency("cash_" + std::to_string(balance), balance, [balance](bool ok) {
    if (!ok) return;
    auto param = std::make_shared<BatchParam>();
    param->set(ShowCashRewardMacro::CODE, "cash_free_offerwall");
    param->set(ShowCashRewardMacro::TYPE, AdRewardType::CASH);
    param->set(ShowCashRewardMacro::REWARD, std::make_shared<AdReward>(AdReward{"캐시", AdRewardType::CASH, balance}));
    std::make_shared<ShowCashRewardMacro>()->startBatch(param);
  });
}

}  // namespace velku
