#pragma once

#include "batch/BatchProcessManager.h"

namespace velku {

// Buys the piece being put down in decorate mode: {"cost": its price, "gain": [the piece x 1, the
// placing experience], "target" and "furniture": the piece, "desc"}. The gauge runs its second over
// the piece behind the loading veil; a shortage ends with "result" false and its message, and
// nothing is taken or added.
class PurchaseAndPlaceBatch : public BatchProcessManager {
 public:
  PurchaseAndPlaceBatch();
};

// Buys a floor tile or wall for every place of the square and lays them: {"cost": the unit price
// times the places, "gain": [the piece x the places], "furniture": the held piece, "desc"}.
class PurchaseAndPlaceAllBatch : public BatchProcessManager {
 public:
  PurchaseAndPlaceAllBatch();
};

}  // namespace velku
