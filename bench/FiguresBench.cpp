// A frame of the shop with 12 figures walking and 20 pieces of trash against the same shop without
// them, on the software renderer; a route across the bakery against a plain breadth-first search
// written here; and a route from the cache against a search.
#include <chrono>
#include <deque>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchBakery.h"
#include "Limits.h"
#include "batch/queue/GameAction.h"
#include "data/character/CharacterDataManager.h"
#include "platform/anim/Juggler.h"
#include "view/gameobj/character/Character.h"
#include "view/gameobj/character/CharacterActionConstant.h"
#include "view/gameobj/character/PathFinder.h"
#include "view/gameobj/etc/TrashObject.h"
#include "view/gameobj/layer/Layer.h"

namespace {

using bench::Bakery;
using bench::Clock;
using bench::msPerIteration;
using velku::IntegerPair;

constexpr int kFigures = 12;
constexpr int kTrash = 20;
constexpr double kFrameSeconds = 1.0 / 60;
// The free columns of the serving bakery, between its stands, chairs and counter.
constexpr int kWalkColumns[] = {1, 2, 4, 5, 6, 8, 9, 11, 12, 13};

void loadFigures() {
  const std::filesystem::path app(VELKU_APP_DIR);
  auto& records = velku::CharacterDataManager::getInstance();
  records.loadFromJson(bench::readJson(app / "package" / velku::CharacterDataManager::TABLE));
  int waiting = 0;
  for (const auto& record : records.normalCustomers()) {
    ++waiting;
    velku::GameAssetManager::getInstance().loadSwf(record->textureName(), "app:/package/swf/" + record->textureName() + ".vlib",
                                                   [&waiting] { --waiting; });
  }
  while (waiting > 0) platform::MainThreadQueue::instance().drain();
}

velku::GameActionPtr moveTo(const IntegerPair& cell) {
  return std::make_shared<velku::GameAction>(velku::CharacterActionConstant::MOVE_TO, velku::GameAction::Params{cell});
}

// Both frames in turn: the figures and trash are hidden for the bare shop's frame.
void BM_WalkingFiguresAndTrashOverAnEmptyShop(benchmark::State& state) {
  Bakery bakery(bench::servingBakeryText());
  loadFigures();
  auto& map = *velku::GameMap::getInstance()->userMap();
  const IntegerPair s = map.startPoint();
  const auto& pool = velku::CharacterDataManager::getInstance().normalCustomers();
  std::vector<std::shared_ptr<platform::DisplayObject>> added;
  for (int i = 0; i < kFigures; ++i) {
    const int column = kWalkColumns[i % std::size(kWalkColumns)];
    auto figure = std::make_shared<velku::Character>(pool[static_cast<std::size_t>(i) % pool.size()]);
    figure->setPosition(IntegerPair(s.x + column, s.y + 1 + i % 3));
    map.overLayer()->addSubObject(figure);
    // Up and down its column for longer than the run.
    for (int leg = 0; leg < 200; ++leg)
      figure->pushAction(moveTo(IntegerPair(s.x + column, leg % 2 == 0 ? s.y + 12 : s.y + 1)));
    added.push_back(figure);
  }
  // The trash lies where the camera sees it, so that every piece is drawn.
  for (int i = 0; i < kTrash; ++i) {
    auto trash = std::make_shared<velku::TrashObject>();
    trash->setPosition(IntegerPair(s.x + kWalkColumns[i % std::size(kWalkColumns)], s.y + 4 + i / 10 * 4));
    map.overLayer()->addSubObject(trash);
    added.push_back(trash);
  }
  const auto show = [&added](bool shown) {
    for (const auto& object : added) object->setVisible(shown);
  };
  Clock::duration ours{}, bare{};
  for (auto _ : state) {
    show(false);
    auto t = Clock::now();
    bakery.canvas.draw(*bakery.stage);
    bare += Clock::now() - t;
    show(true);
    t = Clock::now();
    platform::Juggler::main().advanceTime(kFrameSeconds);
    bakery.canvas.draw(*bakery.stage);
    ours += Clock::now() - t;
  }
  for (const auto& object : added) map.overLayer()->removeSubObject(std::static_pointer_cast<velku::GameObject>(object));
  state.counters["figures_ms"] = msPerIteration(ours, state);
  state.counters["bare_ms"] = msPerIteration(bare, state);
  bench::expectAtMost(state, "12 walking figures and 20 trash over the bare shop",
                      msPerIteration(ours, state) / msPerIteration(bare, state), 1.5);
}
BENCHMARK(BM_WalkingFiguresAndTrashOverAnEmptyShop)->Unit(benchmark::kMillisecond);

// The shortest walk by plain breadth-first search over the same movable cells, as unit steps.
std::vector<IntegerPair> breadthFirst(const velku::UserMap& map, const IntegerPair& from, const IntegerPair& to) {
  constexpr int side = velku::GameConstants::USER_MAP_SIZE;
  const IntegerPair steps[] = {IntegerPair(-1, 0), IntegerPair(1, 0), IntegerPair(0, -1), IntegerPair(0, 1)};
  std::vector<int> cameBy(side * side, -1);
  std::deque<IntegerPair> open{from};
  cameBy[from.x * side + from.y] = 4;
  while (!open.empty()) {
    const IntegerPair at = open.front();
    open.pop_front();
    if (at == to) break;
    for (int d = 0; d < 4; ++d) {
      const IntegerPair next(at.x + steps[d].x, at.y + steps[d].y);
      if (next.x < 0 || next.y < 0 || next.x >= side || next.y >= side || cameBy[next.x * side + next.y] >= 0) continue;
      if (!(next == to) && !map.isMovablePoint(next.x, next.y)) continue;
      cameBy[next.x * side + next.y] = d;
      open.push_back(next);
    }
  }
  std::vector<IntegerPair> route;
  for (IntegerPair at = to; !(at == from);) {
    const int d = cameBy[at.x * side + at.y];
    if (d < 0) return {};
    route.push_back(steps[d]);
    at = IntegerPair(at.x - steps[d].x, at.y - steps[d].y);
  }
  return {route.rbegin(), route.rend()};
}

// From the street cell (0,16) to the shop's far corner and from the entrance to it: searches
// against breadth-first, and the cache against a search.
void BM_RoutesOverBreadthFirstAndFromTheCache(benchmark::State& state) {
  Bakery bakery(bench::servingBakeryText());
  auto& map = *velku::GameMap::getInstance()->userMap();
  const IntegerPair corner(map.startPoint().x + 1, map.startPoint().y + 1);
  const IntegerPair street = map.spawners().front();
  if (!velku::PathFinder::astarToPoint(map, street, corner, {.noCache = true}) || breadthFirst(map, street, corner).empty()) {
    state.SkipWithError("no walk across the bakery");
    return;
  }
  velku::PathFinder::astarToPoint(map, street, corner);
  Clock::duration search{}, plain{}, cached{};
  for (auto _ : state) {
    auto t = Clock::now();
    benchmark::DoNotOptimize(velku::PathFinder::astarToPoint(map, street, corner, {.noCache = true}));
    search += Clock::now() - t;
    t = Clock::now();
    benchmark::DoNotOptimize(breadthFirst(map, street, corner));
    plain += Clock::now() - t;
    t = Clock::now();
    benchmark::DoNotOptimize(velku::PathFinder::astarToPoint(map, street, corner));
    cached += Clock::now() - t;
  }
  state.counters["search_us"] = msPerIteration(search, state) * 1000;
  state.counters["bfs_us"] = msPerIteration(plain, state) * 1000;
  state.counters["cached_us"] = msPerIteration(cached, state) * 1000;
  bench::expectAtMost(state, "route across the bakery over breadth-first search",
                      msPerIteration(search, state) / msPerIteration(plain, state), 3);
  bench::expectAtMost(state, "cached route over a search (at most 1/20)",
                      msPerIteration(cached, state) / msPerIteration(search, state), 1.0 / 20);
}
BENCHMARK(BM_RoutesOverBreadthFirstAndFromTheCache)->Unit(benchmark::kMicrosecond);

}  // namespace
