#pragma once

#include "util/IntegerPair.h"
#include "view/gameobj/GameObject.h"

namespace velku {

class UserMap;

// Where customers leave trash and stickers: a cell of the street band, outside the shop floor.
class StreetDrop {
 public:
  // Drawn over the whole map, and again while it lies on or inside the shop's far corner.
  static IntegerPair cell(const UserMap& map);
  // Puts the object on such a cell of the over layer and re-sorts the layer's drawing.
  static void place(UserMap& map, const GameObject::Ptr& object);
};

}  // namespace velku
