#pragma once

#include <memory>

#include "data/vo/GameObjectVO.h"
#include "view/ui/AbstractPopup.h"
#include "view/ui/quest/HeldPicture.h"

namespace velku {

// Sending one piece of furniture to the friend whose bakery is on show: its name, the count 1,
// the price and its picture. Yes starts the present and closes at once; the price is charged in
// cash whatever currency it names, and only a present that went through is announced by a toast.
class PresentCountSelectPopup : public AbstractPopup {
 public:
  static constexpr const char* LAYOUT = "giftshop_sendpopup_config.json";
  static constexpr const char* BATCH = "SendPresentToFriendBatch";
  static constexpr const char* SENT_TEXT = "#UI_TEXT_000102";
  // The panel that holds the controls.
  static constexpr const char* PANEL = "instance";

  explicit PresentCountSelectPopup(GameObjectPtr record);

  // The cash the present costs: its price amount.
  static ItemPtr costOf(const GameObjectVO& record);

 protected:
  void onClick(UICompEvent& event) override;
  void onDispose() override;

 private:
  void send();

  GameObjectPtr record_;
  HeldPicture picture_;
};

}  // namespace velku
