/*
 * Reads a placeable piece from its record and works out how many owned pieces are off the map,
 * asking the map through a hook.
 */
#include "data/vo/GameObjectVO.h"

#include "data/BakeryMapHooks.h"
#include "data/vo/ValueConversion.h"

namespace velku {
namespace {

std::vector<std::string> readOrientations(const nlohmann::json& raw) {
  std::vector<std::string> codes;
  for (int k = 1; k <= 4; ++k) {
    std::string name = vo::readText(raw, "rotate" + std::to_string(k));
    // Gaps close up: with only rotate1 and rotate3 filled, the codes have indices 0 and 1.
    if (!name.empty()) codes.push_back(std::move(name));
  }
  return codes;
}

}  // namespace

GameObjectVO::GameObjectVO(nlohmann::json raw)
    : ItemVO(std::move(raw)),
      codes_(readOrientations(rawData())),
      sizeX_(vo::readInt(rawData(), "sizeX")),
      sizeY_(vo::readInt(rawData(), "sizeY")),
      layer_(vo::readText(rawData(), "layer")),
      decoPts_(vo::readInt(rawData(), "decoPts")),
      materialLimit_(vo::readInt(rawData(), "materialLimit")),
      itemSet_(vo::readInt(rawData(), "itemset")),
      placeExp_(vo::readInt(rawData(), "placeExp")) {}

int GameObjectVO::owningCnt() const {
  const auto& placedCount = BakeryMapHooks::getInstance().placedCount;
  std::string type = this->type();
  const char* mapLayer = (type == "wall" || type == "tile") ? "under" : "over";
  // Without a hook every owned piece counts as unplaced; with one, 5 owned and 2 placed leave 3.
  return cnt() - (placedCount ? placedCount(code(), mapLayer) : 0);
}

}  // namespace velku
