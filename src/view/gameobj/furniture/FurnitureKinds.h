#pragma once

#include <memory>

#include "view/gameobj/furniture/Furniture.h"

namespace velku {

class BreadVO;

class Clerk;

// A piece hung on a back wall: setting its cell turns it to face out of that wall, and turning it
// moves it to the first cell after the corner on the other wall.
class Hanger : public Furniture {
 public:
  using Furniture::Furniture;
  IntegerPair initPosition() const override;
  bool setPosition(const IntegerPair& cell) override;
  void rotate() override;
};

class Chair : public Furniture {
 public:
  using Furniture::Furniture;
  // The cell direction the seat faces: (0, 1) at rotation 0, (1, 0) at rotation 1.
  IntegerPair lookatDirection() const;
  double viewDepth() const override { return Furniture::viewDepth() - 0.3; }

 protected:
  // Which table a chair serves is the table's to know.
  bool holdsNothingOfItsOwn() const override { return true; }
};

// A table takes touches in play only while an empty plate waits on it.
class Table : public Furniture {
 public:
  using Furniture::Furniture;
  const std::shared_ptr<Chair>& chair() const { return chair_; }
  void setChair(std::shared_ptr<Chair> chair) { chair_ = std::move(chair); }
  // The seated customer; the table does not keep a customer who has gone.
  std::shared_ptr<GameObject> customer() const { return customer_.lock(); }
  void setCustomer(const std::shared_ptr<GameObject>& customer) { customer_ = customer; }
  bool emptyPlate() const { return emptyPlate_; }
  // The bread a seated customer eats, shown on the table top.
  void placeBread(const BreadVO& bread);
  void placeEmptyPlate();
  void clearTable();
  // Gold for a cleared plate: the extra "clearTableReward" (none loaded: 0).
  static int clearReward();
  // Unpaired, as a new table is until the pairing step runs.
  void renew() override;

 protected:
  // Free of a plate and a customer.
  bool holdsNothingOfItsOwn() const override;
  void updateTouchableState() override;
  void onDecorateTouch(platform::TouchEvent& event) override;

 private:
  std::shared_ptr<Chair> chair_;
  void startClear();
  void afterClear();

  std::weak_ptr<GameObject> customer_;
  bool emptyPlate_ = false;
};

// The cash counter with its clerk: its footprint takes in the clerk's cell behind it.
class Casher : public Furniture {
 public:
  explicit Casher(GameObjectPtr vo);
  ~Casher() override;
  // Null when the character table has no clerk.
  const std::shared_ptr<Clerk>& clerk() const { return clerk_; }
  // Behind the counter on its layer; in decorate mode a hidden child of the counter.
  void drawClerk();
  void rotate() override;
  void dispose() override;
  IntegerPair gridStartPoint() const override;
  IntegerPair gridSize() const override;
  // The counter's own footprint alone.
  bool overlapWithChildren(const GameObject& other) const override { return overlapWith(other); }
  // The one cell in front of the counter, where customers pay.
  std::vector<IntegerPair> interactionPoints() const override;

 protected:
  void onAddedToStage() override;

 private:
  std::shared_ptr<Clerk> clerk_;
  platform::ListenerId clerkStateListener_ = 0;
};

// Floor tiles and walls: never picked up from the map; a placed one replaces what lies in its cell.
class UnderLayerFurniture : public Furniture {
 public:
  using Furniture::Furniture;
  IntegerPair initPosition() const override;
  void confirmPlace() override;

 protected:
  bool holdsNothingOfItsOwn() const override { return true; }
  void updateTouchableState() override { setTouchable(true); }
  void onDecorateTouch(platform::TouchEvent& event) override;
};

class Wall : public UnderLayerFurniture {
 public:
  using UnderLayerFurniture::UnderLayerFurniture;
  bool setPosition(const IntegerPair& cell) override;
  void draw() override;

 protected:
  void notIndicated() override;
  void removeNotIndicatedEffect() override;

 private:
  std::shared_ptr<platform::Image> backWall_;
  std::unique_ptr<TextureHold> backWallTexture_;
  // The rotation backWall_ was drawn for.
  int backWallIdx_ = 0;
};

class Tile : public UnderLayerFurniture {
 public:
  using UnderLayerFurniture::UnderLayerFurniture;
  IntegerPair initPosition() const override;
};

// Builds the kind of piece that a catalogue record's type names.
class FurnitureFactory {
 public:
  static FurniturePtr makeFurniture(const GameObjectPtr& vo);
};

}  // namespace velku
