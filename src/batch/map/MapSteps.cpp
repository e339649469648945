/*
 * Steps that let a batch act on the world map: saving it, moving and zooming the camera, switching
 * touch and linking tables to chairs. They reach the map through the GameMap singleton, which must
 * exist by then. The camera steps finish from a tween's callback, so the next step waits for the
 * movement; the others finish before execute returns.
 */
#include "batch/map/MapSteps.h"

#include "data/QuestDataManager.h"
#include "data/constants/GameConstants.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "view/gameobj/GameMap.h"
#include "view/gameobj/GameObjectType.h"
#include "view/gameobj/UserMap.h"
#include "view/gameobj/furniture/FurnitureKinds.h"
#include "view/gameobj/layer/Layer.h"

namespace velku {

namespace {

constexpr double MOVE_TO_TARGET_SECONDS = 2;
constexpr int TARGET_CELLS_BELOW_CENTRE = 3;
constexpr double ZOOM_SECONDS = 1;

// Gives callbacks an owning pointer of the step's own type, so the step outlives execute. The step
// must already be held by a shared_ptr, or shared_from_this throws.
template <class Step>
std::shared_ptr<Step> selfOf(Step* step) {
  return std::static_pointer_cast<Step>(step->shared_from_this());
}

// The chair on the cell that faces the table from that side, or null.
std::shared_ptr<Chair> facingChair(const OverLayer& layer, const IntegerPair& cell, const IntegerPair& looking) {
  auto chair = std::dynamic_pointer_cast<Chair>(GameObject::shared(layer.getObjectAt(cell.x, cell.y)));
  return chair && chair->lookatDirection() == looking ? chair : nullptr;
}

}  // namespace

void CallSaveMapPageTask::execute() {
  // Pieces taken off, stashed or moved by an extension change the points too.
  if (GameMap::getInstance()->userMap()->saveMap()) QuestDataManager::getInstance().countDecorationPoints();
  finishBatch();
}

void MoveCamToTargetTask::execute() {
  const auto target = batchParam()->get<GameObject>("target");
  GameMap& map = *GameMap::getInstance();
  if (!target) return finishBatch();
  // The state changes only once a target is known, so a batch without one leaves the camera as it
  // was.
  map.setCamState(CameraActionState::UNUSABLE);
  // Both axes are reduced, which moves the centred cell straight up the screen from the target: a
  // target at (10, 8) centres map cell (7, 5), plus the map's start offsets.
  const IntegerPair cell(GameConstants::USER_MAP_START_X + target->position().x - TARGET_CELLS_BELOW_CENTRE,
                         GameConstants::USER_MAP_START_Y + target->position().y - TARGET_CELLS_BELOW_CENTRE);
  map.tweenCamToPlaceTileOnCenterInScreen(cell, MOVE_TO_TARGET_SECONDS, [self = selfOf(this)] { self->finishBatch(); });
}

void ZoomCamTask::execute() {
  platform::Juggler::main().tween(GameMap::getInstance(), ZOOM_SECONDS,
                                  platform::TweenOptions()
                                      .to("scaleX", zoom_)
                                      .to("scaleY", zoom_)
                                      .onComplete([self = selfOf(this)] { self->finishBatch(); }));
}

void EnableWorldmapTask::execute() {
  GameMap::getInstance()->setTouchable(true);
  finishBatch();
}

void DisableWorldmapTask::execute() {
  GameMap::getInstance()->setTouchable(false);
  finishBatch();
}

void MatchTableChairConnTask::execute() {
  const auto& layer = *GameMap::getInstance()->userMap()->overLayer();
  for (const auto& each : layer.findSubObjectsByType(GameObjectType::TABLE)) {
    auto table = std::static_pointer_cast<Table>(each);
    const IntegerPair& at = table->position();
    // A chair must look back at the table: for a table at (5, 5), the chair on (6, 5) has to look
    // along (-1, 0). The sides are tried in the order +x, -x, +y, -y and the first match wins.
    std::shared_ptr<Chair> chair = facingChair(layer, IntegerPair(at.x + 1, at.y), IntegerPair(-1, 0));
    if (!chair) chair = facingChair(layer, IntegerPair(at.x - 1, at.y), IntegerPair(1, 0));
    if (!chair) chair = facingChair(layer, IntegerPair(at.x, at.y + 1), IntegerPair(0, -1));
    if (!chair) chair = facingChair(layer, IntegerPair(at.x, at.y - 1), IntegerPair(0, 1));
    // With no match this stores null, which clears a link left from an earlier arrangement.
    table->setChair(std::move(chair));
  }
  finishBatch();
}

}  // namespace velku
