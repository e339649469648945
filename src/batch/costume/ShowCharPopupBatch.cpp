/*
 * Builds the queue that opens the character room, and the step that puts the room up. The load
 * stands before that step because the list of regulars is taken when the step runs.
 */
#include "batch/costume/ShowCharPopupBatch.h"

#include "batch/customer/CallRegularCustomerBatch.h"
#include "batch/item/ItemLedgerSteps.h"
#include "batch/splash/SplashSteps.h"
#include "data/event/PopupEvent.h"
#include "view/ui/RootUI.h"
#include "view/ui/charroom/CharShopPopup.h"

namespace velku {

ShowCharPopupBatch::ShowCharPopupBatch(OnHide onHide) {
  addBatchProcess(std::make_shared<ShowPageLoadingSplashView>());
  addBatchProcess(std::make_shared<LoadUserRegularCustomerDataTask>());
  addBatchProcess(std::make_shared<HidePageLoadingSplashView>());
  addBatchProcess(std::make_shared<ShowCharshopPopupTask>(std::move(onHide)));
  addBatchProcess(std::make_shared<PushPackageItemTask>(PACKAGE_KEY));
}

void ShowCharshopPopupTask::execute() {
  auto room = std::make_shared<CharShopPopup>(CharShopPopup::storeRegulars());
  // The listener keeps its own copy of onHide, as this step may be gone when the room closes.
  if (onHide_) room->addEventListener(PopupEvent::HIDE_POPUP, [onHide = onHide_](platform::Event&) { onHide(); });
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, room);
  // The step ends once the room is up, so the package step does not wait for its closing.
  finishBatch();
}

}  // namespace velku
