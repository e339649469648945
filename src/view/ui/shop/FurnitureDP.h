#pragma once

#include <memory>
#include <string>

#include "view/ui/shop/FurnitureCard.h"

namespace velku {

// The card of a piece for sale: its price with the symbol of its currency (event cash shows the
// cash symbol), its level limit, and while the player's level is below it the lock, the blocking
// image and the level in white. A tap on a locked card shows one toast at a time; an open card
// announces its selection.
class FurnitureDP : public FurnitureCard {
 public:
  static inline const std::string LOCKED_TEXT = "#UI_TEXT_000030";
  static constexpr int WHITE = 0xFFFFFF;

  explicit FurnitureDP(const GameObjectPtr& record, Callback onSelected = {});

  bool locked() const;

 protected:
  void onTouchPhaseEnded(platform::TouchEvent& event) override;

 private:
  void showPrice() const;
  void showLock() const;

  std::shared_ptr<bool> toastShown_ = std::make_shared<bool>(false);
};

}  // namespace velku
