// A frame of a full 14 x 14 bakery against a bare SDL_RenderCopy loop over the same pictures at the
// same places, the map save's write and rebuild against raw zlib of the same text, and the
// placement check of a held piece against one walk across the bakery; decorate mode's frame, with
// one layer at half opacity, against a play frame of the same bakery; a frame zoomed in on a
// corner of the bakery, the painter skipping what is out of sight, against one without that.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <zlib.h>

#include "BenchBakery.h"
#include "Limits.h"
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

using bench::Bakery;
using bench::Clock;
using bench::msPerIteration;
using bench::servingBakeryText;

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

// The bakery drawn twice in turn on each run, `drawSecond(false)` setting up the first drawing
// and `drawSecond(true)` the second, each after `settling` frames drawn untimed in the same way:
// the time each takes in all.
std::pair<Clock::duration, Clock::duration> timeTwoFrames(benchmark::State& state, Bakery& bakery,
                                                          const std::function<void(bool)>& drawSecond, int settling = 0) {
  Clock::duration first{}, second{};
  for (auto _ : state) {
    for (Clock::duration* total : {&first, &second}) {
      drawSecond(total == &second);
      for (int frame = 0; frame < settling; ++frame) bakery.canvas.draw(*bakery.stage);
      const auto t = Clock::now();
      bakery.canvas.draw(*bakery.stage);
      *total += Clock::now() - t;
    }
  }
  return {first, second};
}

// Both frames in turn: every layer active for play, and in decorate mode the layer that is not
// being edited at half opacity (the floor while pieces are edited, the pieces while the floor is),
// each as it is drawn once the mode has lasted a few frames (its first frames are the
// decorate-mode trip's and the panning's).
void BM_DecorateModeFrameOverPlay(benchmark::State& state, bool editingPieces) {
  Bakery bakery;
  auto& map = *velku::GameMap::getInstance()->userMap();
  velku::Layer& faded = editingPieces ? static_cast<velku::Layer&>(*map.underLayer()) : *map.overLayer();
  const auto [play, decorate] =
      timeTwoFrames(state, bakery, [&faded](bool decorating) { faded.setLayerActive(!decorating); }, 2);
  faded.setLayerActive(true);
  state.counters["play_ms"] = msPerIteration(play, state);
  state.counters["decorate_ms"] = msPerIteration(decorate, state);
  bench::expectAtMost(state, editingPieces ? "decorate frame, floor faded, over play" : "decorate frame, pieces faded, over play",
                      msPerIteration(decorate, state) / msPerIteration(play, state), 1.3);
}
BENCHMARK_CAPTURE(BM_DecorateModeFrameOverPlay, editing_pieces, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecorateModeFrameOverPlay, editing_floor, false)->Unit(benchmark::kMillisecond);

// Decorate mode with the floor faded while the camera pans a few pixels every frame, as under a
// dragging finger: each frame draws the faded layer anew, none past the frame budget.
void BM_DecorateModePanningFrames(benchmark::State& state) {
  Bakery bakery;
  auto& world = *velku::GameMap::getInstance();
  velku::Layer& faded = *world.userMap()->underLayer();
  faded.setLayerActive(false);
  const velku::Camera before = world.cam();
  Clock::duration longest{};
  int frame = 0;
  for (auto _ : state) {
    velku::Camera panned = before;
    panned.x += 3 * (frame % 40 - 20);
    ++frame;
    world.setCam(panned);
    const auto t = Clock::now();
    bakery.canvas.draw(*bakery.stage);
    longest = std::max(longest, Clock::now() - t);
  }
  world.setCam(before);
  faded.setLayerActive(true);
  bench::expectAtMost(state, "decorate mode panning, longest frame, ms",
                      std::chrono::duration<double, std::milli>(longest).count(), 16);
}
BENCHMARK(BM_DecorateModePanningFrames)->Iterations(120)->Unit(benchmark::kMillisecond);

// Both frames in turn with the camera zoomed in on the bakery's front corner, so that most of the
// bakery and its background lie off the screen: the painter skipping what is out of sight, and
// the painter handing everything to SDL, which clips it.
void BM_FullBakeryFrameCulledOverUnculled(benchmark::State& state) {
  Bakery bakery;
  auto& map = *velku::GameMap::getInstance();
  const velku::Camera before = map.cam();
  map.placeTileOnCenterInScreen(velku::IntegerPair(15 + 12, 16 + 12));
  map.setScale(static_cast<float>(velku::GameConstants::MAX_ZOOM));
  platform::Painter& painter = bakery.canvas.renderer()->painter();
  const auto [unculled, culled] = timeTwoFrames(state, bakery, [&painter](bool culling) { painter.setCulling(culling); });
  map.setCam(before);
  state.counters["culled_ms"] = msPerIteration(culled, state);
  state.counters["unculled_ms"] = msPerIteration(unculled, state);
  bench::expectAtMost(state, "bakery frame culled over unculled", msPerIteration(culled, state) / msPerIteration(unculled, state),
                      0.8);
}
BENCHMARK(BM_FullBakeryFrameCulledOverUnculled)->Unit(benchmark::kMillisecond);

std::string rawCompress(const std::string& text) {
  uLongf size = compressBound(static_cast<uLong>(text.size()));
  std::string packed(size, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(text.data()), text.size(),
            Z_BEST_COMPRESSION);
  packed.resize(size);
  return packed;
}

// Writing the map save object and rebuilding the bakery from it, each against zlib alone on the
// same text; the rebuild within 50 inflates.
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
  bench::expectAtMost(state, "map rebuild over a bare inflate", msPerIteration(rebuild, state) / msPerIteration(inflate, state),
                      50);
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
