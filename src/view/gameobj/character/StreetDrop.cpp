/*
 * Draws random map cells until one lies beyond the shop's far corner, and puts dropped objects
 * there.
 */
#include "view/gameobj/character/StreetDrop.h"

#include "data/constants/GameConstants.h"
#include "platform/core/RandomSource.h"
#include "view/gameobj/UserMap.h"
#include "view/gameobj/layer/Layer.h"

namespace velku {

namespace {

int drawAxis() {
  return static_cast<int>(platform::RandomSource::getInstance().nextReal() * GameConstants::USER_MAP_SIZE);
}

}  // namespace

IntegerPair StreetDrop::cell(const UserMap& map) {
  // One axis past the corner is enough. With start (10, 10) and size (12, 12) the corner is (22,
  // 22): (22, 5) is drawn again, (23, 5) is kept.
  const IntegerPair corner(map.startPoint().x + map.currentSize().x, map.startPoint().y + map.currentSize().y);
  IntegerPair drawn(drawAxis(), drawAxis());
  while (drawn.x <= corner.x && drawn.y <= corner.y) drawn = IntegerPair(drawAxis(), drawAxis());
  return drawn;
}

void StreetDrop::place(UserMap& map, const GameObject::Ptr& object) {
  object->setPosition(cell(map));
  map.overLayer()->addSubObject(object);
  map.overLayer()->reorderObject();
}

}  // namespace velku
