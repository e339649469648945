#pragma once

#include <memory>
#include <vector>

#include "batch/AbstractBatchTask.h"
#include "batch/BatchProcessManager.h"
#include "util/IntegerPair.h"

namespace velku {

class Furniture;

// Lays the item of the piece under "furniture" (a std::shared_ptr<Furniture>) on every place of
// its kind while the player has unplaced pieces of it left: a wall along the top row, then down
// the left column; a floor tile column by column. Then the held piece is settled. Skipped after
// a failed step.
class PutFurnitureAllPlacesTask : public AbstractBatchTask {
 public:
  void execute() override;
  // The places in filling order for a wall or a floor tile of the square from `start` with `size`.
  static std::vector<IntegerPair> places(bool wall, const IntegerPair& start, const IntegerPair& size);

 private:
  static std::shared_ptr<Furniture> nextPiece(const Furniture& like);
};

// Fills every place with an owned floor tile or wall: the fill, the error report and the quest save.
class PlaceAllBatch : public BatchProcessManager {
 public:
  PlaceAllBatch();
};

}  // namespace velku
