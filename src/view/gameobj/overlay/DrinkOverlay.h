#pragma once

#include <string>

#include "view/gameobj/overlay/GameObjectOverlay.h"

namespace velku {

// The drink icon over a seated customer that may be served, a little lower than a plain symbol.
class DrinkOverlay : public GameObjectOverlay {
 public:
  static inline const std::string PICTURE = "drinksymbol.png";
  DrinkOverlay();
};

}  // namespace velku
