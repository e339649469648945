#pragma once

#include "view/ui/AbstractPopup.h"

namespace velku {

// The free-charge station: two cards open the offer wall, whose balance is paid as cash when the
// wall closes; the two video cards are not available yet. Closing it asks the reward ledger for
// rewards. It acts when a touch begins.
class FreeShopPopup : public AbstractPopup {
 public:
  static constexpr const char* LAYOUT = "freeshopPopup_uiconfig.json";
  static constexpr const char* WALL_TITLE = "경험치 충전소";
  static constexpr const char* NOT_READY = "준비 중 입니다.";

  FreeShopPopup();

  // What the wall's close does: spends the last known balance n as "cash_<n>" and, once the wall
  // confirms, pays n cash with the congratulation and the reminder.
  static void onWallClosed();

 protected:
  void onClick(UICompEvent& event) override;
};

}  // namespace velku
