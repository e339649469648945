#pragma once

#include <functional>
#include <vector>

#include "batch/BatchProcessManager.h"

namespace velku {

// Start-up: brings every table and the saved state into memory under the loading screen, in a
// fixed order: asset libraries, the event library, textures and texts first (before anything
// draws); the item table first among the catalogue tables (it empties the catalogue); then the
// other tables, the local values, the new-player decision, the milestones, the restore of the save
// slots (quests, inventory and map, recipes before the machines that read them), the machine
// saves in the current numbering, the loading-end picture and the fade to black.
class LoadGameDataBatch : public BatchProcessManager {
 public:
  using StepMaker = std::function<BatchTaskPtr()>;
  // The steps in their order, each made anew; the batch is built from this table.
  static const std::vector<StepMaker>& steps();

  LoadGameDataBatch();
};

}  // namespace velku
