#pragma once

#include "view/ui/AbstractPopup.h"
#include "view/ui/IndicationExemptPopup.h"

namespace velku {

// The event banner list: one row per banner of the banner list, in its order. Only "Btn_Close"
// closes it.
class BannerScrollPopup : public AbstractPopup, public IndicationExemptPopup {
 public:
  static constexpr const char* LAYOUT = "banner.json";

  BannerScrollPopup();

 protected:
  void onClick(UICompEvent& event) override;
};

// The coupon invitation: "couponBtn" leads to the coupon tab of the options screen. Nothing opens it.
class TicketPushPopup : public AbstractPopup {
 public:
  static constexpr const char* LAYOUT = "coupon_event_popup.json";
  static constexpr const char* COUPON_TAB = "tab3";

  TicketPushPopup();

 protected:
  void onClick(UICompEvent& event) override;
};

// Registers "BannerScrollPopup", which the dock's event button opens.
struct EventScreens {
  static void install();
};

}  // namespace velku
