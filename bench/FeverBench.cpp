// A frame of the fever parade, the leader with 15 customers in tow, against a frame of the same
// shop outside fever with 16 customers walking, on the software renderer.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchBakery.h"
#include "Limits.h"
#include "batch/queue/GameAction.h"
#include "data/character/CharacterDataManager.h"
#include "data/character/CharacterTypeConstants.h"
#include "platform/anim/Juggler.h"
#include "view/gameobj/character/CharacterActionConstant.h"
#include "view/gameobj/character/CharacterFactory.h"
#include "view/gameobj/character/CustomerSpawnHandler.h"
#include "view/gameobj/character/FeverCustomer.h"
#include "view/gameobj/layer/Layer.h"

namespace {

using bench::Bakery;
using bench::Clock;
using bench::msPerIteration;
using velku::IntegerPair;

// With the leader the parade counts 16 figures, so the ordinary group is built with 16 as well.
constexpr int kFollowers = 15;
constexpr double kFrameSeconds = 1.0 / 60;

// Needs a Bakery built first, which sets the storage roots. Each finished load lowers the counter
// from its callback, and draining the main queue goes on until it is back at zero. The callbacks
// hold a reference to that local counter, so the function must not return earlier.
void loadFigures() {
  const std::filesystem::path app(VELKU_APP_DIR);
  auto& records = velku::CharacterDataManager::getInstance();
  records.loadFromJson(bench::readJson(app / "package" / velku::CharacterDataManager::TABLE));
  std::vector<std::string> libraries{"Fever_Leader"};
  for (const auto& record : records.normalCustomers()) libraries.push_back(record->textureName());
  int waiting = 0;
  for (const auto& name : libraries) {
    ++waiting;
    velku::GameAssetManager::getInstance().loadSwf(name, "app:/package/swf/" + name + ".vlib", [&waiting] { --waiting; });
  }
  while (waiting > 0) platform::MainThreadQueue::instance().drain();
}

// The benchmark picks from this list by index modulo its size, so at least one NORMAL record has
// to exist.
std::vector<std::shared_ptr<velku::CharacterVO>> ordinaryRecords() {
  std::vector<std::shared_ptr<velku::CharacterVO>> found;
  for (const auto& record : velku::CharacterDataManager::getInstance().normalCustomers())
    if (record->type() == velku::CharacterTypeConstants::NORMAL) found.push_back(record);
  return found;
}

// The cast is unchecked: the record must be one for which the factory makes a Customer. The figure
// stays on the map's upper layer until the caller removes it.
std::shared_ptr<velku::Customer> customerAt(const std::shared_ptr<velku::CharacterVO>& record, const IntegerPair& cell,
                                            velku::UserMap& map) {
  auto figure = std::static_pointer_cast<velku::Customer>(velku::CharacterFactory::makeCharacter(record));
  figure->setPosition(cell);
  map.overLayer()->addSubObject(figure);
  return figure;
}

// Both frames in turn; each group is hidden during the other's frame.
void BM_FeverParadeOverTheSameShopOutsideFever(benchmark::State& state) {
  Bakery bakery(bench::servingBakeryText());
  loadFigures();
  auto& map = *velku::GameMap::getInstance()->userMap();
  const auto records = ordinaryRecords();
  const IntegerPair street = map.spawners()[0];

  std::vector<std::shared_ptr<velku::Customer>> parade, ordinary;
  velku::GameConstants::IS_FEVER = true;
  // On their way in from the street, where the leader picks them up with its first step.
  for (int i = 0; i < kFollowers; ++i) {
    // Records repeat when there are fewer than 15: with 4 of them, the last follower, i = 14,
    // takes record 2.
    parade.push_back(customerAt(records[static_cast<std::size_t>(i) % records.size()], street, map));
    parade.back()->spawn();
  }
  auto leader = std::static_pointer_cast<velku::FeverCustomer>(velku::CharacterFactory::makeCharacter(
      velku::CharacterDataManager::getInstance().findCharacterByCode(velku::CustomerSpawnHandler::FEVER_LEADER_CODE)));
  leader->setPosition(street);
  map.overLayer()->addSubObject(leader);
  // The follower count is read right after this call with no frame in between, so the customers
  // must already be spawned on the map by now.
  leader->startFever();
  // From here the group includes the leader, so hiding, showing and the final removal cover it
  // too.
  parade.insert(parade.begin(), leader);
  // Expects 16 entries for 15 customers, and is taken before the ordinary figures join the same
  // street cell.
  const bool collected = leader->followers().size() == static_cast<std::size_t>(kFollowers) + 1;

  for (int i = 0; i <= kFollowers; ++i) {
    auto figure = customerAt(records[static_cast<std::size_t>(i) % records.size()], street, map);
    figure->spawn();
    ordinary.push_back(figure);
  }
  // Only visibility changes; both groups stay on the layer throughout the run.
  const auto show = [](const std::vector<std::shared_ptr<velku::Customer>>& group, bool shown) {
    for (const auto& figure : group) figure->setVisible(shown);
  };
  if (!collected) {
    state.SkipWithError("the leader did not collect its followers");
    return;
  }
  Clock::duration fever{}, plain{};
  for (auto _ : state) {
    show(ordinary, false);
    show(parade, true);
    velku::GameConstants::IS_FEVER = true;
    // The clock starts after the groups and the flag are switched, so only the time step and the
    // drawing are measured.
    auto t = Clock::now();
    platform::Juggler::main().advanceTime(kFrameSeconds);
    bakery.canvas.draw(*bakery.stage);
    fever += Clock::now() - t;

    show(parade, false);
    show(ordinary, true);
    velku::GameConstants::IS_FEVER = false;
    t = Clock::now();
    platform::Juggler::main().advanceTime(kFrameSeconds);
    bakery.canvas.draw(*bakery.stage);
    plain += Clock::now() - t;
  }
  // The flag is static and was raised during the setup, so it is lowered here for whatever runs
  // next in this process.
  velku::GameConstants::IS_FEVER = false;
  // The map is a singleton that outlives the bakery; figures left on its layer would show up in a
  // later benchmark's shop.
  for (const auto* group : {&parade, &ordinary})
    for (const auto& figure : *group) map.overLayer()->removeSubObject(figure);
  state.counters["fever_ms"] = msPerIteration(fever, state);
  state.counters["plain_ms"] = msPerIteration(plain, state);
  // Both averages divide by the same iteration count, so this is the ratio of the total times: 6
  // ms of fever over 4 ms of plain gives 1.5, just at the limit.
  bench::expectAtMost(state, "a fever frame (leader and 15 followers) over the same shop outside fever",
                      msPerIteration(fever, state) / msPerIteration(plain, state), 1.5);
}
BENCHMARK(BM_FeverParadeOverTheSameShopOutsideFever)->Unit(benchmark::kMillisecond);

}  // namespace
