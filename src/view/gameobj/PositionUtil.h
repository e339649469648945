#pragma once

#include "platform/display/Geometry.h"
#include "util/IntegerPair.h"

namespace velku {

// The isometric projection between map cells and display points, with the tile size of
// GameConstants: cell (x, y) has its top corner at (W/2 (y - x), H/2 (x + y)).
class PositionUtil {
 public:
  static platform::Point getTileDisplayCoord(const IntegerPair& cell);
  // The cell whose diamond holds the point: its top corner and two upper edges included.
  static IntegerPair getTileIdx(platform::Point point);
};

}  // namespace velku
