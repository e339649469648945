#pragma once

#include "data/constants/GameConstants.h"

namespace velku {

// The chosen asset width against the 800-pixel reference: 1.6 for the 1280 x 720 set.
inline double assetScale() {
  return GameConstants::ASSET_WIDTH > 0 ? GameConstants::ASSET_WIDTH / 800.0 : 1.0;
}

}  // namespace velku
