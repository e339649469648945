// A visit to the neighbour and the way home, each against start-up's restore of the same own
// bakery (map, machines, table pairing): each lays one bakery and sets its machines as the restore
// does, and stays within twice its cost. The two together are not held within twice the restore:
// the neighbour's bakery (9 x 9, 94 pieces) is larger than a new player's (8 x 8, 73 pieces), so
// the round trip builds and takes down 167 pieces where the restore builds and takes down 73, and
// besides it starts the neighbour's machines, switches the game state twice, veils the screen
// twice and makes the player character anew.
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>

#include <benchmark/benchmark.h>

#include "Limits.h"
#include "batch/friend/ReturnFromFriendMapBatch.h"
#include "batch/friend/VisitBatches.h"
#include "batch/gamedata/LoadGameDataBatch.h"
#include "batch/gamedata/RestoreSteps.h"
#include "batch/map/MapSteps.h"
#include "data/GameStateConstants.h"
#include "data/GameStateManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/GameConstants.h"
#include "data/friend/FriendsDataManager.h"
#include "data/storage/DataLinkageManager.h"
#include "platform/anim/Juggler.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/storage/StorageRoots.h"
#include "view/gameobj/MapWiring.h"

namespace {

constexpr double kLimit = 2.0;

// The thread's own processor time: other work on a loaded machine does not count.
double cpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// A new player's start on the shipped content, with the resource package unpacked: the default
// bakery laid and saved, the neighbour loaded.
bool startGame() {
  const auto storage = std::filesystem::temp_directory_path() / "velku_friend_visit_bench";
  std::filesystem::remove_all(storage);
  std::filesystem::create_directories(storage);
  std::filesystem::copy(std::filesystem::path(VELKU_APP_DIR) / "package", storage / "downloaded",
                        std::filesystem::copy_options::recursive);
  platform::StorageRoots::configure(VELKU_APP_DIR, storage);
  velku::GameConstants::SCREEN_WIDTH = 1280;
  velku::GameConstants::SCREEN_HEIGHT = 720;
  velku::GameConstants::ASSET_WIDTH = 1280;
  velku::GameConstants::ASSET_HEIGHT = 720;
  velku::MapWiring::install();
  velku::DataLinkageManager::getInstance().init();
  bool completed = false;
  std::make_shared<velku::LoadGameDataBatch>()->startBatch(nullptr, [&completed](velku::BatchParamPtr) { completed = true; });
  for (int frame = 0; frame < 600 && !completed; ++frame) {
    platform::MainThreadQueue::instance().waitForBackgroundJobs(std::chrono::seconds(10));
    platform::MainThreadQueue::instance().drain();
    platform::Juggler::main().advanceTime(0.1);
  }
  velku::GameStateManager::getInstance().setState(velku::GameStateConstants::IN_GAME_STATE);
  return completed && !velku::FriendsDataManager::getInstance().npcFriends().empty();
}

// Runs the batch to its end (every step here finishes within its call).
void run(const std::shared_ptr<velku::BatchProcessManager>& batch, velku::BatchParamPtr param = nullptr) {
  bool completed = false;
  batch->startBatch(std::move(param), [&completed](velku::BatchParamPtr) { completed = true; });
  platform::MainThreadQueue::instance().drain();
  if (!completed) throw std::runtime_error("the batch did not complete at once");
}

std::shared_ptr<velku::BatchProcessManager> startUpRestore() {
  auto batch = std::make_shared<velku::BatchProcessManager>();
  batch->addBatchProcess(std::make_shared<velku::LoadUserItemDataTask>());
  batch->addBatchProcess(std::make_shared<velku::LoadUserKitcheDataTask>());
  batch->addBatchProcess(std::make_shared<velku::MatchTableChairConnTask>());
  return batch;
}

void BM_NeighbourVisitAndReturnAgainstStartUpRestore(benchmark::State& state) {
  if (!startGame()) {
    state.SkipWithError("start-up did not reach the bakery with the neighbour");
    return;
  }
  const velku::FriendPtr neighbour = velku::FriendsDataManager::getInstance().npcFriends().front();
  double visit = 0, back = 0, restore = 0;
  for (auto _ : state) {
    double start = cpuMs();
    auto param = std::make_shared<velku::BatchParam>();
    param->set(velku::BatchParameterType::FRIEND, neighbour);
    run(std::make_shared<velku::VisitNPCFriendsMapBatch>(), param);
    visit += cpuMs() - start;
    start = cpuMs();
    run(std::make_shared<velku::ReturnFromFriendMapBatch>());
    back += cpuMs() - start;
    start = cpuMs();
    run(startUpRestore());
    restore += cpuMs() - start;
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["visit_ms"] = visit / iterations;
  state.counters["return_ms"] = back / iterations;
  state.counters["restore_ms"] = restore / iterations;
  bench::expectAtMost(state, "neighbour visit / start-up restore", visit / restore, kLimit);
  bench::expectAtMost(state, "return home / start-up restore", back / restore, kLimit);
}
BENCHMARK(BM_NeighbourVisitAndReturnAgainstStartUpRestore)->Unit(benchmark::kMillisecond);

}  // namespace
