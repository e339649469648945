/*
 * Runs the placement tests in a fixed order and returns the first failure: no piece, overlap,
 * limit, then walkability. For the last test a ghost of the held piece joins the over layer, so
 * that the path search sees the map as it would be after placing. The ghost is gone again before a
 * result is returned.
 */
#include "view/gameobj/deco/FurniturePlaceCheck.h"

#include <memory>
#include <string>

#include "data/LevelTableManager.h"
#include "data/UserDataManager.h"
#include "data/vo/GameObjectVO.h"
#include "data/vo/UserVO.h"
#include "view/gameobj/GameObjectType.h"
#include "view/gameobj/UserMap.h"
#include "view/gameobj/character/PathFinder.h"
#include "view/gameobj/deco/FurniturePlaceErrorCode.h"
#include "view/gameobj/furniture/Furniture.h"
#include "view/gameobj/layer/Layer.h"

namespace velku {

GameErrorVO FurniturePlaceCheck::checkPlaceCond(UserMap& map, const std::shared_ptr<Furniture>& held) {
  if (held == nullptr) return GameErrorVO(FurniturePlaceErrorCode::INVALID_FURNITURE);
  if (!map.isPlacable(*held)) return GameErrorVO(FurniturePlaceErrorCode::OVERLAP);
  if (!isUnderLimit(map, *held)) return GameErrorVO(FurniturePlaceErrorCode::OVER_LIMIT, held->vo()->code());
  const std::string& type = held->type();
  // Floor tiles and walls are accepted here, before the ghost is set up and paths are searched.
  if (type == GameObjectType::TILE || type == GameObjectType::WALL) return GameErrorVO(FurniturePlaceErrorCode::NO_ERROR);

  PathFinder::clearCache();
  // The ghost stands in for the held piece, which stays on the deco layer, so that it blocks and is a target.
  const IntegerPair at = held->position();
  OverLayer& over = *map.overLayer();
  over.placeGhostObject(at.x, at.y, held);
  const std::string unreachable = firstUnreachable(map);
  // The ghost must come off before either return below, or it would go on blocking its cell after
  // the check.
  over.removeGhostObject(at.x, at.y, held);
  if (!unreachable.empty()) return GameErrorVO(FurniturePlaceErrorCode::NO_PATH, unreachable);
  return GameErrorVO(FurniturePlaceErrorCode::NO_ERROR);
}

bool FurniturePlaceCheck::isUnderLimit(const UserMap& map, const Furniture& held) {
  // The own bakery has no owner record of its own: the player's.
  const UserVO* owner = map.owner() != nullptr ? map.owner() : UserDataManager::getInstance().user().get();
  const std::string& type = held.type();
  // This runs before the ghost is placed, and the held piece waits on the deco layer, so the count
  // covers only the pieces already settled.
  const int count = static_cast<int>(map.overLayer()->findSubObjectsByType(type).size());
  return LevelTableManager::getInstance().isFurnitureUnderLimit(*owner, type, count);
}

std::string FurniturePlaceCheck::firstUnreachable(const UserMap& map) {
  for (const std::string& kind : {GameObjectType::CASHER, GameObjectType::CHAIR, GameObjectType::STAND}) {
    for (const auto& target : map.overLayer()->findSubObjectsByType(kind)) {
      const auto& piece = static_cast<const Furniture&>(*target);
      const Route route = PathFinder::astar(map, map.entrance(), piece.interactionPoints(),
                                            {.noCache = true, .checkDecoLayer = true});
      if (route == nullptr) return piece.vo()->name();
    }
  }
  return "";
}

}  // namespace velku
