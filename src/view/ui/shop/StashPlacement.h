#pragma once

#include "data/vo/GameObjectVO.h"

namespace velku {

// Taking a stored piece out of the stash into decorate mode, where confirming places it without
// payment. A second cash counter asks first whether to swap it for the counter on the map, whose
// tile it takes; the old counter goes back into the stash. Other pieces start at their starting
// tile. The camera stays where it is.
struct StashPlacement {
  static constexpr const char* SWAP_COUNTER_QUESTION = "#UI_TEXT_000106";
  static constexpr const char* DECORATE_BATCH = "StartDecoModeBatch";

  static void choose(const GameObjectPtr& record);
};

}  // namespace velku
