/*
 * Leads from the notice to the offer wall or to the booster store. Touching the notice button sets
 * the wall's callbacks and opens it; when the wall closes, a positive balance goes through the
 * free-experience batch, and the question about the second wall follows. These later steps are
 * static, so they do not need the popup to be still there.
 */
#include "view/ui/freecharge/EventExpPopup.h"

#include "ad/ADMobManager.h"
#include "ad/NextAppManager.h"
#include "batch/reward/FreeExpSteps.h"
#include "data/event/PopupEvent.h"
#include "data/event/UICompEvent.h"
#include "platform/display/DisplayEvent.h"
#include "tnk/TnkADManager.h"
#include "view/ui/RootUI.h"
#include "view/ui/freecharge/ExpBoosterShopPopup.h"
#include "view/ui/freecharge/ScreenSupport.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {

EventExpPopup::EventExpPopup(std::function<void()> onLeave) : AbstractPopup(LAYOUT, false, true) {
  ScreenSupport::chimeAndBannerAround(*this);
  NextAppManager& secondWall = NextAppManager::getInstance();
  // Takes the second wall's present points as its previous ones each time the notice is built.
  secondWall.setPrevPoints(secondWall.points());
  if (!onLeave) return;
  addEventListener(platform::DisplayEvent::REMOVED_FROM_STAGE, [this, onLeave = std::move(onLeave)](platform::Event& event) {
    // Only the popup's own removal counts, not an event that came from a child.
    if (isOwn(event)) onLeave();
  });
}

void EventExpPopup::onClick(UICompEvent& event) {
  if (!ScreenSupport::isTouchBegin(*this, event)) return;
  const std::string name = targetName(event);
  if (name == "exp_notice_btn") {
    TnkADManager& wall = TnkADManager::getInstance();
    // The callbacks are set before the wall opens, so that its closing finds them.
    wall.onCloseCompleted.set(&EventExpPopup::onWallClosed);
    wall.onSpendCompleted.set([] {});
    wall.openOfferWall(WALL_TITLE);
  } else if (name == "exp_boost_btn") {
    // The banner is hidden before the store appears; the store asks for it again when it leaves
    // the stage.
    ADMobManager::getInstance().hideAdBanner();
    RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, std::make_shared<ExpBoosterShopPopup>());
  } else if (name == "closeBtn") {
    back();
  }
}

void EventExpPopup::onWallClosed() {
  const int balance = TnkADManager::getInstance().points();
  // With nothing to spend the batch is skipped and the question comes at once.
  if (balance <= 0) return askForTheSecondWall();
  auto param = std::make_shared<BatchParam>();
  param->set(FreeExpParam::TYPE, std::string(FreeExpParam::TNK));
  param->set(FreeExpParam::EXP, balance);
  // The question waits for the batch's callback, so it does not come up while the experience is
  // being handled.
  std::make_shared<FreeExpBatch>()->startBatch(param, [](BatchParamPtr) { askForTheSecondWall(); });
}

void EventExpPopup::askForTheSecondWall() {
  auto question = std::make_shared<ChoiceToastPopup>(FOLLOW_UP);
  question->addEventListener(PopupEvent::SELECTED_YES, [](platform::Event&) { NextAppManager::getInstance().showOfferWall(); });
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, question);
}

}  // namespace velku
