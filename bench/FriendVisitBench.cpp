// A visit to the neighbour and the way home, each against start-up's restore of the same own
// bakery (map, machines, table pairing): each lays one bakery and sets its machines as the restore
// does, and stays within twice its cost. The two together are not held within twice the restore:
// the neighbour's bakery (9 x 9, 94 pieces) is larger than a new player's (8 x 8, 73 pieces), so
// the round trip builds and takes down 167 pieces where the restore builds and takes down 73, and
// besides it starts the neighbour's machines, switches the game state twice, veils the screen
// twice and makes the player character anew. Beside it, the same trips in a started game, frame
// by frame with drawing on the software renderer, against the frame budget; and so decorate mode
// and a shop purchase, played with a finger.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "BenchBakery.h"
#include "GameInProcess.h"
#include "Limits.h"
#include "VelkuBakery_Redesigned.h"
#include "batch/friend/ReturnFromFriendMapBatch.h"
#include "batch/friend/VisitBatches.h"
#include "batch/gamedata/LoadGameDataBatch.h"
#include "batch/gamedata/RestoreSteps.h"
#include "batch/map/MapSteps.h"
#include "data/GameStateConstants.h"
#include "data/GameStateManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/GameConstants.h"
#include "data/constants/ItemCode.h"
#include "data/ItemDataManager.h"
#include "data/vo/ItemVO.h"
#include "data/friend/FriendsDataManager.h"
#include "data/storage/DataLinkageManager.h"
#include "platform/anim/Juggler.h"
#include "platform/app/NativeStage.h"
#include "platform/app/NativeWindow.h"
#include "platform/app/ScriptTargets.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/Singleton.h"
#include "platform/display/Renderer.h"
#include "platform/display/TouchProcessor.h"
#include "platform/storage/FileStorage.h"
#include "platform/storage/StorageRoots.h"
#include "view/gameobj/GameMap.h"
#include "view/gameobj/UserMap.h"
#include "view/gameobj/deco/DecoObjectHandlingOverlay.h"
#include "view/gameobj/furniture/Furniture.h"
#include "view/gameobj/layer/Layer.h"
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

// The frame budget on the software renderer: a frame with its drawing, and the main thread's own
// work (queue and clock) within it.
constexpr double kFrameLimitMs = 16;
constexpr double kWorkLimitMs = 8;
constexpr double kFrameSeconds = 1.0 / 60;
// Frames drawn after a trip's last step, so that the first draws of the new bakery count.
constexpr int kSettleFrames = 30;
constexpr int kGiveUpFrames = 600;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

// The longest frame and the longest work of one trip.
struct TripCost {
  double frameMs = 0;
  double workMs = 0;
};
// No run measured yet, or a trip that never arrived.
constexpr TripCost kNever{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};

// Of two runs of one trip, the quieter one's costs.
TripCost quieter(TripCost a, TripCost b) { return {std::min(a.frameMs, b.frameMs), std::min(a.workMs, b.workMs)}; }

void expectWithinBudget(benchmark::State& state, const std::string& trip, TripCost cost) {
  bench::expectAtMost(state, trip + ", longest frame, ms", cost.frameMs, kFrameLimitMs);
  bench::expectAtMost(state, trip + ", longest work, ms", cost.workMs, kWorkLimitMs);
}

bool inState(const char* wanted) { return velku::GameStateManager::getInstance().state() == wanted; }
bool decorating() { return inState(velku::GameStateConstants::DECORATE_STATE); }
bool playing() { return inState(velku::GameStateConstants::IN_GAME_STATE); }

// A returning player past the top level who owns every extension and plenty of every piece, with
// the full side-14 bakery in the map slot.
nlohmann::json fullBakerySave(const std::string& mapText = bench::fullBakeryText()) {
  nlohmann::json items{{"IT00002", 100000000}, {"MN00001", 1000000}};
  for (int number = 1; number <= 300; ++number) items[velku::MapText::itemCode(number)] = 200;
  for (int number = 1; number <= 18; ++number) items["QXEXTEND" + std::string(number < 10 ? "000" : "00") + std::to_string(number)] = 1;
  return {{"item", items},
          {"map", {{"startPoint", "(0,0)"}, {"currentSize", "(14,14)"}, {"mapData", velku::MapText::encode(mapText)}}}};
}

// The game started on a fresh storage folder holding `save` and played at 60 frames a second, each
// frame's work then its drawing on the software renderer, as the headless backend runs them:
// background work ends before a frame begins and is not counted in it.
class PlayedGame {
 public:
  explicit PlayedGame(const nlohmann::json& save) : game_(storage_.path()) {
    std::filesystem::create_directories(storage_.path() / "configs");
    std::ofstream(storage_.path() / "configs" / "default_uid") << save.dump();
  }

  // Runs from the application's start into play, then a second of play.
  bool start() {
    game_.launch(1280, 720);
    for (int frame = 0; frame < kGiveUpFrames && !bench::GameInProcess::inPlay(); ++frame) play();
    for (int frame = 0; frame < 60; ++frame) play();
    return bench::GameInProcess::inPlay();
  }

  // One trip: the frame that starts it, the frames until `arrived`, then the settling frames.
  TripCost trip(const std::function<void()>& begin, const std::function<bool()>& arrived) {
    TripCost cost = play(begin);
    return waitUntil(arrived, cost) ? cost : kNever;
  }

  // A player's finger: a tap on the topmost tappable object of that name (down in one frame, up in
  // the next), then frames for as many seconds; false when no such object is shown.
  bool tap(const std::string& name, double seconds, TripCost& cost) {
    const auto at = tapPointNamed(name);
    if (!at) return false;
    platform::TouchProcessor& touches = game_.shownStage()->touchProcessor();
    cost = longest(cost, play([&] { touches.onTouch(kFinger, platform::TouchPhase::BEGAN, at->x, at->y); }));
    cost = longest(cost, play([&] { touches.onTouch(kFinger, platform::TouchPhase::ENDED, at->x, at->y); }));
    wait(seconds, cost);
    return true;
  }
  // A drag from one point to another over that many seconds, then a few frames.
  void drag(platform::Point from, platform::Point to, double seconds, TripCost& cost) {
    platform::TouchProcessor& touches = game_.shownStage()->touchProcessor();
    cost = longest(cost, play([&] { touches.onTouch(kFinger, platform::TouchPhase::BEGAN, from.x, from.y); }));
    const int frames = static_cast<int>(seconds / kFrameSeconds);
    for (int frame = 1; frame <= frames; ++frame) {
      const float share = static_cast<float>(frame) / static_cast<float>(frames);
      const platform::Point at{from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
      cost = longest(cost, play([&] { touches.onTouch(kFinger, platform::TouchPhase::MOVED, at.x, at.y); }));
    }
    cost = longest(cost, play([&] { touches.onTouch(kFinger, platform::TouchPhase::ENDED, to.x, to.y); }));
    wait(0.3, cost);
  }
  platform::Stage* shownStage() const { return game_.shownStage(); }
  void wait(double seconds, TripCost& cost) {
    for (double waited = 0; waited < seconds; waited += kFrameSeconds) cost = longest(cost, play());
  }
  // Frames until `done` holds (false when it does not in time), then the settling frames.
  bool waitUntil(const std::function<bool()>& done, TripCost& cost) {
    for (int frame = 0; !done(); ++frame) {
      if (frame == kGiveUpFrames) return false;
      cost = longest(cost, play());
    }
    for (int frame = 0; frame < kSettleFrames; ++frame) cost = longest(cost, play());
    return true;
  }

 private:
  static constexpr std::int64_t kFinger = 0;
  // Where a finger taps the topmost tappable object of that name; none when none is shown.
  std::optional<platform::Point> tapPointNamed(const std::string& name) const {
    platform::Stage* stage = game_.shownStage();
    const auto target = stage ? platform::topmostTappableNamed(*stage, name) : nullptr;
    return target ? platform::tapPointOf(*target, *stage) : std::nullopt;
  }
  static TripCost longest(TripCost a, TripCost b) { return {std::max(a.frameMs, b.frameMs), std::max(a.workMs, b.workMs)}; }

  TripCost play(const std::function<void()>& input = {}) {
    platform::MainThreadQueue::instance().waitForBackgroundJobs(std::chrono::seconds(20));
    const auto start = Clock::now();
    if (input) input();
    platform::MainThreadQueue::instance().drain();
    platform::Juggler::main().advanceTime(kFrameSeconds);
    TripCost cost{0, msSince(start)};
    if (platform::Stage* shown = game_.shownStage()) canvas_.draw(*shown, start);
    cost.frameMs = msSince(start);
    return cost;
  }

  bench::StorageFolder storage_;
  bench::GameInProcess game_;
  platform::SoftwareCanvas canvas_{1280, 720};
};

// From the full side-14 bakery, a neighbour visit started as the friend bar starts it and the way
// home as its button does, each from its first frame until the bakery it lays has been drawn for
// half a second. The longest frame of each trip is that of its quietest run, so that a busy
// machine does not count.
void BM_NeighbourVisitAndWayHomeFrames(benchmark::State& state) {
  PlayedGame game(fullBakerySave());
  if (!game.start() || velku::FriendsDataManager::getInstance().npcFriends().empty()) {
    state.SkipWithError("start-up did not reach the bakery with the neighbour");
    return;
  }
  const auto& home = *velku::GameMap::getInstance()->userMap();
  if (home.currentSize().x != velku::UserMap::LAST_SIZE) {
    state.SkipWithError("the full bakery was not laid");
    return;
  }
  state.counters["home_pieces"] =
      static_cast<double>(home.underLayer()->subObjects().size() + home.overLayer()->subObjects().size());
  const velku::FriendPtr neighbour = velku::FriendsDataManager::getInstance().npcFriends().front();
  const auto playerHome = [] { return playing() && velku::GameMap::getInstance()->userMap()->player() != nullptr; };
  TripCost visit = kNever, back = kNever;
  for (auto _ : state) {
    const TripCost there = game.trip(
        [&neighbour] {
          auto param = std::make_shared<velku::BatchParam>();
          param->set(velku::BatchParameterType::FRIEND, neighbour);
          std::make_shared<velku::VisitNPCFriendsMapBatch>()->startBatch(param);
        },
        [] { return inState(velku::GameStateConstants::VISIT_FRIEND); });
    const TripCost returned = game.trip([] { std::make_shared<velku::ReturnFromFriendMapBatch>()->startBatch(); }, playerHome);
    visit = quieter(visit, there);
    back = quieter(back, returned);
  }
  expectWithinBudget(state, "neighbour visit", visit);
  expectWithinBudget(state, "way home", back);
}
BENCHMARK(BM_NeighbourVisitAndWayHomeFrames)->Unit(benchmark::kMillisecond)->Iterations(5);

// A player past the tutorial, whose pointers would hold the taps, with today's attendance taken.
nlohmann::json pastTutorial(nlohmann::json save) {
  save["quest"] = {{"lastNormalIndex", 5}};
  save["daily_count"] = {{"idx", 1},
                         {"time", std::chrono::duration_cast<std::chrono::milliseconds>(
                                      std::chrono::system_clock::now().time_since_epoch()).count()}};
  return save;
}

// The quietest of a benchmark's runs of one trip, against the budget.
void expectRunsWithinBudget(benchmark::State& state, const std::string& trip, const std::function<bool(TripCost&)>& run) {
  TripCost quietest = kNever;
  for (auto _ : state) {
    TripCost cost;
    if (!run(cost)) {
      state.SkipWithError((trip + " did not go through").c_str());
      return;
    }
    quietest = quieter(quietest, cost);
  }
  expectWithinBudget(state, trip, quietest);
}

// From the full side-14 bakery, as a player's fingers do it: decorate mode entered from the dock
// and left with its finish button, every frame drawn.
void BM_DecorateModeInAndOutFrames(benchmark::State& state) {
  PlayedGame game(pastTutorial(fullBakerySave()));
  if (!game.start()) {
    state.SkipWithError("start-up did not reach the bakery");
    return;
  }
  expectRunsWithinBudget(state, "decorate mode in and out", [&game](TripCost& cost) {
    return game.tap("managementBtn", 0.5, cost) && game.tap("decoBtn", 0, cost) && game.waitUntil(decorating, cost) &&
           game.tap("editend", 0, cost) && game.waitUntil(playing, cost);
  });
}
BENCHMARK(BM_DecorateModeInAndOutFrames)->Unit(benchmark::kMillisecond)->Iterations(3);

// In a busy side-14 bakery with room to spare, a purchase with gold as a player's fingers make it: from the
// dock to the shop's interior list, a pot taken, dragged a cell at a time until it can stand,
// confirmed, and decorate mode left. Every frame drawn.
void BM_ShopPurchaseFrames(benchmark::State& state) {
  PlayedGame game(pastTutorial(fullBakerySave(bench::servingBakeryText())));
  if (!game.start()) {
    state.SkipWithError("start-up did not reach the bakery");
    return;
  }
  const auto gold = [] { return velku::ItemDataManager::getInstance().findItemByCode(velku::ItemCode::GOLD)->cnt(); };
  expectRunsWithinBudget(state, "a shop purchase", [&](TripCost& cost) {
    const int before = gold();
    if (!(game.tap("managementBtn", 0.5, cost) && game.tap("shopBtn", 1, cost) && game.tap("interiorbtn", 0.5, cost) &&
          game.tap("tab3_off", 0.5, cost) && game.tap("DP_QXDECO0251", 1, cost)))
      return false;
    const velku::FurniturePtr held = velku::DecoObjectHandlingOverlay::held();
    if (held == nullptr) return false;
    const auto& map = *velku::GameMap::getInstance()->userMap();
    for (int step = 0; !map.isPlacable(*held) && step < 8; ++step) {
      const platform::Rectangle box = held->getBounds(game.shownStage());
      const platform::Point from{box.x + box.width / 2, box.y + box.height / 2};
      game.drag(from, {from.x + (step % 2 == 0 ? 80.0f : -80.0f), from.y + 40}, 0.3, cost);
    }
    return game.tap("confirm", 1, cost) && game.tap("editend", 0, cost) && game.waitUntil(playing, cost) && gold() < before;
  });
}
// One run: the purchase leaves the shop's screens as they were only for a player who comes back.
BENCHMARK(BM_ShopPurchaseFrames)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
