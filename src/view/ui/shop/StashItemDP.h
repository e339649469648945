#pragma once

#include "data/vo/GameObjectVO.h"
#include "view/ui/shop/ShopItemCard.h"

namespace velku {

// The card of a stored piece: its name, decoration line and how many of it are not on the map
// ("x 2"), with neither price nor lock; any tap chooses it.
class StashItemDP : public ShopItemCard {
 public:
  static constexpr float PICTURE_HEIGHT_SHARE = 0.45f;

  explicit StashItemDP(const GameObjectPtr& record, Callback onSelected = {});
};

}  // namespace velku
