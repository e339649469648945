#pragma once

#include "batch/AbstractBatchTask.h"
#include "batch/BatchProcessManager.h"

namespace velku {

// Clears the shop floor: normal customers stop coming and every figure, the player character
// included, leaves the map. Finishes at once.
class RemoveCustomersTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// Enters decorate mode: the figures leave, then the state becomes "decorate" and the decoration
// points before editing are taken from the best reached. Started again while decorating, it
// clears the floor and takes the points anew.
class StartDecoModeBatch : public BatchProcessManager {
 public:
  StartDecoModeBatch();

 protected:
  void batchAllComplete() override;
};

// Leaves decorate mode behind the loading veil: saves the map, and the slot of each machine kind
// of which a piece was touched; pairs tables with chairs and announces recipes unlocked by the
// new decoration points. Then the bakery comes back to life.
class CleanUpDecoModeBatch : public BatchProcessManager {
 public:
  CleanUpDecoModeBatch(bool freezerChanged, bool ovenChanged, bool standChanged);

 protected:
  void batchAllComplete() override;
};

}  // namespace velku
