#pragma once

#include <memory>
#include <string>

#include "data/vo/GameObjectVO.h"
#include "view/ui/shop/ShopItemCard.h"

namespace velku {

// The card of a piece for sale: its name, price with the symbol of its currency, decoration line,
// level limit and picture; while the player's level is below the limit, the lock, the blocking
// image and the level in white. A tap on a locked card shows one toast at a time; an open card
// announces its selection.
class FurnitureDP : public ShopItemCard {
 public:
  static inline const std::string LOCKED_TEXT = "#UI_TEXT_000030";
  // The picture's centre sits 7 px above 44 % of the card's height.
  static constexpr float PICTURE_HEIGHT_SHARE = 0.44f;
  static constexpr float PICTURE_LIFT = 7;

  explicit FurnitureDP(const GameObjectPtr& record, Callback onSelected = {});

  GameObjectPtr record() const { return std::static_pointer_cast<GameObjectVO>(valueObject()); }
  bool locked() const;

 protected:
  void onTouchPhaseEnded(platform::TouchEvent& event) override;

 private:
  void showLock() const;

  std::shared_ptr<bool> toastShown_ = std::make_shared<bool>(false);
};

}  // namespace velku
