#pragma once

#include "data/vo/ExtensionVO.h"
#include "view/ui/shop/ShopItemCard.h"

namespace velku {

// The card of one map extension: price, the decoration points it needs, name and level. It is
// locked while the player's level or best decoration points fall short; a tap on a locked card
// tells which, one on an open card announces it.
class ExtensionItemDP : public ShopItemCard {
 public:
  static constexpr const char* LEVEL_SHORT_TEXT = "#UI_TEXT_000010";
  static constexpr const char* POINTS_SHORT_TEXT = "#UI_TEXT_000011";
  static constexpr float PICTURE_HEIGHT_SHARE = 0.45f;

  explicit ExtensionItemDP(const ExtensionPtr& extension, Callback onSelected = {});

  bool levelShort() const { return levelShort_; }
  bool pointsShort() const { return pointsShort_; }
  bool locked() const { return levelShort_ || pointsShort_; }

 protected:
  void onTouchPhaseEnded(platform::TouchEvent& event) override;

 private:
  bool levelShort_;
  bool pointsShort_;
};

}  // namespace velku
