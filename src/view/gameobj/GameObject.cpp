/*
 * Implements a piece of the village: a display object that also records which of its cells its
 * sub-objects cover. attach() and detachSubObject() update the child list, the grids and the
 * parent pointer together, while the drawing is handled separately so that a child can change
 * parents without being taken off it first. Touches meet onClick() before any subclass handler;
 * during a tutorial it lets through the tap that matches the current indication and advances to
 * the next. checkIndication() walks down the tree to mark the wanted piece and apply the
 * not-indicated effect to the others.
 */
#include "view/gameobj/GameObject.h"

#include <algorithm>

#include "data/IndicationHelper.h"
#include "data/QuestDataManager.h"
#include "data/asset/SWFDomains.h"
#include "data/asset/TextureHold.h"
#include "data/constants/DebugFlags.h"
#include "data/constants/GameConstants.h"
#include "data/vo/HelpIndicatorVO.h"
#include "platform/anim/Juggler.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/Touch.h"
#include "util/LogTag.h"
#include "util/Logger.h"
#include "view/gameobj/GameMap.h"
#include "view/gameobj/Line.h"
#include "view/gameobj/PositionUtil.h"
#include "view/gameobj/progress/GameObjectProgressGauge.h"
#include "view/gameobj/progress/PopoutItem.h"
#include "view/ui/IndicationMarker.h"

namespace velku {

namespace {

constexpr double MARKER_FPS = 12;
const std::string MARKER_PICTURE = "indication.png";

// Grids are indexed [x][y]. A negative size becomes 0, since converting it to an unsigned count
// would ask for an enormous vector.
std::vector<std::vector<GameObject*>> emptyGrid(const IntegerPair& size) {
  return std::vector<std::vector<GameObject*>>(static_cast<std::size_t>(std::max(size.x, 0)),
                                               std::vector<GameObject*>(static_cast<std::size_t>(std::max(size.y, 0))));
}

bool cameraIdle() {
  const GameMap* map = GameMap::existing();
  // Without a map there is no camera to be busy, so taps are accepted.
  return map == nullptr || map->camState() == CameraActionState::IDLE;
}

}  // namespace

GameObject::GameObject(IntegerPair size)
    : size_(size),
      grid_(emptyGrid(size)),
      saveGrid_(emptyGrid(size)),
      wrapper_(std::make_shared<platform::Sprite>()),
      subobjWrapper_(std::make_shared<platform::Sprite>()) {
  // Added first, so the piece's own picture and its hangers are drawn beneath the sub-objects.
  addChild(wrapper_);
  addChild(subobjWrapper_);
  // The tutorial filter comes first, before any handler of a subclass.
  addEventListener(platform::TouchEvent::TOUCH,
                   [this](platform::Event& event) { onClick(static_cast<platform::TouchEvent&>(event)); });
  addEventListener(platform::DisplayEvent::ADDED_TO_STAGE, [this](platform::Event&) { onAddedToStage(); });
  addEventListener(platform::DisplayEvent::REMOVED_FROM_STAGE, [this](platform::Event&) { onRemovedFromStage(); });
  drawGridOutline();
}

void GameObject::drawGridOutline() {
  if (!DebugFlags::DRAW_GAMEOBJ_GRID) return;
  if (outline_) outline_->removeFromParent();
  outline_ = std::make_shared<platform::Sprite>();
  const platform::Point corners[] = {{0, 0},
                                     PositionUtil::getTileDisplayCoord(IntegerPair(size_.x, 0)),
                                     PositionUtil::getTileDisplayCoord(size_),
                                     PositionUtil::getTileDisplayCoord(IntegerPair(0, size_.y))};
  for (std::size_t i = 0; i < 4; ++i) {
    // The remainder closes the outline: the side starting at corner 3 ends at corner 0.
    const platform::Point from = corners[i], to = corners[(i + 1) % 4];
    auto side = std::make_shared<Line>();
    side->setX(from.x);
    side->setY(from.y);
    // The line is drawn relative to its own position, hence the difference between the corners.
    side->lineTo(to.x - from.x, to.y - from.y);
    outline_->addChild(side);
  }
  wrapper_->addChild(outline_);
}

GameObject::~GameObject() {
  // A piece someone else still holds must not point back at a parent that is gone.
  for (const auto& child : subObjects_)
    if (child->parentObject_ == this) child->parentObject_ = nullptr;
}

void GameObject::startGauge(const std::string& caption) {
  if (gauge_) stopGauge();
  gaugeOnProgress_ = true;
  gauge_ = std::make_shared<GameObjectProgressGauge>();
  addChild(gauge_);
  gauge_->startGauge(caption);
  const platform::DisplayObject& holder = pictureHolder();
  // Read after the caption is in place, as the placement below uses the gauge's final size. With a
  // picture at x 100, 80 wide, and a gauge 40 wide, x is 100 + 40 - 20 = 120. Vertically, the
  // gauge's middle sits above the picture by 12% of its height.
  const platform::Rectangle bounds = holder.getBounds(this);
  gauge_->setX(bounds.x + bounds.width * 0.5f - gauge_->width() * 0.5f);
  gauge_->setY(bounds.y - bounds.height * 0.12f - gauge_->height() * 0.5f);
}

void GameObject::stopGauge() {
  if (!gauge_) return;
  // The member is emptied and the flag cleared before endupGauge() runs, so code reached from
  // there can call stopGauge() harmlessly or start a new gauge without this call disposing of it.
  const auto ending = std::move(gauge_);
  gauge_.reset();
  ending->removeFromParent();
  gaugeOnProgress_ = false;
  ending->endupGauge();
  ending->dispose();
}

double GameObject::gaugeLeftTime() const { return gauge_ ? gauge_->leftTime() : 0; }

void GameObject::popOutReward(const std::string& code, int cnt) {
  auto item = std::make_shared<PopoutItem>(code, cnt);
  // These are coordinates in the parent, which is why the item is added there and not to this
  // piece. Without a parent it is not put on the drawing.
  item->setX(x());
  item->setY(y());
  item->popout();
  if (parentObject_ != nullptr) parentObject_->addChild(item);
}

const std::string& GameObject::type() const {
  static const std::string none;
  return none;
}

// Refused while a grid piece has a parent, because detaching clears the cells found from the
// current position. A piece moved from (3, 4) to (5, 4) while attached would leave the parent's
// cell (3, 4) pointing at it. The drawing does not move here; attach() works out x and y from the
// cell.
bool GameObject::setPosition(const IntegerPair& cell) {
  if (parentObject_ != nullptr && isGrid()) {
    Logger::writeLog(LogTag::GENERAL, "remove parent first");
    return false;
  }
  position_ = cell;
  return true;
}

// Moves the drawing alone and leaves position_ as it was; a later attach() overwrites these
// coordinates from the cell.
bool GameObject::setScreenCoordPosition(platform::Point point) {
  if (parentObject_ != nullptr && isGrid()) {
    Logger::writeLog(LogTag::GENERAL, "remove parent first");
    return false;
  }
  setX(point.x);
  setY(point.y);
  return true;
}

bool GameObject::insideGrid(int x, int y) const { return x >= 0 && x < size_.x && y >= 0 && y < size_.y; }

// Writes the child, or null to clear it, into each cell it covers in grid_, but only into its
// origin cell in saveGrid_. A 2 x 2 piece thus fills four cells of the first and one of the
// second. Cells beyond the edge are skipped. The pointers do not own anything; subObjects_ keeps
// the child alive.
void GameObject::markCells(GameObject& child, GameObject* value) {
  const IntegerPair start = child.gridStartPoint();
  const IntegerPair extent = child.gridSize();
  for (int x = start.x; x < start.x + extent.x; ++x)
    for (int y = start.y; y < start.y + extent.y; ++y)
      if (insideGrid(x, y)) grid_[x][y] = value;
  const IntegerPair origin = child.position();
  if (insideGrid(origin.x, origin.y)) saveGrid_[origin.x][origin.y] = value;
}

bool GameObject::addSubObject(const Ptr& child, int index) {
  if (GameObject* old = child->parentObject_) old->removeSubObject(child);
  attach(child, index, &platform::DisplayObjectContainer::addChildAt);
  return true;
}

// Takes the child out of the old parent's records but not off its drawing, leaving that move to
// adoptChildAt(), where addSubObject() removes it fully first.
bool GameObject::takeOverSubObject(const Ptr& child) {
  if (GameObject* old = child->parentObject_) old->detachSubObject(child);
  attach(child, -1, &platform::DisplayObjectContainer::adoptChildAt);
  return true;
}

void GameObject::attach(const Ptr& child, int index, AddToDrawing addToDrawing) {
  subObjects_.push_back(child);
  if (child->isGrid()) markCells(*child, child.get());
  const platform::Point point = PositionUtil::getTileDisplayCoord(child->position());
  child->setX(point.x);
  child->setY(point.y);
  // The index counts within the chosen holder, not in subObjects_, which keeps the order of
  // adding. A negative index appends, and one past the end is cut back: 9 with three children
  // becomes 3.
  platform::Sprite& holder = child->isHanger() ? *wrapper_ : *subobjWrapper_;
  (holder.*addToDrawing)(child, index < 0 ? holder.numChildren() : std::min(index, holder.numChildren()));
  child->parentObject_ = this;
}

void GameObject::removeSubObject(const Ptr& child) {
  // The argument may refer to the very element that detaching erases, so a copy keeps the child
  // alive and reachable for the step after it.
  const Ptr keep = child;
  if (detachSubObject(keep)) keep->removeFromParent();
}

bool GameObject::detachSubObject(const Ptr& child) {
  const auto found = std::find(subObjects_.begin(), subObjects_.end(), child);
  if (found == subObjects_.end()) return false;
  if (child->isGrid()) markCells(*child, nullptr);
  child->parentObject_ = nullptr;
  // Erased last, because child may refer to this element and is still used above.
  subObjects_.erase(found);
  return true;
}

// Drops the child from the list alone: its cells, its parent pointer and its place in the drawing
// stay as they are.
bool GameObject::eraseSubObject(const Ptr& child) {
  const auto found = std::find(subObjects_.begin(), subObjects_.end(), child);
  if (found == subObjects_.end()) return false;
  subObjects_.erase(found);
  return true;
}

// Null means either an empty cell or one outside the grid.
GameObject* GameObject::getObjectAt(int x, int y) const { return insideGrid(x, y) ? grid_[x][y] : nullptr; }

GameObject* GameObject::getObjectAtSaveGrid(int x, int y) const { return insideGrid(x, y) ? saveGrid_[x][y] : nullptr; }

// Forgets which cells are taken but keeps the sub-objects themselves.
void GameObject::initGrid() {
  grid_ = emptyGrid(size_);
  saveGrid_ = emptyGrid(size_);
}

// Areas that merely touch do not overlap: a piece at x 0 with width 2 covers 0 and 1, so one
// starting at x 2 is clear of it.
bool GameObject::overlapWith(const GameObject& other) const {
  const IntegerPair a = gridStartPoint(), as = gridSize(), b = other.gridStartPoint(), bs = other.gridSize();
  return a.x < b.x + bs.x && b.x < a.x + as.x && a.y < b.y + bs.y && b.y < a.y + as.y;
}

bool GameObject::overlapWithPoint(const IntegerPair& cell) const {
  const IntegerPair start = gridStartPoint(), extent = gridSize();
  return cell.x >= start.x && cell.x < start.x + extent.x && cell.y >= start.y && cell.y < start.y + extent.y;
}

// A piece without children answers by its own area. One with children answers by theirs, so a gap
// between them counts as free even though it lies within the parent's area.
bool GameObject::overlapWithChildren(const GameObject& other) const {
  if (!overlapWith(other)) return false;
  if (subObjects_.empty()) return true;
  return std::any_of(subObjects_.begin(), subObjects_.end(),
                     [&other](const Ptr& child) { return child->overlapWithChildren(other); });
}

std::vector<GameObject::Ptr> GameObject::findSubObjectsByType(const std::string& wanted) const {
  std::vector<Ptr> found;
  std::copy_if(subObjects_.begin(), subObjects_.end(), std::back_inserter(found),
               [&wanted](const Ptr& child) { return child->type() == wanted; });
  return found;
}

std::vector<GameObject::Ptr> GameObject::findSubObjectsByTypeSortedByPos(const std::string& wanted) const {
  auto found = findSubObjectsByType(wanted);
  // Stable, so pieces with equal cell order stay in the order they were added.
  std::stable_sort(found.begin(), found.end(), [](const Ptr& a, const Ptr& b) { return cellOrder(*a) < cellOrder(*b); });
  return found;
}

// Besides the current target, a piece counts when its name is among the exceptional indications;
// null entries there are passed over.
bool GameObject::isIndicated(const std::string& target) const {
  if (name() == target) return true;
  const auto& exceptional = IndicationHelper::getInstance().exceptionalIndications();
  return std::any_of(exceptional.begin(), exceptional.end(),
                     [this](const IndicationHelper::Indication& each) { return each && each->target == name(); });
}

void GameObject::onClick(platform::TouchEvent& event) {
  IndicationHelper& helper = IndicationHelper::getInstance();
  const IndicationHelper::Indication indication = helper.currentIndication();
  const platform::Touch* ending = event.getTouch(this, platform::TouchPhase::ENDED);
  // A tap is one finger being lifted while the camera is idle and no gauge runs here, so the end
  // of a pan or pinch does not count.
  const bool singleTap = ending != nullptr && event.touches().size() == 1 && cameraIdle() && !gaugeOnProgress_;
  if (!singleTap) {
    // Anything but a tap is also held back while an indication is active, which keeps the player
    // from panning the map away from the marked piece.
    if (indication) event.stopImmediatePropagation();
    return;
  }
  if (indication && !isIndicated(indication->target)) {
    Logger::writeLog(LogTag::INDICATION, "Indication does not match( " + indication->target + ", " + name() + " )");
    event.stopImmediatePropagation();
  } else if (indication) {
    // The event is not stopped here, so the subclass handlers still carry out the tap that
    // advanced the tutorial.
    helper.goNextIndication();
    Logger::writeLog(LogTag::INDICATION, "Next indication");
  } else if (QuestDataManager::getInstance().isTutorial()) {
    // In a tutorial with no current indication, no tap on a piece has an effect in later handlers.
    event.stopImmediatePropagation();
  }
}

void GameObject::checkIndication() {
  const IndicationHelper::Indication indication = IndicationHelper::getInstance().currentIndication();
  if (indication && isIndicated(indication->target)) {
    removeNotIndicatedEffect();
    // A marker already on show is kept, so repeated checks neither stack markers nor move the map
    // again.
    if (!marker_) showMarker(indication->offset);
  } else if (indication) {
    removeMarker();
    notIndicated();
  } else if (QuestDataManager::getInstance().isTutorial()) {
    notIndicated();
  } else {
    removeNotIndicatedEffect();
  }
  // Iterates over a copy, since a child's check that adds or removes pieces would invalidate
  // iterators into the list.
  const auto children = subObjects_;
  for (const auto& child : children) child->checkIndication();
}

void GameObject::showMarker(platform::Point offset) {
  markerTexture_ = std::make_unique<TextureHold>(SWFDomains::EFFECTS, MARKER_PICTURE);
  const auto atlas = markerTexture_->atlas();
  if (!atlas) {
    Logger::writeLog(LogTag::INDICATION, "no marker picture " + MARKER_PICTURE);
    // With marker_ still null, the next checkIndication() tries again.
    markerTexture_.reset();
    return;
  }
  marker_ = std::make_shared<IndicationPointer>(atlas->getTextures(), MARKER_FPS);
  // A tap on the pointer is a tap on the piece beneath it.
  marker_->setTouchable(false);
  // The juggler advances the clip's frames, so removeMarker() has to take it out again.
  platform::Juggler::main().add(marker_);
  addChild(marker_);
  marker_->followPopups();
  // Adds the bakery grid's start to turn the piece's cell into a world cell, then aims two cells
  // lower on both axes: a piece at (6, 4) centres the map on start + (4, 2).
  if (GameMap* map = GameMap::existing())
    map->placeTileOnCenterInScreen(IntegerPair(GameConstants::USER_MAP_START_X + position_.x - 2,
                                               GameConstants::USER_MAP_START_Y + position_.y - 2));
  drawIndication(*marker_, offset);
}

// Centres the clip on the piece, then shifts it: a piece 100 wide, a clip 40 wide and an offset of
// 5 give x = 50 - 20 + 5 = 35.
void GameObject::drawIndication(platform::MovieClip& clip, platform::Point offset) {
  clip.setX(width() * 0.5f - clip.width() * 0.5f + offset.x);
  clip.setY(height() * 0.5f - clip.height() * 0.5f + offset.y);
}

void GameObject::removeMarker() {
  if (!marker_) return;
  platform::Juggler::main().remove(marker_.get());
  marker_->removeFromParent(true);
  marker_.reset();
  // Released after the clip, which draws its frames from this texture.
  markerTexture_.reset();
}

}  // namespace velku
