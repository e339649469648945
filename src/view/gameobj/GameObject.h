#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "util/IntegerPair.h"

namespace platform {
class MovieClip;
class Touch;
class TouchEvent;
}  // namespace platform

namespace velku {

class GameObjectProgressGauge;
class IndicationPointer;
class TextureHold;

// Everything on the isometric map: a node with a footprint (`size`) at an origin cell
// (`position`) of its parent's grid. It keeps two grids over its children: the child covering
// each cell, and the child whose origin each cell is. Its own picture and wall hangers are drawn
// in `wrapper`, every other child above them in `subobjWrapper`.
class GameObject : public platform::Sprite {
 public:
  using Ptr = std::shared_ptr<GameObject>;

  explicit GameObject(IntegerPair size);
  ~GameObject() override;
  // The owning pointer of an object found in a grid.
  static Ptr shared(GameObject* object) {
    return object != nullptr ? std::static_pointer_cast<GameObject>(object->sharedFromThis()) : nullptr;
  }

  const IntegerPair& size() const { return size_; }
  const IntegerPair& position() const { return position_; }
  // Refused (false, logged "remove parent first") for a grid object that has a parent.
  virtual bool setPosition(const IntegerPair& cell);
  bool setScreenCoordPosition(platform::Point point);
  platform::Point screenCoordPosition() const { return {x(), y()}; }

  virtual IntegerPair gridStartPoint() const { return position_; }
  virtual IntegerPair gridSize() const { return size_; }
  virtual double viewDepth() const { return position_.x + position_.y; }
  virtual const std::string& type() const;
  virtual bool isGrid() const { return true; }
  virtual bool isHanger() const { return false; }

  GameObject* parentObject() const { return parentObject_; }
  void setParentObject(GameObject* parent) { parentObject_ = parent; }
  bool releaseWhenRemoved() const { return releaseWhenRemoved_; }
  virtual void setReleaseWhenRemoved(bool release) { releaseWhenRemoved_ = release; }
  const std::vector<Ptr>& subObjects() const { return subObjects_; }
  const std::shared_ptr<platform::Sprite>& wrapper() const { return wrapper_; }
  const std::shared_ptr<platform::Sprite>& subobjWrapper() const { return subobjWrapper_; }

  // False when refused. The child leaves its old parent first.
  virtual bool addSubObject(const Ptr& child, int index = -1);
  virtual void removeSubObject(const Ptr& child);
  // Takes a child of another object, shown on the same stage, without it leaving the stage.
  virtual bool takeOverSubObject(const Ptr& child);
  // Null for an empty cell or one outside the grid.
  virtual GameObject* getObjectAt(int x, int y) const;
  GameObject* getObjectAtSaveGrid(int x, int y) const;
  void initGrid();

  bool overlapWith(const GameObject& other) const;
  bool overlapWithPoint(const IntegerPair& cell) const;
  virtual bool overlapWithChildren(const GameObject& other) const;
  std::vector<Ptr> findSubObjectsByType(const std::string& type) const;
  // Ordered by 100 x + y of their origin cells (see cellOrder).
  std::vector<Ptr> findSubObjectsByTypeSortedByPos(const std::string& type) const;
  // An object's place in cell order: 100 x + y of its origin cell.
  static int cellOrder(const GameObject& object) { return 100 * object.position().x + object.position().y; }

  // The tutorial marker over the indicated object, and the tints of the others; goes down the tree.
  void checkIndication();
  bool isIndicated(const std::string& target) const;
  bool hasIndicationMarker() const { return marker_ != nullptr; }
  bool gaugeOnProgress() const { return gaugeOnProgress_; }

  // The action gauge over the object's picture. One per object: a second start ends the gauge
  // shown, and a stop without a gauge does nothing.
  virtual void startGauge(const std::string& caption = "");
  virtual void stopGauge();
  // Seconds until the gauge shown is full; 0 without one.
  double gaugeLeftTime() const;
  const std::shared_ptr<GameObjectProgressGauge>& gauge() const { return gauge_; }
  // An icon of the item hops out from the object's place in its parent.
  void popOutReward(const std::string& code, int cnt);

 protected:
  virtual void onAddedToStage() {}
  virtual void onRemovedFromStage() {}
  virtual void drawIndication(platform::MovieClip& clip, platform::Point offset);
  // What the gauge is centred over.
  virtual const platform::DisplayObject& pictureHolder() const { return *wrapper_; }
  virtual void notIndicated() { removeMarker(); }
  virtual void removeNotIndicatedEffect() { removeMarker(); }
  void removeMarker();
  // The footprint's outline, drawn only behind the debug switch DRAW_GAMEOBJ_GRID.
  void drawGridOutline();
  void setGaugeOnProgress(bool running) { gaugeOnProgress_ = running; }
  void setSize(const IntegerPair& size) { size_ = size; }
  // For the subclasses that move a detached object: no parent test.
  void placeAt(const IntegerPair& cell) { position_ = cell; }
  void markCells(GameObject& child, GameObject* value);
  // The list and grid parts of removeSubObject, leaving the drawing alone; false for a stranger.
  bool detachSubObject(const Ptr& child);
  // Joins the list only: no cells, no drawing, no parent link.
  void appendSubObject(const Ptr& child) { subObjects_.push_back(child); }
  bool eraseSubObject(const Ptr& child);
  void setGridCell(int x, int y, GameObject* value) {
    if (insideGrid(x, y)) grid_[x][y] = value;
  }
  bool insideGrid(int x, int y) const;

 private:
  using AddToDrawing = void (platform::DisplayObjectContainer::*)(std::shared_ptr<platform::DisplayObject>, int);
  void attach(const Ptr& child, int index, AddToDrawing addToDrawing);
  void onClick(platform::TouchEvent& event);
  void showMarker(platform::Point offset);

  IntegerPair size_;
  IntegerPair position_;
  std::vector<Ptr> subObjects_;
  std::vector<std::vector<GameObject*>> grid_;
  std::vector<std::vector<GameObject*>> saveGrid_;
  GameObject* parentObject_ = nullptr;
  std::shared_ptr<platform::Sprite> wrapper_;
  std::shared_ptr<platform::Sprite> subobjWrapper_;
  bool releaseWhenRemoved_ = true;
  bool gaugeOnProgress_ = false;
  std::shared_ptr<platform::Sprite> outline_;
  std::shared_ptr<GameObjectProgressGauge> gauge_;
  std::shared_ptr<IndicationPointer> marker_;
  std::unique_ptr<TextureHold> markerTexture_;
};

}  // namespace velku
