#pragma once

// The bakery that the map and figure benchmarks draw: a neighbour's side-14 shop from a map text
// on a 1280 x 720 stage with the software canvas, and every picture it draws for a bare SDL loop.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "data/ItemDataManager.h"
#include "data/UserDataManager.h"
#include "data/asset/GameAssetManager.h"
#include "data/asset/SWFDomains.h"
#include "data/asset/TextureDataManager.h"
#include "data/constants/GameConstants.h"
#include "data/vo/UserVO.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/display/Image.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/storage/StorageRoots.h"
#include "view/gameobj/GameMap.h"
#include "view/gameobj/MapText.h"
#include "view/gameobj/UserMap.h"

namespace bench {

using Clock = std::chrono::steady_clock;

inline nlohmann::json readJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in);
}

// The side-14 bakery of a neighbour: walls on both back edges, floor everywhere inside and a piece
// of furniture on every other inner cell.
inline std::string fullBakeryText() {
  const char* pieces[] = {"30_0", "6_1", "10_0", "12_1", "255_0", "251_0", "70_1", "62_0", "260_0", "60_1"};
  std::string text;
  int next = 0;
  for (int x = 0; x < 14; ++x) {
    for (int y = 0; y < 14; ++y) {
      const bool wall = x == 0 || y == 0;
      std::string cell = x == 0 && y == 0 ? "0_0" : x == 0 ? "2_1" : y == 0 ? "2_0" : "1_0";
      std::string over = "0_0";
      if (y == 0 && x % 3 == 1) over = "16_0";
      else if (x == 7 && y == 7) over = "4_0";  // the counter no bakery goes without
      else if (!wall && (x + y) % 2 == 0 && !(x == 13 && y == 12)) over = pieces[next++ % 10];
      text += cell + "|" + over + ",";
    }
  }
  text.pop_back();
  return text;
}

// The side-14 bakery of a busy shop: a column of ten stands, a column of ten chairs and the counter,
// every one of them reachable from the entrance.
inline std::string servingBakeryText() {
  std::string text;
  for (int x = 0; x < 14; ++x) {
    for (int y = 0; y < 14; ++y) {
      std::string cell = x == 0 && y == 0 ? "0_0" : x == 0 ? "2_1" : y == 0 ? "2_0" : "1_0";
      std::string over = "0_0";
      if (x == 3 && y >= 1 && y <= 10) over = "6_0";
      else if (x == 7 && y >= 1 && y <= 10) over = "12_0";
      else if (x == 10 && y == 5) over = "4_0";
      text += cell + "|" + over + ",";
    }
  }
  text.pop_back();
  return text;
}

struct Bakery {
  explicit Bakery(std::string mapText = fullBakeryText()) {
    platform::StorageRoots::configure(VELKU_APP_DIR, std::filesystem::temp_directory_path() / "velku_map_bench");
    velku::GameConstants::SCREEN_WIDTH = 1280;
    velku::GameConstants::SCREEN_HEIGHT = 720;
    velku::GameConstants::GRID_WIDTH = 160;
    velku::GameConstants::GRID_HEIGHT = 80;
    const std::filesystem::path app(VELKU_APP_DIR);
    velku::TextureDataManager::getInstance().loadFromJson(readJson(app / "package/json/TextureData.json"));
    velku::ItemDataManager::getInstance().loadDecoItemFromJson(readJson(app / "assets/KO/json/DecoItemData.json"));
    int loaded = 0;
    for (const auto& [domain, file] : {std::pair{velku::SWFDomains::GAME_OBJECTS, "GameObj.vlib"},
                                       std::pair{velku::SWFDomains::BACKGROUND, "Background.vlib"}})
      velku::GameAssetManager::getInstance().loadSwf(domain, "app:/package/swf/" + std::string(file), [&loaded] { ++loaded; });
    while (loaded < 2) platform::MainThreadQueue::instance().drain();

    neighbour.setUid("bench_neighbour");
    auto& map = *velku::GameMap::getInstance();
    map.userMap()->setOwner(&neighbour);
    text = std::move(mapText);
    map.userMap()->setSaveData({{"mapData", velku::MapText::encode(text)}});
    stage->addChild(velku::GameMap::getInstance());
    map.placeTileOnCenterInScreen(velku::IntegerPair(15 + 7, 16 + 7));
    canvas.draw(*stage);
    collect(*stage);
  }
  ~Bakery() {
    // The map outlives this bakery: it must not keep pointing at this bakery's owner.
    velku::GameMap::getInstance()->userMap()->setOwner(velku::UserDataManager::getInstance().user().get());
    for (auto& [surface, texture] : raw) SDL_DestroyTexture(texture);
  }

  // Every picture drawn, with its place on the stage, for the bare loop.
  void collect(const platform::DisplayObject& object) {
    if (!object.visible()) return;
    if (const auto* image = dynamic_cast<const platform::Image*>(&object); image != nullptr && image->texture()) {
      SDL_Surface* surface = image->texture()->surface();
      auto& texture = raw[surface];
      if (texture == nullptr) {
        texture = SDL_CreateTextureFromSurface(canvas.sdlRenderer(), surface);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      }
      const platform::Rectangle box = image->getBounds(stage.get());
      places.push_back({texture, {box.x, box.y, box.width, box.height}});
    }
    if (const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&object))
      for (int i = 0; i < container->numChildren(); ++i) collect(*container->getChildAt(i));
  }

  void drawRaw() {
    SDL_Renderer* r = canvas.sdlRenderer();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (const auto& [texture, place] : places) SDL_RenderCopyF(r, texture, nullptr, &place);
    SDL_RenderFlush(r);
  }

  velku::UserVO neighbour;
  std::string text;
  std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(1280, 720);
  platform::SoftwareCanvas canvas{1280, 720};
  std::map<SDL_Surface*, SDL_Texture*> raw;
  std::vector<std::pair<SDL_Texture*, SDL_FRect>> places;
};

inline double msPerIteration(Clock::duration total, const benchmark::State& state) {
  return std::chrono::duration<double, std::milli>(total).count() / static_cast<double>(state.iterations());
}

}  // namespace bench
