#pragma once

#include <string>
#include <vector>

#include "data/vo/ItemVO.h"
#include "util/IntegerPair.h"

namespace velku {

// A piece that can be placed on the bakery map: furniture, decoration, wall or floor tile. Its
// code is the picture name of its first orientation. The player's level decides only whether
// it can be bought: it always costs its table price.
class GameObjectVO : public ItemVO {
 public:
  explicit GameObjectVO(nlohmann::json raw);

  std::string code() const override { return codes_.empty() ? std::string() : codes_.front(); }
  // Picture names of the orientations, in order.
  const std::vector<std::string>& codes() const { return codes_; }
  // Tiles covered in orientation 0.
  IntegerPair size() const { return IntegerPair(sizeX_, sizeY_); }
  // "under" for walls and floor tiles, "over" for the other pieces.
  const std::string& layer() const { return layer_; }
  int decoPts() const { return decoPts_; }
  int materialLimit() const { return materialLimit_; }
  int itemSet() const { return itemSet_; }
  int placeExp() const { return placeExp_; }
  bool isGrid() const { return true; }
  // Pieces owned and not placed: the stash.
  int owningCnt() const;

 protected:
  std::shared_ptr<AbstractValueObject> cloneObject() const override {
    return std::make_shared<GameObjectVO>(rawData());
  }

 private:
  std::vector<std::string> codes_;
  int sizeX_;
  int sizeY_;
  std::string layer_;
  int decoPts_;
  int materialLimit_;
  int itemSet_;
  int placeExp_;
};

using GameObjectPtr = std::shared_ptr<GameObjectVO>;

}  // namespace velku
