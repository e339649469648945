#pragma once

#include "batch/BatchProcessManager.h"

namespace velku {

// The drink game for a seated customer: "drink_requested" (DrinkOrderVO) and "target" (the
// customer, as GameObject) come from the caller. The map is locked, the camera zooms out to 0.75
// and moves onto the customer, who says its order; the player chooses a base and one of its
// additives, the result card shows the stars, and the gains are paid, shown and counted for the
// quests. The completion reads "drink_satisfaction" and "drink_base"; both are missing when a
// choice popup went away without a choice, and then nothing is paid.
class ServeDrinkBatch : public BatchProcessManager {
 public:
  static constexpr double ZOOM = 0.75;

  ServeDrinkBatch();
  // Ends the game unpaid: every step still waiting gives way to unlocking the map.
  void abandon();

 protected:
  void batchAllComplete() override {}
};

}  // namespace velku
