/*
 * Keeps the objects of the bakery on layers and decides which cells a piece may take. UnderLayer
 * holds floor tiles and walls, showing and hiding them as they come and go; OverLayer holds what
 * stands or hangs above, numbers its furniture by type and sorts it by depth on a timer while on
 * the stage; DecoLayer keeps its own list of children. The placing rules share one scheme: row and
 * column s() are for walls and hangers, and the floor runs from s() + 1 up to but not including
 * s() + n().
 */
#include "view/gameobj/layer/Layer.h"

#include <algorithm>

#include "data/constants/GameConstants.h"
#include "util/LogTag.h"
#include "util/Logger.h"
#include "view/gameobj/GameMap.h"
#include "view/gameobj/GameObjectType.h"
#include "view/gameobj/PositionUtil.h"
#include "view/gameobj/UserMap.h"
#include "view/gameobj/furniture/Furniture.h"

namespace velku {

namespace {

constexpr float INACTIVE_ALPHA = 0.5f;

// True means refused. The caller has to take the object off its old parent first, as
// UnderLayerFurniture::confirmPlace does.
bool refuseParented(const GameObject& child) {
  if (child.parentObject() == nullptr) return false;
  Logger::writeLog(LogTag::FURNITURE_HANDLING, "this object already has parent");
  return true;
}

const Furniture* asFurniture(const GameObject& object) { return dynamic_cast<const Furniture*>(&object); }

// Whether [from, from + extent) lies in [low, high).
bool spans(int from, int extent, int low, int high) { return low <= from && from + extent <= high; }

// Null while no GameMap exists. The pointer leads into the user map, so it is for immediate use
// and not for keeping.
const IntegerPair* entranceCell() {
  const GameMap* world = GameMap::existing();
  return world != nullptr ? &world->userMap()->entrance() : nullptr;
}

}  // namespace

Layer::Layer() : GameObject(IntegerPair(GameConstants::USER_MAP_SIZE, GameConstants::USER_MAP_SIZE)) {
  setOpacitySteady(true);
}

const std::string& Layer::type() const { return GameObjectType::LAYER; }

void Layer::reorderObject() {
  subobjWrapper()->sortChildren([](const platform::DisplayObject& a, const platform::DisplayObject& b) {
    const auto* first = dynamic_cast<const GameObject*>(&a);
    const auto* second = dynamic_cast<const GameObject*>(&b);
    // Lower depths come first among the children. A chair takes 0.3 off its depth and so sorts
    // before another object that would otherwise tie with it.
    return first != nullptr && second != nullptr && first->viewDepth() < second->viewDepth();
  });
}

void Layer::setLayerActive(bool active) {
  setAlpha(active ? 1.0f : INACTIVE_ALPHA);
  setTouchable(active);
}

// Sums over furniture; other children, such as the clerk standing on the layer, have no record to
// count and are skipped.
int Layer::decorationPtsSum() const {
  int sum = 0;
  for (const auto& child : subObjects())
    if (const Furniture* piece = asFurniture(*child)) sum += piece->vo()->decoPts();
  return sum;
}

int Layer::materialLimitSum() const {
  int sum = 0;
  for (const auto& child : subObjects())
    if (const Furniture* piece = asFurniture(*child)) sum += piece->vo()->materialLimit();
  return sum;
}

bool Layer::overlapWithChildren(const GameObject& other) const {
  const IntegerPair start = other.gridStartPoint(), extent = other.gridSize();
  // The footprint is compared with the layer's square, which starts at 0: a start of -2 with an
  // extent of 2 ends at 0 and so lies outside. The answer is then false, meaning no overlap and
  // not that the place is allowed; isInsideOfMap judges that.
  const bool outside = start.x + extent.x <= 0 || start.y + extent.y <= 0 || start.x >= size().x || start.y >= size().y;
  if (outside || subObjects().empty()) return false;
  return std::any_of(subObjects().begin(), subObjects().end(),
                     [&other](const Ptr& child) { return child->overlapWithChildren(other); });
}

std::vector<std::shared_ptr<Furniture>> Layer::findFurnitureByCode(const std::string& code) const {
  std::vector<std::shared_ptr<Furniture>> found;
  for (const auto& child : subObjects())
    if (auto piece = std::dynamic_pointer_cast<Furniture>(child); piece && piece->vo()->code() == code) found.push_back(piece);
  return found;
}

bool UnderLayer::addSubObject(const Ptr& child, int index) {
  if (refuseParented(*child)) return false;
  GameObject::addSubObject(child, index);
  // Undoes the hiding done by removeSubObject, so a piece taken off and put back is seen again.
  child->setVisible(true);
  return true;
}

bool UnderLayer::takeOverSubObject(const Ptr& child) {
  GameObject::takeOverSubObject(child);
  child->setVisible(true);
  return true;
}

void UnderLayer::removeSubObject(const Ptr& child) {
  // A child that was not on this layer keeps its visibility.
  if (detachSubObject(child)) child->setVisible(false);
}

// Removes a piece for good, where removeSubObject leaves it fit to be added again. The caller must
// hold a pointer of its own, since child is still used after it has been detached.
void UnderLayer::releaseSubObject(const Ptr& child) {
  detachSubObject(child);
  child->setReleaseWhenRemoved(true);
  child->removeFromParent();
  child->dispose();
}

// Overlap is not tested, because a placed tile or wall replaces what lies in its cell. The corner
// is inside the map for a wall but is refused here.
bool UnderLayer::isPlacable(const Furniture& piece) const {
  if (piece.type() != GameObjectType::WALL) return isInsideOfMap(piece);
  const IntegerPair& at = piece.position();
  return isInsideOfMap(piece) && !(at.x == s() && at.y == s());
}

bool UnderLayer::isInsideOfMap(const Furniture& piece) const {
  const IntegerPair& at = piece.position();
  const IntegerPair& extent = piece.size();
  // With s() = 5 and n() = 10 a wall of one cell may lie at (5, 9) or (14, 5) but not at (6, 6),
  // while a tile may lie from 6 to 14 on both axes.
  if (piece.type() == GameObjectType::WALL)
    return spans(at.x, extent.x, s(), s() + n()) && spans(at.y, extent.y, s(), s() + n()) && (at.x == s() || at.y == s());
  return spans(at.x, extent.x, s() + 1, s() + n()) && spans(at.y, extent.y, s() + 1, s() + n());
}

OverLayer::~OverLayer() {
  // The timer's callback captures a bare this, so it must not outlive a layer destroyed while
  // still on the stage.
  if (reorderTimer_ != 0) platform::Juggler::main().removeByID(reorderTimer_);
}

// The index is ignored, since the timer sorts the children by depth anyway.
bool OverLayer::addSubObject(const Ptr& child, int) {
  GameObject::addSubObject(child);
  if (asFurniture(*child) != nullptr) recalcIndexFor(child->type());
  return true;
}

bool OverLayer::takeOverSubObject(const Ptr& child) {
  GameObject::takeOverSubObject(child);
  if (asFurniture(*child) != nullptr) recalcIndexFor(child->type());
  return true;
}

// Numbers the furniture of one type from 1 in cell order, ties keeping child order. Numbers are
// not lasting: an added piece that sorts first becomes 1 and pushes the others up.
void OverLayer::recalcIndexFor(const std::string& wanted) {
  std::vector<Furniture*> pieces;
  for (const auto& child : subObjects())
    if (child->type() == wanted)
      if (auto* piece = dynamic_cast<Furniture*>(child.get())) pieces.push_back(piece);
  std::stable_sort(pieces.begin(), pieces.end(),
                   [](const Furniture* a, const Furniture* b) { return cellOrder(*a) < cellOrder(*b); });
  int number = 0;
  for (Furniture* piece : pieces) piece->setIndex(++number);
}

// Marks the cells from the given corner, not from the object's own position: a size of 2 by 1 at
// (7, 4) covers (7, 4) and (8, 4). A null value clears them.
void OverLayer::markGhost(int x, int y, const GameObject& object, GameObject* value) {
  for (int column = x; column < x + object.size().x; ++column)
    for (int row = y; row < y + object.size().y; ++row) setGridCell(column, row, value);
}

void OverLayer::placeGhostObject(int x, int y, const Ptr& object) {
  markGhost(x, y, *object, object.get());
  appendSubObject(object);
}

// Needs the same x, y and size as at placing; if the object was turned in between, other cells
// would be cleared and some marks would stay.
void OverLayer::removeGhostObject(int x, int y, const Ptr& object) {
  markGhost(x, y, *object, nullptr);
  eraseSubObject(object);
}

bool OverLayer::isPlacable(const Furniture& piece) const {
  const IntegerPair& at = piece.position();
  if (piece.type() == GameObjectType::HANGER)
    return isInsideOfMap(piece) && !overlapWithChildren(piece) && !(at.x == s() && at.y == s());
  // The grid footprint counts here, not the bare size. With s() = 5, a counter at (8, 6) with
  // rotation 0 starts at (8, 5) for its clerk and is refused, as the floor begins at 6.
  const IntegerPair start = piece.gridStartPoint(), footprint = piece.gridSize();
  if (!spans(start.x, footprint.x, s() + 1, s() + n()) || !spans(start.y, footprint.y, s() + 1, s() + n())) return false;
  // The entrance must stay free; without a game map this test is skipped.
  if (const IntegerPair* entrance = entranceCell(); entrance != nullptr && piece.overlapWithPoint(*entrance)) return false;
  return !overlapWithChildren(piece);
}

bool OverLayer::isInsideOfMap(const Furniture& piece) const {
  const IntegerPair& at = piece.position();
  const IntegerPair& extent = piece.size();
  if (piece.type() == GameObjectType::HANGER)
    return s() + extent.x <= at.x + 1 && at.x + 1 <= s() + n() && spans(at.y, extent.y, s(), s() + n()) &&
           (at.x == s() || at.y == s());
  return spans(at.x, extent.x, s() + 1, s() + n()) && spans(at.y, extent.y, s() + 1, s() + n());
}

void OverLayer::onAddedToStage() {
  // One timer at a time: a second one would overwrite the id and leave the first impossible to
  // remove.
  if (reorderTimer_ != 0) return;
  reorderTimer_ = platform::Juggler::main().repeatCall([this] { reorderObject(); }, GameConstants::VIEW_DEPTH_REORDER_TIME);
}

void OverLayer::onRemovedFromStage() {
  if (reorderTimer_ == 0) return;
  platform::Juggler::main().removeByID(reorderTimer_);
  reorderTimer_ = 0;
}

bool DecoLayer::addSubObject(const Ptr& child, int index) {
  if (refuseParented(*child)) return false;
  held_.push_back(child);
  const platform::Point point = PositionUtil::getTileDisplayCoord(child->position());
  child->setScreenCoordPosition(point);
  // A negative index means on top, and one past the end is cut back: with 3 children, 9 becomes 3.
  addChildAt(child, index < 0 ? numChildren() : std::min(index, numChildren()));
  return true;
}

GameObject* DecoLayer::getObjectAt(int x, int y) const {
  // Matches the object's own cell, not the rest of its footprint.
  const auto found = std::find_if(held_.begin(), held_.end(), [x, y](const Ptr& object) {
    return object->position().x == x && object->position().y == y;
  });
  return found == held_.end() ? nullptr : found->get();
}

void DecoLayer::removeSubObject(const Ptr& child) {
  const auto found = std::find(held_.begin(), held_.end(), child);
  if (found == held_.end()) return;
  // The argument may refer to the very entry erased below, or that entry may be the last owner, so
  // a copy keeps the object alive to the end.
  const Ptr keep = child;
  held_.erase(found);
  // An object that has since moved to another parent is left there.
  if (keep->parent() == this) keep->removeFromParent();
}

void DecoLayer::removeAllSubObjects() {
  // Works on a copy because removeSubObject erases from held_ during the loop.
  const auto copy = held_;
  for (const auto& each : copy) removeSubObject(each);
}

}  // namespace velku
