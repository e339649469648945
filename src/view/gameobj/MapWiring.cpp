/*
 * Fills the hook objects of the data layer, the HUD and the action queue with lambdas that reach
 * the bakery map, and registers probes that find or print what is on it. The queries look the map
 * up anew on each call through bakery() and give an empty or zero answer while there is none. The
 * restore and the two camera hooks go through GameMap::getInstance() instead. Pieces and machines
 * are listed by origin cell, so their order follows the layout and not the order of placing.
 */
#include "view/gameobj/MapWiring.h"

#include <sstream>

#include "batch/queue/ActionQueueHooks.h"
#include "data/BakeryMapHooks.h"
#include "data/DataSynchronizer.h"
#include "data/ItemDataManager.h"
#include "platform/app/ScriptProbes.h"
#include "view/gameobj/GameMap.h"
#include "view/gameobj/GameObjectType.h"
#include "view/gameobj/UserMap.h"
#include "view/gameobj/deco/DecoObjectHandlingOverlay.h"
#include "view/gameobj/furniture/Furniture.h"
#include "view/gameobj/layer/Layer.h"
#include "platform/display/TextField.h"
#include "view/gameobj/machine/Machine.h"
#include "view/gameobj/progress/GameObjectProgressGauge.h"
#include "view/ui/hud/HudHooks.h"

namespace velku {

namespace {

// Null before the world or its user map exists, so callers test it. The pointer is borrowed and
// fetched per call; the hooks do not keep it.
UserMap* bakery() {
  GameMap* world = GameMap::existing();
  return world != nullptr ? world->userMap().get() : nullptr;
}

// The pieces on the floor and furniture layers, in map order (x-major, floor first).
std::vector<std::shared_ptr<Furniture>> piecesOnMap() {
  std::vector<std::shared_ptr<Furniture>> pieces;
  const UserMap* map = bakery();
  if (map == nullptr) return pieces;
  for (const GameObject* layer : {static_cast<const GameObject*>(map->underLayer().get()),
                                  static_cast<const GameObject*>(map->overLayer().get())})
    for (const auto& child : layer->subObjects())
      if (auto piece = std::dynamic_pointer_cast<Furniture>(child)) pieces.push_back(std::move(piece));
  // The key is x-major while y stays below 100: (6, 7) gives 607 and comes before (7, 6) with 706.
  // The sort must be stable to keep a floor piece before the one standing on the same cell, as the
  // floor layer was read first.
  std::stable_sort(pieces.begin(), pieces.end(), [](const auto& a, const auto& b) {
    return 100 * a->position().x + a->position().y < 100 * b->position().x + b->position().y;
  });
  return pieces;
}

// Registers one kind, matched against either the type text or the item code. The lambda filters
// piecesOnMap() at each query, so it sees the map as it then is, and it holds its own copy of kind
// because it outlives this call.
void addPieceKind(const std::string& kind, bool byType) {
  platform::ScriptProbes::getInstance().addObjectKind(kind, [kind, byType] {
    std::vector<std::shared_ptr<platform::DisplayObject>> found;
    for (const auto& piece : piecesOnMap())
      if ((byType ? piece->type() : piece->vo()->code()) == kind) found.push_back(piece);
    return found;
  });
}

std::string mapReport() {
  const UserMap* map = bakery();
  if (map == nullptr) return "map none";
  std::ostringstream out;
  out << "map start " << map->startPoint().toCoordString() << " size " << map->currentSize().toCoordString();
  for (const auto& piece : piecesOnMap())
    out << "\npiece " << piece->vo()->code() << " " << piece->position().toCoordString() << " "
        << piece->currentTextureIdx() << " " << piece->vo()->name();
  const GameObject::Ptr player = map->player();
  out << "\nplayer " << (player ? player->position().toCoordString() : "none");
  // existing() cannot be null here, since bakery() found a map through it.
  const Camera camera = GameMap::existing()->cam();
  out << "\ncamera " << camera.x << " " << camera.y << " " << camera.zoom << " " << GameMap::existing()->camState();
  return out.str();
}

// One line per machine on the shown map: kind, number, state and the seconds its work has left, and
// the caption of a running action gauge.
std::string machinesReport() {
  const UserMap* map = bakery();
  if (map == nullptr) return "machines none";
  std::ostringstream out;
  out << "machines";
  out.setf(std::ios::fixed);
  out.precision(1);
  // Grouped by kind, then by origin cell; an object of these types that is not a Machine is
  // skipped.
  for (const auto* kind : {&GameObjectType::OVEN, &GameObjectType::STAND, &GameObjectType::FREEZER})
    for (const auto& object : map->overLayer()->findSubObjectsByTypeSortedByPos(*kind))
      if (const auto* machine = dynamic_cast<const Machine*>(object.get())) {
        // The last figure is total minus elapsed time with one decimal: 30 seconds in total with
        // 12.5 done prints 17.5.
        out << "\nmachine " << *kind << " " << machine->index() << " " << machine->state() << " "
            << machine->totalTime() - machine->currentTime();
        if (machine->gaugeOnProgress() && machine->gauge() && machine->gauge()->caption())
          out << " gauge " << machine->gauge()->caption()->text();
      }
  return out.str();
}

}  // namespace

void MapWiring::install() {
  // Uses getInstance() and not bakery(), which may answer null: the restore is the step that needs
  // the map to come into being.
  PlayerMapRestoreHooks::getInstance().initUserMap = [](const nlohmann::json& savedMap) {
    GameMap::getInstance()->userMap()->restoreUserMap(savedMap);
  };
  // Hands out one setter per machine of the kind, ordered by origin cell, so the n-th setter
  // belongs to the n-th machine in map order. Each setter owns a share of its machine and stays
  // callable after the machine has left the map.
  PlayerMapRestoreHooks::getInstance().machines = [](const std::string& kind) {
    std::vector<PlayerMapRestoreHooks::MachineRecordSetter> setters;
    const UserMap* map = bakery();
    if (map == nullptr) return setters;
    for (const auto& object : map->overLayer()->findSubObjectsByTypeSortedByPos(kind))
      if (auto machine = std::dynamic_pointer_cast<Machine>(object))
        setters.push_back([machine](const nlohmann::json& record) { machine->setSaveData(record); });
    return setters;
  };

  BakeryMapHooks& data = BakeryMapHooks::getInstance();
  // Any layer name other than OVER_LAYER is counted on the floor layer.
  data.placedCount = [](const std::string& code, const std::string& layer) {
    const UserMap* map = bakery();
    if (map == nullptr) return 0;
    const Layer& placedOn = layer == FurnitureLayer::OVER_LAYER ? static_cast<const Layer&>(*map->overLayer())
                                                                 : static_cast<const Layer&>(*map->underLayer());
    return static_cast<int>(placedOn.findFurnitureByCode(code).size());
  };
  data.decoPtsSum = [] {
    const UserMap* map = bakery();
    return map != nullptr ? map->decoPtsSum() : 0;
  };
  // The bakery is square, so x alone gives its width.
  data.mapWidth = [] {
    const UserMap* map = bakery();
    return map != nullptr ? map->currentSize().x : 0;
  };
  data.setPlayerCharacter = [](const std::string& code) {
    if (UserMap* map = bakery()) map->setPlayerCharacter(code);
  };
  data.owner = []() -> const UserVO* {
    const UserMap* map = bakery();
    return map != nullptr ? map->owner() : nullptr;
  };

  HudHooks& hud = HudHooks::getInstance();
  hud.materialCapacity = [] {
    const UserMap* map = bakery();
    return map != nullptr ? map->overLayer()->materialLimitSum() : 0;
  };
  // The owning pointer keeps the found object alive for the caller even if the floor drops it; an
  // empty cell gives null.
  hud.floorObjectAt = [](int column, int row) -> std::shared_ptr<platform::DisplayObject> {
    const UserMap* map = bakery();
    return map != nullptr ? GameObject::shared(map->underLayer()->getObjectAt(column, row)) : nullptr;
  };

  ActionQueueHooks& queue = ActionQueueHooks::getInstance();
  queue.setCamState = [](const std::string& state) { GameMap::getInstance()->setCamState(state); };
  queue.placeCamOnCenter = [](const IntegerPair& cell, double seconds) {
    GameMap::getInstance()->tweenCamToPlaceTileOnCenterInScreen(cell, seconds);
  };
  // Does nothing without a world, unlike the camera hooks above, which go through getInstance().
  queue.checkMapIndication = [] {
    if (GameMap* world = GameMap::existing()) world->checkIndication();
  };
  queue.checkDecoIndication = [] { DecoObjectHandlingOverlay::getInstance().checkIndication(); };
}

void MapWiring::registerScriptProbes() {
  for (const auto* type : {&GameObjectType::WALL, &GameObjectType::TILE, &GameObjectType::HANGER, &GameObjectType::DECO,
                           &GameObjectType::FREEZER, &GameObjectType::STAND, &GameObjectType::OVEN,
                           &GameObjectType::CASHER, &GameObjectType::TABLE, &GameObjectType::CHAIR})
    addPieceKind(*type, true);
  // The catalogue is read once, here: an item added to it later gets no kind of its own.
  for (const auto& vo : ItemDataManager::getInstance().furnitures()) addPieceKind(vo->code(), false);
  platform::ScriptProbes::getInstance().addPrinter("map", mapReport);
  platform::ScriptProbes::getInstance().addPrinter("machines", machinesReport);
}

}  // namespace velku
