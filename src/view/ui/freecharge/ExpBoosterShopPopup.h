#pragma once

#include <string>

#include "view/ui/AbstractPopup.h"

namespace velku {

// The booster store: four store products that make the experience booster run for 2, 5, 10 or 30
// days; the three longer ones also take the bottom banner away for good. Each purchase keeps its
// own product and time, and the cards wait while one is under way. Closing the store without a
// running booster offers a free one for a video. It acts when a touch begins.
class ExpBoosterShopPopup : public AbstractPopup {
 public:
  static constexpr const char* LAYOUT = "boosterShopPopup_uiconfig.json";
  static constexpr const char* PURCHASED = "부스터 구매가 완료 되었습니다.";
  static constexpr const char* FREE_OFFER =
      "경험치부스터를 사용할 수 없어서 아쉽다면?!\n짧은 비디오영상을 보면 '경험치 부스터 20분'을 무료로 드립니다.";

  struct Booster {
    const char* card;
    const char* productId;
    int seconds;
    const char* priceLabel;
  };
  static const Booster BOOSTERS[4];

  ExpBoosterShopPopup();

  // What a completed purchase does: the booster time, the toast, the HUD and, except for the
  // first card, the banner removal.
  static void onPurchased(const Booster& booster);

 protected:
  void onClick(UICompEvent& event) override;

 private:
  void showPrices();
  static void offerFreeBooster();
};

}  // namespace velku
