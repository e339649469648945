#pragma once

#include <string>

namespace velku {

// The `type` texts of map objects; the first ten are also the catalogue types of placeable pieces.
struct GameObjectType {
  static inline const std::string WALL = "wall";
  static inline const std::string TILE = "tile";
  static inline const std::string HANGER = "hanger";
  static inline const std::string DECO = "deco";
  static inline const std::string FREEZER = "freezer";
  static inline const std::string STAND = "stand";
  static inline const std::string OVEN = "oven";
  static inline const std::string CASHER = "casher";
  static inline const std::string TABLE = "table";
  static inline const std::string CHAIR = "chair";
  static inline const std::string LAYER = "layer";
  static inline const std::string MAP = "map";
  static inline const std::string CHARACTER = "character";
};

}  // namespace velku
