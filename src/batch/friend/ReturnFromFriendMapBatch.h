#pragma once

#include "batch/AbstractBatchTask.h"
#include "batch/BatchProcessManager.h"

namespace velku {

// Lays the player's bakery from the map text of the "map" slot, while the shown map still belongs
// to the visited friend. A slot without map text lays the default bakery, as start-up does.
class LoadUserMapDataTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// The way home from a visit, behind the page-loading veil: the own bakery and its machines from the
// save, the tables paired with their chairs; then the map is the player's again, the game back in
// play, the customers coming and the player character on the first free cell.
class ReturnFromFriendMapBatch : public BatchProcessManager {
 public:
  ReturnFromFriendMapBatch();

 protected:
  void batchAllComplete() override;
};

}  // namespace velku
