#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "view/gameobj/GameObject.h"
#include "view/gameobj/MapText.h"

namespace velku {

class CharacterVO;
class DecoLayer;
class Furniture;
using FurniturePtr = std::shared_ptr<Furniture>;
class Layer;
class OverLayer;
class UnderLayer;
class UserVO;

// The bakery: 17 x 17 cells at world cell (15, 16), its four layers, the playable square from
// (s, s) with side n (s + n = 14), the street outside, and the map save and its rebuild.
class UserMap : public GameObject {
 public:
  static inline const std::string BASIC_TILE = "QXDECO0001";
  static inline const std::string BASIC_WALL = "QXDECO0002";

  UserMap();
  ~UserMap() override;

  const std::string& type() const override;
  // Pieces and figures go on the layers: always refused.
  bool addSubObject(const Ptr& child, int index = -1) override;

  // The start-up step: the street cells.
  void init();
  // The player's bakery from its "map" slot. No slot builds, grants and saves the default bakery;
  // a slot that does not hold a whole bakery of its saved size lays the default bakery with the
  // owned pieces, grants nothing and keeps the slot aside under UNREADABLE_MAP.
  void restoreUserMap(const nlohmann::json& saved);
  static constexpr const char* UNREADABLE_MAP = "map_unreadable";
  nlohmann::json saveData() const;
  // Writes saveData() to the "map" slot; false, with a log line, while a friend's bakery is on show.
  bool saveMap() const;
  // The rebuild from an object holding "mapData"; false when the text could not be read.
  bool setSaveData(const nlohmann::json& saved);
  void initSystemTiles();
  bool isMovablePoint(int x, int y, bool checkDecoLayer = false) const;
  void extendUserMap();
  // Takes every figure off the map, the player character included.
  void removeAllCharacters();
  // The player character while it stands on the map.
  Ptr player() const;
  // Where a new player character stands: the last one's cell while no piece covers it, else the
  // first interior cell that no piece covers (x, then y); none, logged, when all are covered.
  std::optional<IntegerPair> playerCell() const;
  // Puts the figure on the furniture layer in place of the current player character.
  void setPlayer(const Ptr& figure);
  // A new player character of that character record once its library is loaded; none, logged,
  // for an unknown code or a library name that is not a plain file name.
  void setPlayerCharacter(const std::string& characterCode);
  bool isPlacable(const Furniture& piece) const;
  bool isInsideOfMap(const Furniture& piece) const;

  const IntegerPair& startPoint() const { return startPoint_; }
  const IntegerPair& currentSize() const { return currentSize_; }
  void setStartPoint(const IntegerPair& start);
  void setCurrentSize(const IntegerPair& size);
  const IntegerPair& entrance() const { return entrance_; }
  const std::vector<IntegerPair>& spawners() const { return spawners_; }
  const UserVO* owner() const { return owner_; }
  void setOwner(const UserVO* owner) { owner_ = owner; }
  bool isOwnMap() const;
  const std::shared_ptr<UnderLayer>& underLayer() const { return underLayer_; }
  const std::shared_ptr<OverLayer>& overLayer() const { return overLayer_; }
  const std::shared_ptr<DecoLayer>& decoLayer() const { return decoLayer_; }
  int decoPtsSum() const;
  bool ovenChanged = false;
  bool standChanged = false;
  bool freezerChanged = false;

  // Takes the piece off its layer onto the deco layer, at half opacity, without releasing it.
  void liftOntoDecoLayer(const std::shared_ptr<Furniture>& piece);

  // Side of the player's own map: 8 plus the extension steps owned.
  static int ownedMapSize();
  static constexpr int FIRST_SIZE = 8;
  static constexpr int LAST_SIZE = 14;

 private:
  // New empty layers, not yet shown; showLayers puts them on the map above any shown before,
  // takeDown takes those off.
  void makeLayers();
  void showLayers();
  void takeDown(const std::vector<Ptr>& layers);
  // The street and the entrance corridor, taking over the bare street cells of `shown` (when
  // given) that lie where they would be laid.
  void layStreet(const Layer* shown);
  // Whether the player's own stock, when known, bounds the map's size and pieces as laid.
  bool cutsToStock() const;
  // Lays the cells read from a stored text; `extend` lets a larger owned size grow the square.
  // Answers how many extensions ran.
  int rebuild(const std::vector<MapText::Cell>& cells, int side, bool extend);
  // Grants the floor and walls of the default bakery, lays it and saves it with its machines.
  void openNewBakery();
  // The cells of a saved map that holds a whole bakery of its saved size; else nothing and why.
  static std::optional<std::vector<MapText::Cell>> wholeBakery(const nlohmann::json& saved, int& side, std::string& fault);
  class Records;
  // The piece a cell's part lays: the one `shown` lays there when it would be just as new, else
  // a new one. Null for no piece.
  static FurniturePtr pieceFor(const MapText::Part& part, const IntegerPair& cell, const Layer& shown,
                               Records& records);
  static void lay(Layer& layer, const FurniturePtr& piece);
  void placeUnder(const MapText::Part& part, const IntegerPair& cell, const Layer& shown, Records& records);
  void placeOver(const MapText::Part& part, const IntegerPair& cell, const Layer& shown, Records& records);
  void moveOn(Layer& layer, const Ptr& piece, const IntegerPair& step);
  // What the laid bakery shows its owner holds: each piece's code with how many lie on the map,
  // and one extension of every step its size took.
  std::map<std::string, int> stockShownOnMap() const;
  // An extension's figures: those inside the old square go along with its pieces, and every walk
  // is planned again on the grown grid.
  void moveFiguresWithFurniture(int oldStart);
  // A tap that ends on the bakery sends the idle player character to the tapped cell.
  void onTap(platform::TouchEvent& event);
  void placePlayerCharacter(const std::shared_ptr<CharacterVO>& record);

  IntegerPair startPoint_;
  IntegerPair currentSize_;
  IntegerPair entrance_;
  std::vector<IntegerPair> spawners_;
  const UserVO* owner_;
  std::shared_ptr<Layer> systemLayer_;
  std::shared_ptr<UnderLayer> underLayer_;
  std::shared_ptr<OverLayer> overLayer_;
  std::shared_ptr<DecoLayer> decoLayer_;
  std::weak_ptr<GameObject> player_;
  std::optional<IntegerPair> lastPlayerCell_;
};

}  // namespace velku
