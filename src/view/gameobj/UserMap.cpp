/*
 * Builds, grows, saves and peoples the bakery square on a map of four layers. A stored text goes
 * through MapText into rebuild(), which lays fresh layers, takes over pieces that would come out
 * the same and then removes the old layers. The far corner stays put, so growth moves the start
 * point towards zero and shifts walls, furniture and figures. On the player's own map with a known
 * stock, ownership and level limits cut what is laid. The player figure is held weakly and counts
 * only while it stands on the current furniture layer.
 */
#include "view/gameobj/UserMap.h"

#include <typeinfo>
#include <unordered_map>

#include "batch/production/MachineSaveSteps.h"
#include "data/ItemDataManager.h"
#include "data/LevelTableManager.h"
#include "data/LocalSlots.h"
#include "data/UserDataManager.h"
#include "data/asset/GameAssetManager.h"
#include "data/character/CharacterDataManager.h"
#include "data/constants/GameConstants.h"
#include "data/storage/SaveDataClassification.h"
#include "data/vo/CostumeVO.h"
#include "data/vo/ExtensionVO.h"
#include "data/vo/ValueConversion.h"
#include "platform/display/Touch.h"
#include "util/LogTag.h"
#include "util/Logger.h"
#include "view/gameobj/GameMap.h"
#include "view/gameobj/GameObjectType.h"
#include "view/gameobj/HomeBakery.h"
#include "view/gameobj/PositionUtil.h"
#include "view/gameobj/character/CharacterActionConstant.h"
#include "view/gameobj/character/CustomerSpawnHandler.h"
#include "view/gameobj/character/PathFinder.h"
#include "view/gameobj/character/PlayerCharacter.h"
#include "view/gameobj/furniture/FurnitureKinds.h"
#include "view/gameobj/layer/Layer.h"

namespace velku {

namespace {

// The last cell of the square on both axes, at every size, since a square starts at LAST_SIZE
// minus its size: the 8 x 8 one covers 6 to 13.
constexpr int FAR_CORNER = 13;
constexpr int STREET = 16;
constexpr int NEW_WALLS_PER_EXTENSION = 2;

// The kinds that move by (-1, -1) when the square grows, in this order; counters come last.
const std::vector<std::string>& movingKinds() {
  static const std::vector<std::string> kinds{GameObjectType::DECO,  GameObjectType::FREEZER, GameObjectType::OVEN,
                                              GameObjectType::STAND, GameObjectType::CHAIR,   GameObjectType::TABLE,
                                              GameObjectType::CASHER};
  return kinds;
}

// Null both for an unknown code and for an item that cannot be placed, so callers need one test.
std::shared_ptr<GameObjectVO> placeableItem(const std::string& code) {
  return std::dynamic_pointer_cast<GameObjectVO>(ItemDataManager::getInstance().findItemByCode(code));
}

std::string pairText(const IntegerPair& pair) { return pair.toCoordString(); }

// The shown bakery's street cell at the cell, while it is just as a new one: a bare cell.
GameObject::Ptr streetCellAt(const GameObject& shown, const IntegerPair& cell) {
  GameObject* found = shown.getObjectAtSaveGrid(cell.x, cell.y);
  // typeid demands a plain GameObject, so an object of a subclass, such as a piece of furniture,
  // does not pass for street.
  const bool bare = found != nullptr && typeid(*found) == typeid(GameObject) && found->subObjects().empty() &&
                    !found->hasIndicationMarker() && !found->gauge() && found->alpha() >= 1;
  return bare ? GameObject::shared(found) : nullptr;
}

// Looks in the grid of origin cells, so a piece that covers several cells is found once, at its
// origin.
Furniture* furnitureAt(const GameObject& layer, int x, int y) {
  return dynamic_cast<Furniture*>(layer.getObjectAtSaveGrid(x, y));
}

// The extensions that grow the bakery past the given side.
std::vector<ItemPtr> extensionsOfStep(int step) {
  // A step and its extensions are linked by the step's number appearing in the extension's name,
  // so renaming an extension can change the result of ownedMapSize().
  std::vector<ItemPtr> found;
  for (const auto& extension : ItemDataManager::getInstance().extensions())
    if (extension->name().find(std::to_string(step)) != std::string::npos) found.push_back(extension);
  return found;
}

int ownedCount(const std::vector<ItemPtr>& items) {
  int owned = 0;
  for (const auto& item : items) owned += item->cnt();
  return owned;
}

}  // namespace

// The placeable records of the map text's numbers, each looked up once per rebuild.
class UserMap::Records {
 public:
  const std::shared_ptr<GameObjectVO>& of(int number) {
    // A number that names no item is remembered as null, so repeating it costs no second lookup.
    // The returned reference stays valid while the table grows.
    auto [found, added] = byNumber_.try_emplace(number);
    if (added && number > 0) found->second = placeableItem(MapText::itemCode(number));
    return found->second;
  }

 private:
  std::unordered_map<int, std::shared_ptr<GameObjectVO>> byNumber_;
};

// Starts with empty layers on a square of the first size; init() or a restore lays the street. The
// layers are made first because setCurrentSize() and setStartPoint() write to each of them.
UserMap::UserMap()
    : GameObject(IntegerPair(GameConstants::USER_MAP_SIZE, GameConstants::USER_MAP_SIZE)),
      owner_(UserDataManager::getInstance().user().get()) {
  makeLayers();
  showLayers();
  setCurrentSize(IntegerPair(FIRST_SIZE, FIRST_SIZE));
  setStartPoint(IntegerPair(LAST_SIZE - FIRST_SIZE, LAST_SIZE - FIRST_SIZE));
  addEventListener(platform::TouchEvent::TOUCH, [this](platform::Event& event) { onTap(static_cast<platform::TouchEvent&>(event)); });
}

UserMap::~UserMap() = default;

const std::string& UserMap::type() const { return GameObjectType::MAP; }

// The direct children are the layers, which showLayers() adds through the base class to get past
// this refusal.
bool UserMap::addSubObject(const Ptr&, int) {
  Logger::writeLog(LogTag::GENERAL, "Any object cannot be added to the user map");
  return false;
}

// Replaces the layer members without touching what is shown: layers already on the map stay there
// until takeDown(). The new layers are given the current square at once.
void UserMap::makeLayers() {
  systemLayer_ = std::make_shared<Layer>();
  underLayer_ = std::make_shared<UnderLayer>();
  overLayer_ = std::make_shared<OverLayer>();
  decoLayer_ = std::make_shared<DecoLayer>();
  setStartPoint(startPoint_);
  setCurrentSize(currentSize_);
}

// The list runs in drawing order, from the bottom up.
void UserMap::showLayers() {
  for (const Ptr& layer : std::vector<Ptr>{systemLayer_, underLayer_, overLayer_, decoLayer_}) GameObject::addSubObject(layer);
}

void UserMap::takeDown(const std::vector<Ptr>& layers) {
  for (const Ptr& layer : layers) GameObject::removeSubObject(layer);
}

// The map and each layer keep their own start point, so a change must go through here to hold them
// equal.
void UserMap::setStartPoint(const IntegerPair& start) {
  startPoint_ = start;
  for (const auto& layer : {systemLayer_, std::static_pointer_cast<Layer>(underLayer_),
                            std::static_pointer_cast<Layer>(overLayer_), std::static_pointer_cast<Layer>(decoLayer_)})
    layer->setStartPoint(start);
}

// Callers change size and start point together and keep their sum at LAST_SIZE, which is what
// holds the far corner in place.
void UserMap::setCurrentSize(const IntegerPair& size) {
  currentSize_ = size;
  for (const auto& layer : {systemLayer_, std::static_pointer_cast<Layer>(underLayer_),
                            std::static_pointer_cast<Layer>(overLayer_), std::static_pointer_cast<Layer>(decoLayer_)})
    layer->setCurrentSize(size);
}

void UserMap::init() { initSystemTiles(); }

void UserMap::initSystemTiles() { layStreet(nullptr); }

void UserMap::layStreet(const Layer* shown) {
  const int s = startPoint_.x, n = currentSize_.x;
  // For the 8 x 8 square from 6 the entrance is (13, 12), one cell beside the far corner.
  entrance_ = IntegerPair(s + n - 1, s + n - 2);
  spawners_ = {IntegerPair(0, STREET), IntegerPair(STREET, 0)};
  std::vector<IntegerPair> cells;
  // The two arms of the street meet at (16, 16); the test on i keeps that corner from being listed
  // twice.
  for (int i = 0; i <= STREET; ++i) {
    cells.emplace_back(i, STREET);
    if (i < STREET) cells.emplace_back(STREET, i);
  }
  // The path from the entrance out to the street: (14, 12) and (15, 12) for a square that ends at
  // 13.
  for (int x = s + n; x < STREET; ++x) cells.emplace_back(x, s + n - 2);
  for (const auto& cell : cells) {
    // Cells already laid are left alone, so running this again adds nothing twice.
    if (underLayer_->getObjectAt(cell.x, cell.y) != nullptr) continue;
    if (const Ptr kept = shown != nullptr ? streetCellAt(*shown, cell) : nullptr) {
      kept->setTouchable(true);
      underLayer_->takeOverSubObject(kept);
      continue;
    }
    auto street = std::make_shared<GameObject>(IntegerPair(1, 1));
    street->setPosition(cell);
    underLayer_->addSubObject(street);
  }
}

// Codes are compared, not pointers, and a map without an owner counts as the player's own.
bool UserMap::isOwnMap() const {
  const auto& player = UserDataManager::getInstance().user();
  return owner_ == nullptr || owner_->code() == player->code();
}

// Each step with at least one owned extension adds one to the first size; the steps need not be
// consecutive.
int UserMap::ownedMapSize() {
  int size = FIRST_SIZE;
  for (int step = FIRST_SIZE; step < LAST_SIZE; ++step)
    if (ownedCount(extensionsOfStep(step)) > 0) ++size;
  return size;
}

// Reads a stock back out of the layout: a count per item code over both layers, and one extension
// for each step the square has already passed while none of that step's extensions is owned.
std::map<std::string, int> UserMap::stockShownOnMap() const {
  std::map<std::string, int> shown;
  for (const Layer* layer : std::initializer_list<const Layer*>{underLayer_.get(), overLayer_.get()})
    for (const auto& child : layer->subObjects())
      if (const auto* piece = dynamic_cast<const Furniture*>(child.get())) ++shown[piece->vo()->code()];
  for (int step = FIRST_SIZE; step < currentSize_.x; ++step) {
    const auto extensions = extensionsOfStep(step);
    if (!extensions.empty() && ownedCount(extensions) == 0) shown[extensions.front()->code()] = 1;
  }
  return shown;
}

// Null data opens a new bakery, a whole stored map is laid, and anything else is replaced on the
// stage by the default bakery.
void UserMap::restoreUserMap(const nlohmann::json& saved) {
  if (saved.is_null()) return openNewBakery();
  std::string fault;
  int side = 0;
  const auto cells = wholeBakery(saved, side, fault);
  if (!cells) {
    Logger::writeLog(LogTag::DATA_LOAD, "the saved map " + fault + "; the default bakery is laid with owned pieces");
    // The unreadable map is set aside in its own slot before a later save can replace it, and is
    // written just when it differs from what lies there.
    if (LocalSlots::load(UNREADABLE_MAP) != saved) LocalSlots::save(UNREADABLE_MAP, saved);
    // With extend false the default square is not grown to the owned size, so this fallback grants
    // no walls or tiles.
    const auto defaults = MapText::readWholeCells(*MapText::decode(MapText::DEFAULT_MAP), side);
    rebuild(*defaults, side, false);
  } else if (rebuild(*cells, side, true) > 0) {
    // Grown squares grant their walls and tiles: save at once so that the next start does not again.
    saveMap();
  }
  // Pieces can be counted as stock only once they are laid. While the stock is unknown
  // cutsToStock() is false, so none was left out for lack of ownership.
  if (ItemDataManager& items = ItemDataManager::getInstance(); isOwnMap() && items.stockUnknown())
    items.adoptStockShownBy(stockShownOnMap());
}

// Stops at the first failed test and puts the reason in fault, worded to follow "the saved map".
// The tests run from text present, to decodable, to a square of a permitted side, to agreement
// with the saved size.
std::optional<std::vector<MapText::Cell>> UserMap::wholeBakery(const nlohmann::json& saved, int& side, std::string& fault) {
  const nlohmann::json& stored = vo::field(saved, "mapData");
  if (!stored.is_string() || stored.get<std::string>().empty()) {
    fault = "holds no map text";
    return std::nullopt;
  }
  std::string why;
  const auto text = MapText::decode(stored.get<std::string>(), &why);
  if (!text) {
    fault = "is " + why;
    return std::nullopt;
  }
  auto cells = MapText::readWholeCells(*text, side);
  if (!cells || side < FIRST_SIZE || side > LAST_SIZE) {
    fault = "is no whole bakery";
    return std::nullopt;
  }
  // A save without a size is accepted; one whose text is 8 x 8 while its size says 9 x 9 is
  // refused.
  const nlohmann::json& size = vo::field(saved, "currentSize");
  if (size.is_string() && IntegerPair::makeValueByCoordString(size.get<std::string>()) != IntegerPair(side, side)) {
    fault = "is not of its saved size " + size.get<std::string>();
    return std::nullopt;
  }
  return cells;
}

void UserMap::openNewBakery() {
  ItemDataManager& items = ItemDataManager::getInstance();
  // Granted before the map is laid. An 8 x 8 square has 7 + 7 walls beside its corner and a 7 x 7
  // floor, hence 14 and 49.
  items.getItem(BASIC_WALL, 14);
  items.getItem(BASIC_TILE, 49);
  setSaveData({{"mapData", MapText::DEFAULT_MAP}});
  saveMap();
  // A new bakery's machine slots are first written by the start-up re-save.
  for (const BatchPtr& save : std::initializer_list<BatchPtr>{std::make_shared<SaveOvenDataBatch>(*this),
                                                             std::make_shared<SaveStandDataBatch>(*this),
                                                             std::make_shared<SaveFreezerDataBatch>(*this)})
    save->startBatch();
}

bool UserMap::saveMap() const {
  if (!HomeBakery::allows("saving the map")) return false;
  LocalSlots::save(SaveDataClassification::MAP, saveData());
  return true;
}

// Writes the square x-major, the order in which rebuild() reads it. Floor piece 12 at rotation 1
// with nothing above gives 12_1|0_0. A piece over several cells is written at its origin alone,
// and the street lies outside the range.
nlohmann::json UserMap::saveData() const {
  const int s = startPoint_.x, n = currentSize_.x;
  std::string text;
  for (int x = s; x < s + n; ++x) {
    for (int y = s; y < s + n; ++y) {
      MapText::Part parts[2];
      const GameObject* layers[2] = {underLayer_.get(), overLayer_.get()};
      for (int i = 0; i < 2; ++i)
        if (const Furniture* piece = furnitureAt(*layers[i], x, y))
          parts[i] = {MapText::itemNumber(piece->vo()->code()), piece->currentTextureIdx()};
      text += MapText::partText(parts[0]) + "|" + MapText::partText(parts[1]) + ",";
    }
  }
  // A comma left after the last cell would read as one more cell, 65 for a side of 8, and
  // readWholeCells() would refuse the text.
  if (!text.empty()) text.pop_back();
  return {{"startPoint", pairText(startPoint_)}, {"currentSize", pairText(currentSize_)}, {"mapData", MapText::encode(text)}};
}

// More lenient than restoreUserMap(): missing parts read as empty, and a grown square is not saved
// here. When the text does not decode, the shown map is left as it is.
bool UserMap::setSaveData(const nlohmann::json& saved) {
  std::string fault;
  const auto text = MapText::decode(vo::readText(saved, "mapData"), &fault);
  if (!text) {
    Logger::writeLog(LogTag::DATA_LOAD, "a map text that is " + fault + " is not laid");
    return false;
  }
  int side = 0;
  const auto cells = MapText::readCells(*text, side);
  rebuild(cells, side, true);
  return true;
}

// False for a friend's bakery and while the stock is unknown, since ownership then says nothing
// about what the map should hold.
bool UserMap::cutsToStock() const { return isOwnMap() && !ItemDataManager::getInstance().stockUnknown(); }

// Returns how many times the square was grown after laying, which tells the caller to save. Where
// the stock cuts, the owned size wins over the side of the text: side 8 with 10 owned lays 8 and
// extends twice, side 10 with 8 owned lays the first 8 rows and columns.
int UserMap::rebuild(const std::vector<MapText::Cell>& cells, int side, bool extend) {
  int size = cutsToStock() ? ownedMapSize() : side;
  // The new bakery is laid on new layers shown above the old ones, which then go. A piece the old
  // bakery lays on the same cell just as the new one would is moved over, never leaving the
  // stage; a new piece joins the stage once; the pictures both bakeries show stay held.
  const std::vector<Ptr> shown = subObjects();
  // These keep the old layers at hand once makeLayers() has replaced the members; reusable pieces
  // are looked up in them.
  const std::shared_ptr<UnderLayer> shownUnder = underLayer_;
  const std::shared_ptr<OverLayer> shownOver = overLayer_;
  makeLayers();
  showLayers();
  // A bakery laid anew has no place where the player character last stood.
  lastPlayerCell_.reset();
  int shortfall = 0;
  if (size > side) {
    shortfall = extend ? size - side : 0;
    size = side;
  }
  setCurrentSize(IntegerPair(size, size));
  setStartPoint(IntegerPair(LAST_SIZE - size, LAST_SIZE - size));
  {
    // The old bakery leaves, its kept pieces included, with one HUD refresh.
    const Furniture::HudRefreshHold oneRefresh;
    layStreet(shownUnder.get());
    const int s = startPoint_.x;
    Records records;
    for (int x = s; x < s + size; ++x) {
      for (int y = s; y < s + size; ++y) {
        // The stride is the side of the text, not the size laid: with side 10, size 8 and start 6,
        // cell (7, 6) reads index 10.
        const MapText::Cell& cell = cells[static_cast<std::size_t>((x - s) * side + (y - s))];
        placeUnder(cell.under, IntegerPair(x, y), *shownUnder, records);
        placeOver(cell.over, IntegerPair(x, y), *shownOver, records);
      }
    }
    // Comes after the loop, so that pieces taken over have already left the old layers and do not
    // go with them.
    takeDown(shown);
  }
  // Each extension shifts what has been laid, so growing waits until the square is complete.
  for (int i = 0; i < shortfall; ++i) extendUserMap();
  return shortfall;
}

// Null for an empty part or an unknown item. A reusable piece comes back still linked to its old
// layer, which is how lay() tells it from a new one. A new piece gets its cell while it has no
// parent, as setPosition() would refuse later.
FurniturePtr UserMap::pieceFor(const MapText::Part& part, const IntegerPair& cell, const Layer& shown,
                               Records& records) {
  const std::shared_ptr<GameObjectVO>& vo = records.of(part.number);
  if (!vo) return nullptr;
  if (Furniture* laid = furnitureAt(shown, cell.x, cell.y); laid != nullptr && laid->laysAgainAsNew(vo, part.rotation))
    return std::static_pointer_cast<Furniture>(GameObject::shared(laid));
  const FurniturePtr piece = FurnitureFactory::makeFurniture(vo);
  piece->setPosition(cell);
  // A hanger turns to face out of the wall its cell lies on.
  if (piece->type() != GameObjectType::HANGER) piece->setCurrentTextureIdx(part.rotation);
  return piece;
}

void UserMap::lay(Layer& layer, const FurniturePtr& piece) {
  if (piece->parentObject() == nullptr) {
    layer.addSubObject(piece);
    return;
  }
  piece->renew();
  layer.takeOverSubObject(piece);
}

// The floor layer is laid whatever the stock says; the cut is made in placeOver() alone.
void UserMap::placeUnder(const MapText::Part& part, const IntegerPair& cell, const Layer& shown, Records& records) {
  const FurniturePtr piece = pieceFor(part, cell, shown, records);
  if (piece && underLayer_->isInsideOfMap(*piece)) lay(*underLayer_, piece);
}

void UserMap::placeOver(const MapText::Part& part, const IntegerPair& cell, const Layer& shown, Records& records) {
  const FurniturePtr piece = pieceFor(part, cell, shown, records);
  if (!piece || !overLayer_->isInsideOfMap(*piece)) return;
  if (cutsToStock()) {
    // Counts what is laid so far, so once a level limit is reached it is the pieces later in
    // x-major order that are left out.
    const int placedOfType = static_cast<int>(overLayer_->findSubObjectsByType(piece->type()).size());
    const auto& player = *UserDataManager::getInstance().user();
    if (piece->vo()->owningCnt() <= 0 ||
        !LevelTableManager::getInstance().isFurnitureUnderLimit(player, piece->type(), placedOfType))
      return;
  }
  lay(*overLayer_, piece);
}

// Takes the piece off, moves it and adds it again, because setPosition() refuses a grid object
// that has a parent. The release flag is off during the change and on afterwards. The caller must
// hold a pointer of its own, as the layer gives up its share in between.
void UserMap::moveOn(Layer& layer, const Ptr& piece, const IntegerPair& step) {
  piece->setReleaseWhenRemoved(false);
  layer.removeSubObject(piece);
  piece->setPosition(IntegerPair(piece->position().x + step.x, piece->position().y + step.y));
  layer.addSubObject(piece);
  piece->setReleaseWhenRemoved(true);
}

// Grows the square by one towards zero. From 8 x 8 at 6 to 9 x 9 at 5, the walls step out to row
// and column 5, the freed cells get tiles, hangers follow their walls, and other furniture and
// figures shift by (-1, -1). The new square is set first, since the cells at 5 lie outside the old
// one.
void UserMap::extendUserMap() {
  const int s = startPoint_.x, n = currentSize_.x;
  setCurrentSize(IntegerPair(n + 1, n + 1));
  setStartPoint(IntegerPair(s - 1, s - 1));
  ItemDataManager& items = ItemDataManager::getInstance();
  items.getItem(BASIC_WALL, NEW_WALLS_PER_EXTENSION);
  // n is still the old size: going from 8 to 9 the floor grows from 49 to 64 cells, and 2 * 9 - 3
  // gives those 15.
  items.getItem(BASIC_TILE, 2 * (n + 1) - 3);

  // Starts one past the corner (s, s), which belongs to neither wall.
  for (int k = s + 1; k <= s + n - 1; ++k) {
    if (GameObject* row = underLayer_->getObjectAt(k, s)) moveOn(*underLayer_, GameObject::shared(row), IntegerPair(0, -1));
    if (GameObject* column = underLayer_->getObjectAt(s, k)) moveOn(*underLayer_, GameObject::shared(column), IntegerPair(-1, 0));
  }
  const auto wallVo = placeableItem(BASIC_WALL);
  // The moved walls cover 7 to 13 in the example above; these two fill the cells at 6, next to the
  // new corner.
  for (const auto& cell : {IntegerPair(s, s - 1), IntegerPair(s - 1, s)}) {
    if (!wallVo) break;
    const FurniturePtr wall = FurnitureFactory::makeFurniture(wallVo);
    wall->setPosition(cell);
    underLayer_->addSubObject(wall);
  }
  underLayer_->reorderObject();
  if (const auto tileVo = placeableItem(BASIC_TILE)) {
    for (int x = s; x <= FAR_CORNER; ++x) {
      for (int y = s; y <= FAR_CORNER; ++y) {
        // The old floor keeps its tiles, so what is filled here is the former wall cells and the
        // former corner.
        if (underLayer_->getObjectAt(x, y) != nullptr) continue;
        const FurniturePtr tile = FurnitureFactory::makeFurniture(tileVo);
        tile->setPosition(IntegerPair(x, y));
        underLayer_->addSubObject(tile);
      }
    }
  }
  for (const auto& hanger : overLayer_->findSubObjectsByType(GameObjectType::HANGER)) {
    const auto* piece = static_cast<const Furniture*>(hanger.get());
    // Rotation 0 belongs to the wall along y = start, which moved in y; other hangers follow the
    // wall along x = start.
    moveOn(*overLayer_, hanger, piece->currentTextureIdx() == 0 ? IntegerPair(0, -1) : IntegerPair(-1, 0));
  }
  for (const auto& kind : movingKinds())
    for (const auto& piece : overLayer_->findSubObjectsByType(kind)) moveOn(*overLayer_, piece, IntegerPair(-1, -1));
  moveFiguresWithFurniture(s);
  // Waits until the counters stand on their new cells and the figures have moved.
  for (const auto& counter : overLayer_->findSubObjectsByType(GameObjectType::CASHER))
    static_cast<Casher&>(*counter).drawClerk();
}

// Moves just the figures on the old floor, 7 to 13 on both axes for an old start of 6, because the
// street stays where it is. The remembered player cell follows the same rule. The route cache must
// be emptied before walks are planned again, or a new plan could take an old route.
void UserMap::moveFiguresWithFurniture(int oldStart) {
  const IntegerPair shift(-1, -1);
  const auto inside = [oldStart](const IntegerPair& cell) {
    return cell.x > oldStart && cell.x <= FAR_CORNER && cell.y > oldStart && cell.y <= FAR_CORNER;
  };
  std::vector<Character*> figures;
  for (const auto& child : overLayer_->subObjects())
    if (auto* figure = dynamic_cast<Character*>(child.get())) figures.push_back(figure);
  for (Character* figure : figures)
    if (inside(figure->position())) figure->moveWithFurniture(shift);
  if (lastPlayerCell_ && inside(*lastPlayerCell_)) lastPlayerCell_->add(shift);
  // Routes found before lead through the old places of the pieces.
  PathFinder::clearCache();
  for (Character* figure : figures) figure->replanWalk();
}

void UserMap::removeAllCharacters() {
  // Remembered before the figure goes, so that playerCell() can offer the same place to the next
  // one.
  if (const Ptr standing = player()) lastPlayerCell_ = standing->position();
  player_.reset();
  // A figure answers its character's type ("normal", "sleep", ...), so figures are found by class.
  std::vector<Ptr> figures;
  for (const auto& child : overLayer_->subObjects())
    if (dynamic_cast<const Character*>(child.get()) != nullptr || child->type() == GameObjectType::CHARACTER)
      figures.push_back(child);
  // Works on a copied list, as removeSubObject() changes the layer's own.
  for (const auto& figure : figures) {
    if (auto* character = dynamic_cast<Character*>(figure.get())) character->hideCharacter();
    overLayer_->removeSubObject(figure);
  }
}

// A figure taken off the map, or left on a layer that rebuild() has replaced, may still be alive
// but no longer counts.
GameObject::Ptr UserMap::player() const {
  Ptr figure = player_.lock();
  return figure != nullptr && figure->parentObject() == overLayer_.get() ? figure : nullptr;
}

// Prefers the cell where the player stands or last stood, if nothing covers it. Otherwise it takes
// the first free floor cell in x-major order, starting past the wall row and column.
std::optional<IntegerPair> UserMap::playerCell() const {
  const Ptr standing = player();
  const std::optional<IntegerPair> last = standing ? std::optional(standing->position()) : lastPlayerCell_;
  if (last && overLayer_->getObjectAt(last->x, last->y) == nullptr) return last;
  for (int x = startPoint_.x + 1; x <= FAR_CORNER; ++x)
    for (int y = startPoint_.y + 1; y <= FAR_CORNER; ++y)
      if (overLayer_->getObjectAt(x, y) == nullptr) return IntegerPair(x, y);
  Logger::writeLog(LogTag::GENERAL, "no free cell in the bakery for the player character");
  return std::nullopt;
}

// Removes the figure standing on the map first, so there is at most one player.
void UserMap::setPlayer(const Ptr& figure) {
  if (const Ptr standing = player()) overLayer_->removeSubObject(standing);
  lastPlayerCell_ = figure->position();
  player_ = figure;
  figure->setReleaseWhenRemoved(true);
  overLayer_->addSubObject(figure);
}

void UserMap::setPlayerCharacter(const std::string& characterCode) {
  const auto record = CharacterDataManager::getInstance().findCharacterByCode(characterCode);
  if (!record) {
    Logger::writeLog(LogTag::GENERAL, "no character record " + characterCode + " for the player character");
    return;
  }
  const std::string library = CustomerSpawnHandler::libraryPath(record->textureName());
  if (library.empty()) {
    Logger::writeLog(LogTag::GENERAL, "no player character: bad library name \"" + record->textureName() + "\"");
    return;
  }
  // Held weakly: the map may be gone by the time the library is loaded, and then nothing is
  // placed.
  std::weak_ptr<platform::DisplayObject> weak = sharedFromThis();
  GameAssetManager::getInstance().loadSwf(record->textureName(), library, [weak, record] {
    if (const auto map = weak.lock()) static_cast<UserMap&>(*map).placePlayerCharacter(record);
  });
}

void UserMap::placePlayerCharacter(const std::shared_ptr<CharacterVO>& record) {
  // Chosen after loading and not at the request, as the map may have changed in the meantime.
  const std::optional<IntegerPair> cell = playerCell();
  if (!cell) return;
  const auto figure = std::make_shared<PlayerCharacter>(record);
  figure->setPosition(*cell);
  figure->pushAction(std::make_shared<GameAction>(CharacterActionConstant::LOOK_DIRECTION,
                                                  GameAction::Params{IntegerPair(0, 1).toCoordString()}));
  setPlayer(figure);
}

void UserMap::onTap(platform::TouchEvent& event) {
  const platform::Touch* ended = event.getTouch(this, platform::TouchPhase::ENDED);
  const auto figure = std::dynamic_pointer_cast<Character>(player());
  // A tap counts when the touch ends, and is dropped while the figure is hidden or still has
  // actions queued, so walks do not pile up.
  if (ended == nullptr || !figure || !figure->visible() || !figure->actionQueue() || !figure->actionQueue()->empty()) return;
  const IntegerPair cell = PositionUtil::getTileIdx(ended->getLocation(*this));
  figure->pushAction(std::make_shared<GameAction>(CharacterActionConstant::MOVE_TO, GameAction::Params{cell.toCoordString()}));
}

// The item's record decides which layer is asked, not the layer the piece is on now; any value but
// OVER_LAYER means the floor layer.
bool UserMap::isPlacable(const Furniture& piece) const {
  return piece.vo()->layer() == FurnitureLayer::OVER_LAYER ? overLayer_->isPlacable(piece) : underLayer_->isPlacable(piece);
}

bool UserMap::isInsideOfMap(const Furniture& piece) const {
  return piece.vo()->layer() == FurnitureLayer::OVER_LAYER ? overLayer_->isInsideOfMap(piece)
                                                           : underLayer_->isInsideOfMap(piece);
}

// Walkable is laid ground that is no wall, with nothing on it except the front of a counter: for a
// counter at (9, 9), cells (10, 9) and (9, 10) are open while (9, 9) is not. The decorating layer
// blocks only when asked for.
bool UserMap::isMovablePoint(int x, int y, bool checkDecoLayer) const {
  const GameObject* ground = underLayer_->getObjectAt(x, y);
  if (ground == nullptr || ground->type() == GameObjectType::WALL) return false;
  if (const GameObject* standing = overLayer_->getObjectAt(x, y)) {
    const IntegerPair& at = standing->position();
    const bool counterFront =
        standing->type() == GameObjectType::CASHER && ((x == at.x + 1 && y == at.y) || (x == at.x && y == at.y + 1));
    if (!counterFront) return false;
  }
  return !(checkDecoLayer && decoLayer_->getObjectAt(x, y) != nullptr);
}

int UserMap::decoPtsSum() const {
  const auto costume = ItemDataManager::getInstance().wearingCloth();
  return overLayer_->decorationPtsSum() + underLayer_->decorationPtsSum() + (costume ? costume->decoStat() : 0);
}

// A piece already on the decorating layer is just disabled. Any other leaves its present layer, if
// it has one, with the release flag off, and gets the flag back once it is added here.
void UserMap::liftOntoDecoLayer(const std::shared_ptr<Furniture>& piece) {
  piece->disable();
  if (piece->parent() == decoLayer_.get()) return;
  piece->setReleaseWhenRemoved(false);
  if (GameObject* layer = piece->parentObject()) layer->removeSubObject(piece);
  decoLayer_->addSubObject(piece);
  piece->setReleaseWhenRemoved(true);
}

}  // namespace velku
