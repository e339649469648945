#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "data/ItemDataManager.h"
#include "data/LocalSlots.h"
#include "data/constants/GameConstants.h"
#include "data/storage/SaveDataClassification.h"
#include "data/vo/GameObjectVO.h"
#include "game/gamedata/GameDataFixture.h"
#include "util/IntegerPair.h"
#include "view/gameobj/GameMap.h"
#include "view/gameobj/MapText.h"
#include "view/gameobj/MapWiring.h"
#include "view/gameobj/UserMap.h"
#include "view/gameobj/furniture/FurnitureKinds.h"
#include "view/gameobj/layer/Layer.h"

namespace velku::test {

// The shipped content loaded by the game-data batch, which lays the player's bakery from the
// "map" slot (the default bakery for a new player), with the tile size of play.
class MapTest : public GameDataTest {
 protected:
  void SetUp() override {
    GameDataTest::SetUp();
    useTileSizeOfPlay();
  }
  static void useTileSizeOfPlay() {
    GameConstants::SCREEN_WIDTH = 1280;
    GameConstants::SCREEN_HEIGHT = 720;
    GameConstants::GRID_WIDTH = 160;
    GameConstants::GRID_HEIGHT = 80;
  }
  // Starts the process over on the same folders and loads the game data again.
  bool startGame() {
    freshProcess();
    useTileSizeOfPlay();
    MapWiring::install();
    return loadGameData();
  }
  void showMap() { root->addChildAt(GameMap::getInstance(), 0); }

  static GameMap& world() { return *GameMap::getInstance(); }
  static UserMap& bakery() { return *world().userMap(); }
  static OverLayer& over() { return *bakery().overLayer(); }
  static UnderLayer& under() { return *bakery().underLayer(); }
  static int stock(const std::string& code) { return ItemDataManager::getInstance().findItemByCode(code)->cnt(); }

  static FurniturePtr piece(const std::string& code, IntegerPair cell = IntegerPair(), int rotation = 0) {
    auto vo = std::dynamic_pointer_cast<GameObjectVO>(ItemDataManager::getInstance().findItemByCode(code));
    auto made = FurnitureFactory::makeFurniture(vo);
    if (rotation != 0) made->setCurrentTextureIdx(rotation);
    made->setPosition(cell);
    return made;
  }
  // Code and rotation of the piece whose origin is the cell, "" when none.
  static std::string originAt(const GameObject& layer, int x, int y) {
    const auto* found = dynamic_cast<const Furniture*>(layer.getObjectAtSaveGrid(x, y));
    return found == nullptr ? "" : found->vo()->code() + "_" + std::to_string(found->currentTextureIdx());
  }

  // An m x m map text of floor "1_0" and back walls "2_r", with the given cells replaced.
  static std::string mapText(int side, const std::map<std::pair<int, int>, std::string>& cells = {}) {
    std::string text;
    for (int x = 0; x < side; ++x) {
      for (int y = 0; y < side; ++y) {
        const auto found = cells.find({x, y});
        std::string under = x == 0 && y == 0 ? "0_0" : x == 0 ? "2_1" : y == 0 ? "2_0" : "1_0";
        text += (found != cells.end() ? found->second : under + "|0_0") + ",";
      }
    }
    text.pop_back();
    return text;
  }
  void writeMapSlot(const std::string& text, const std::string& itemSlot) {
    writeSave(nlohmann::json{{SaveDataClassification::MAP, {{"mapData", MapText::encode(text)}}},
                             {SaveDataClassification::ITEM, nlohmann::json::parse(itemSlot)}}
                  .dump());
  }
  static std::string storedMapText() {
    return MapText::decode(LocalSlots::load(SaveDataClassification::MAP).value("mapData", "")).value_or("(unreadable)");
  }
};

}  // namespace velku::test
