#pragma once

#include <string>
#include <vector>

#include "platform/anim/Juggler.h"
#include "view/gameobj/GameObject.h"

namespace velku {

class Furniture;

// The values of a catalogue record's `layer`: "over" goes on the over layer, anything else under.
struct FurnitureLayer {
  static inline const std::string UNDER_LAYER = "under";
  static inline const std::string OVER_LAYER = "over";
};

// One of the bakery grid's four layers: 17 x 17 cells with the playable square (s, s) .. side n.
// It sorts its drawing by view depth, answers the placement tests of its pieces and sums them.
class Layer : public GameObject {
 public:
  Layer();

  const IntegerPair& startPoint() const { return startPoint_; }
  void setStartPoint(const IntegerPair& start) { startPoint_ = start; }
  const IntegerPair& currentSize() const { return currentSize_; }
  void setCurrentSize(const IntegerPair& size) { currentSize_ = size; }
  bool isGrid() const override { return false; }
  const std::string& type() const override;

  void reorderObject();
  // Inactive: half opacity and no touches.
  void setLayerActive(bool active);
  virtual bool isPlacable(const Furniture&) const { return true; }
  virtual bool isInsideOfMap(const Furniture&) const { return true; }
  int decorationPtsSum() const;
  int materialLimitSum() const;
  bool overlapWithChildren(const GameObject& other) const override;
  std::vector<std::shared_ptr<Furniture>> findFurnitureByCode(const std::string& code) const;

 protected:
  int s() const { return startPoint_.x; }
  int n() const { return currentSize_.x; }

 private:
  IntegerPair startPoint_;
  IntegerPair currentSize_;
};

// Floor tiles, walls and the street cells. A piece taken off is only hidden, ready to come back.
class UnderLayer : public Layer {
 public:
  bool addSubObject(const Ptr& child, int index = -1) override;
  bool takeOverSubObject(const Ptr& child) override;
  void removeSubObject(const Ptr& child) override;
  // Takes a replaced piece off for good: it leaves the drawing and is released.
  void releaseSubObject(const Ptr& child);
  bool isPlacable(const Furniture& piece) const override;
  bool isInsideOfMap(const Furniture& piece) const override;
};

// Furniture, machines, hangers and figures; re-sorted every 0.1 s while on the stage, and each
// piece numbered among those of its type.
class OverLayer : public Layer {
 public:
  ~OverLayer() override;
  bool addSubObject(const Ptr& child, int index = -1) override;
  bool takeOverSubObject(const Ptr& child) override;
  void recalcIndexFor(const std::string& type);
  // The held piece stands in the grid and the child list for the path test, undrawn.
  void placeGhostObject(int x, int y, const Ptr& object);
  void removeGhostObject(int x, int y, const Ptr& object);
  bool isPlacable(const Furniture& piece) const override;
  bool isInsideOfMap(const Furniture& piece) const override;

 protected:
  void onAddedToStage() override;
  void onRemovedFromStage() override;

 private:
  void markGhost(int x, int y, const GameObject& object, GameObject* value);
  platform::JugglerId reorderTimer_ = 0;
};

// The piece held in decorate mode: drawn here, but neither parented nor in the grid, so that it
// can move freely.
class DecoLayer : public Layer {
 public:
  bool addSubObject(const Ptr& child, int index = -1) override;
  // The first held piece whose origin is the cell.
  GameObject* getObjectAt(int x, int y) const override;
  void removeSubObject(const Ptr& child) override;
  void removeAllSubObjects();

 private:
  std::vector<Ptr> held_;
};

}  // namespace velku
