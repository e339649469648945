/*
 * Fills the map with copies of one held wall or floor piece. The list of cells is worked out
 * first, then a fresh piece is made for each cell until the owned count runs out. The held piece
 * serves as the pattern and its item data as the counter, and it is settled once the loop ends.
 */
#include "batch/deco/PlaceAllBatch.h"

#include "batch/error/HandleErrorTask.h"
#include "batch/quest/QuestSharedSteps.h"
#include "data/constants/BatchParameterType.h"
#include "view/gameobj/GameMap.h"
#include "view/gameobj/GameObjectType.h"
#include "view/gameobj/UserMap.h"
#include "view/gameobj/deco/DecoObjectHandlingOverlay.h"
#include "view/gameobj/furniture/FurnitureKinds.h"
#include "view/gameobj/layer/Layer.h"

namespace velku {

// The start row and column belong to the walls, so floor begins one cell further in. With start
// (0,0) and size (3,3), walls get (1,0), (2,0), (0,1), (0,2) and floor gets (1,1), (1,2), (2,1),
// (2,2). A size of 1 yields no cells.
std::vector<IntegerPair> PutFurnitureAllPlacesTask::places(bool wall, const IntegerPair& start, const IntegerPair& size) {
  std::vector<IntegerPair> cells;
  if (wall) {
    for (int x = start.x + 1; x <= start.x + size.x - 1; ++x) cells.emplace_back(x, start.y);
    for (int y = start.y + 1; y <= start.y + size.y - 1; ++y) cells.emplace_back(start.x, y);
  } else {
    for (int x = start.x + 1; x <= start.x + size.x - 1; ++x)
      for (int y = start.y + 1; y <= start.y + size.y - 1; ++y) cells.emplace_back(x, y);
  }
  return cells;
}

std::shared_ptr<Furniture> PutFurnitureAllPlacesTask::nextPiece(const Furniture& like) {
  auto piece = FurnitureFactory::makeFurniture(like.vo());
  GameMap::getInstance()->userMap()->decoLayer()->addSubObject(piece);
  return piece;
}

void PutFurnitureAllPlacesTask::execute() {
  const BatchParamPtr param = batchParam();
  const auto held = param->get<Furniture>(BatchParameterType::FURNITURE);
  if (param->get<bool>(BatchParameterType::RESULT) == false || !held) return finishBatch();
  const UserMap& map = *GameMap::getInstance()->userMap();
  const bool wall = held->type() == GameObjectType::WALL;
  std::shared_ptr<Furniture> piece = nextPiece(*held);
  for (const IntegerPair& cell : places(wall, map.startPoint(), map.currentSize())) {
    // The top row of walls is laid while pieces last; every later place first asks.
    if (held->vo()->owningCnt() <= 0) {
      // Passes over the rest of the top row; the first cell of the left column then ends the loop.
      if (wall && cell.y == map.startPoint().y) continue;
      break;
    }
    piece->setPosition(cell);
    piece->confirmPlace();
    piece = nextPiece(*held);
  }
  DecoObjectHandlingOverlay::getInstance().treatHandlingObject();
  finishBatch();
}

PlaceAllBatch::PlaceAllBatch() {
  addBatchProcess(std::make_shared<PutFurnitureAllPlacesTask>());
  addBatchProcess(std::make_shared<HandleErrorTask>());
  addBatchProcess(std::make_shared<SaveArchiveDataTask>());
}

}  // namespace velku
