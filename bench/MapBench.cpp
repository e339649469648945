// A frame of a full 14 x 14 bakery against a bare SDL_RenderCopy loop over the same pictures at the
// same places, the map save's write and rebuild against raw zlib of the same text, and the
// placement check of a held piece against one walk across the bakery.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <zlib.h>

#include "data/ItemDataManager.h"
#include "data/asset/GameAssetManager.h"
#include "data/asset/SWFDomains.h"
#include "data/asset/TextureDataManager.h"
#include "data/constants/GameConstants.h"
#include "data/vo/GameObjectVO.h"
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
#include "view/gameobj/character/PathFinder.h"
#include "view/gameobj/deco/FurniturePlaceCheck.h"
#include "view/gameobj/furniture/FurnitureKinds.h"
#include "view/gameobj/layer/Layer.h"

namespace {

using Clock = std::chrono::steady_clock;

nlohmann::json readJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in);
}

// The side-14 bakery of a neighbour: walls on both back edges, floor everywhere inside and a piece
// of furniture on every other inner cell.
std::string fullBakeryText() {
  const char* pieces[] = {"30_0", "6_1", "10_0", "12_1", "255_0", "251_0", "70_1", "62_0", "260_0", "60_1"};
  std::string text;
  int next = 0;
  for (int x = 0; x < 14; ++x) {
    for (int y = 0; y < 14; ++y) {
      const bool wall = x == 0 || y == 0;
      std::string cell = x == 0 && y == 0 ? "0_0" : x == 0 ? "2_1" : y == 0 ? "2_0" : "1_0";
      std::string over = "0_0";
      if (y == 0 && x % 3 == 1) over = "16_0";
      else if (!wall && (x + y) % 2 == 0 && !(x == 13 && y == 12)) over = pieces[next++ % 10];
      text += cell + "|" + over + ",";
    }
  }
  text.pop_back();
  return text;
}

// The side-14 bakery of a busy shop: a column of ten stands, a column of ten chairs and the counter,
// every one of them reachable from the entrance.
std::string servingBakeryText() {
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

double msPerIteration(Clock::duration total, const benchmark::State& state) {
  return std::chrono::duration<double, std::milli>(total).count() / static_cast<double>(state.iterations());
}

// Both frames in turn; "bakery_ms" must stay far below 16.
void BM_FullBakeryFrameOverRaw(benchmark::State& state) {
  Bakery bakery;
  Clock::duration ours{}, raw{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    bakery.drawRaw();
    const auto t1 = Clock::now();
    bakery.canvas.draw(*bakery.stage);
    raw += t1 - t0;
    ours += Clock::now() - t1;
  }
  state.counters["pictures"] = static_cast<double>(bakery.places.size());
  state.counters["raw_ms"] = msPerIteration(raw, state);
  state.counters["bakery_ms"] = msPerIteration(ours, state);
  state.counters["ratio"] = msPerIteration(ours, state) / msPerIteration(raw, state);
}
BENCHMARK(BM_FullBakeryFrameOverRaw)->Unit(benchmark::kMillisecond);

std::string rawCompress(const std::string& text) {
  uLongf size = compressBound(static_cast<uLong>(text.size()));
  std::string packed(size, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(text.data()), text.size(),
            Z_BEST_COMPRESSION);
  packed.resize(size);
  return packed;
}

// Writing the map save object and rebuilding the bakery from it, each against zlib alone on the
// same text.
void BM_MapSaveAndRebuildOverZlib(benchmark::State& state) {
  Bakery bakery;
  auto& map = *velku::GameMap::getInstance()->userMap();
  const nlohmann::json saved = map.saveData();
  const std::string packed = rawCompress(bakery.text);
  Clock::duration write{}, rebuild{}, deflate{}, inflate{};
  for (auto _ : state) {
    auto t = Clock::now();
    benchmark::DoNotOptimize(map.saveData());
    write += Clock::now() - t;
    t = Clock::now();
    map.setSaveData(saved);
    rebuild += Clock::now() - t;
    t = Clock::now();
    benchmark::DoNotOptimize(rawCompress(bakery.text));
    deflate += Clock::now() - t;
    t = Clock::now();
    std::string out(bakery.text.size(), '\0');
    uLongf size = out.size();
    uncompress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(packed.data()), packed.size());
    benchmark::DoNotOptimize(out);
    inflate += Clock::now() - t;
  }
  state.counters["write_ms"] = msPerIteration(write, state);
  state.counters["rebuild_ms"] = msPerIteration(rebuild, state);
  state.counters["write_over_zlib"] = msPerIteration(write, state) / msPerIteration(deflate, state);
  state.counters["rebuild_over_zlib"] = msPerIteration(rebuild, state) / msPerIteration(inflate, state);
}
BENCHMARK(BM_MapSaveAndRebuildOverZlib)->Unit(benchmark::kMillisecond);

// The whole placement check of a pot held in a corner, walking to every counter, chair and stand,
// against one fresh walk from the entrance to the farthest free cell.
void BM_PlaceCheckOverOneWalk(benchmark::State& state) {
  Bakery bakery(servingBakeryText());
  auto& map = *velku::GameMap::getInstance()->userMap();
  auto held = velku::FurnitureFactory::makeFurniture(std::dynamic_pointer_cast<velku::GameObjectVO>(
      velku::ItemDataManager::getInstance().findItemByCode("QXDECO0251")));
  held->setPosition(velku::IntegerPair(map.startPoint().x + 12, map.startPoint().y + 1));
  map.liftOntoDecoLayer(held);
  const velku::IntegerPair farthest(map.startPoint().x + 1, map.startPoint().y + 1);
  Clock::duration check{}, walk{};
  std::string result;
  for (auto _ : state) {
    auto t = Clock::now();
    result = velku::FurniturePlaceCheck::checkPlaceCond(map, held).code();
    check += Clock::now() - t;
    t = Clock::now();
    benchmark::DoNotOptimize(velku::PathFinder::astarToPoint(map, map.entrance(), farthest, {.noCache = true}));
    walk += Clock::now() - t;
  }
  if (result != "no_error") state.SkipWithError(("the check answered " + result).c_str());
  map.decoLayer()->removeSubObject(held);
  state.counters["check_ms"] = msPerIteration(check, state);
  state.counters["walk_ms"] = msPerIteration(walk, state);
  state.counters["check_over_walk"] = msPerIteration(check, state) / msPerIteration(walk, state);
}
BENCHMARK(BM_PlaceCheckOverOneWalk)->Unit(benchmark::kMillisecond);

}  // namespace
