/*
 * Projects map cells to display points and back; the two directions agree only while a tile is
 * half as high as it is wide.
 */
#include "view/gameobj/PositionUtil.h"

#include <cmath>

#include "data/constants/GameConstants.h"

namespace velku {

platform::Point PositionUtil::getTileDisplayCoord(const IntegerPair& cell) {
  return {static_cast<float>(GameConstants::GRID_WIDTH / 2 * (cell.y - cell.x)),
          static_cast<float>(GameConstants::GRID_HEIGHT / 2 * (cell.x + cell.y))};
}

// Floors instead of truncating, so a point just outside the map gives cell -1 and not 0.
IntegerPair PositionUtil::getTileIdx(platform::Point point) {
  const double width = GameConstants::GRID_WIDTH;
  return IntegerPair(static_cast<std::int32_t>(std::floor((2.0 * point.y - point.x) / width)),
                     static_cast<std::int32_t>(std::floor((2.0 * point.y + point.x) / width)));
}

}  // namespace velku
