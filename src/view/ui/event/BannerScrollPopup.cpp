/*
 * Fills the banner list once, when the popup is built, and reacts only to touches that end on a
 * named button. The coupon popup hides itself before it opens the options screen through the
 * registry.
 */
#include "view/ui/event/BannerScrollPopup.h"

#include "data/ExtraDataManager.h"
#include "view/ui/ScreenRegistry.h"
#include "view/ui/UIScrollLister.h"
#include "view/ui/event/EventBannerDP.h"

namespace velku {

BannerScrollPopup::BannerScrollPopup() : AbstractPopup(LAYOUT) {
  const auto lister = std::dynamic_pointer_cast<UIScrollLister>(findChildByID("vLister"));
  // Without a scroll list in the layout the popup stays empty but can still be closed.
  if (!lister) return;
  for (const auto& banner : ExtraDataManager::getInstance().events()) lister->addItem(std::make_shared<EventBannerDP>(banner));
  // One redraw after the last row lays out the whole list.
  lister->redrawList();
}

void BannerScrollPopup::onClick(UICompEvent& event) {
  if (isTouchEnd(event) && targetName(event) == "Btn_Close") hide();
}

TicketPushPopup::TicketPushPopup() : AbstractPopup(LAYOUT) {}

void TicketPushPopup::onClick(UICompEvent& event) {
  AbstractPopup::onClick(event);
  if (!isTouchEnd(event) || targetName(event) != "couponBtn") return;
  hide();
  ScreenRegistry::getInstance().open("ConfigPopup", COUPON_TAB);
}

void EventScreens::install() {
  ScreenRegistry::getInstance().add("BannerScrollPopup", [](const std::string&) { return std::make_shared<BannerScrollPopup>(); });
}

}  // namespace velku
