// A frame of the level-up notice with its 15 sparkles in flight against the notice alone, on the
// software renderer.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "Limits.h"
#include "data/asset/GameAssetManager.h"
#include "data/asset/SWFDomains.h"
#include "data/constants/GameConstants.h"
#include "platform/anim/Juggler.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "platform/storage/StorageRoots.h"
#include "view/ui/levelup/LevelUpEffect.h"
#include "view/ui/levelup/LevelUpPopup.h"

namespace {

using Clock = std::chrono::steady_clock;

// One notice on a stage of its own, so two scenes can be drawn separately; they differ only in
// whether the LevelUpEffect children stay.
struct LevelUpScene {
  explicit LevelUpScene(bool sparkles) {
    notice = std::make_shared<velku::LevelUpPopup>();
    stage->addChild(notice);
    if (!sparkles) {
      // Counts down because a removal shifts the children after it: going up would skip the
      // neighbour of each one removed.
      for (int i = notice->numChildren() - 1; i >= 0; --i)
        if (dynamic_cast<velku::LevelUpEffect*>(notice->getChildAt(i).get())) notice->removeChildAt(i, true);
    }
  }
  // Initialised here, so the stage already exists when the constructor body adds the notice to it.
  std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(1280, 720);
  std::shared_ptr<velku::LevelUpPopup> notice;
};

void loadPictures() {
  platform::StorageRoots::configure(VELKU_APP_DIR, std::filesystem::temp_directory_path() / "velku_reward_bench");
  velku::GameConstants::SCREEN_WIDTH = 1280;
  velku::GameConstants::SCREEN_HEIGHT = 720;
  velku::GameConstants::ASSET_WIDTH = 1280;
  velku::GameConstants::ASSET_HEIGHT = 720;
  int loaded = 0;
  velku::GameAssetManager& assets = velku::GameAssetManager::getInstance();
  // The callbacks count into a local by reference, so the function must not return before all
  // three have run; the loop below drains the queue until then.
  assets.loadSwf(velku::SWFDomains::USER_INTERFACE, "app:/assets/KO/embedSWF/1280x720/UserInterface.vlib", [&loaded] { ++loaded; });
  assets.loadSwf(velku::SWFDomains::EFFECTS, "app:/package/swf/Effects.vlib", [&loaded] { ++loaded; });
  assets.loadSwf(velku::SWFDomains::INTRO_SPLASH, "app:/assets/KO/embedSWF/1280x720/IntroSplash.vlib", [&loaded] { ++loaded; });
  while (loaded < 3) platform::MainThreadQueue::instance().drain();
}

// Averages over the iterations as a fraction: 30 ms over 20 iterations gives 1.5.
double msPer(Clock::duration total, const benchmark::State& state) {
  return std::chrono::duration<double, std::milli>(total).count() / static_cast<double>(state.iterations());
}

void BM_LevelUpNoticeWithSparklesOverNoticeAlone(benchmark::State& state) {
  loadPictures();
  // Both are built before the clock moves, so the 15 steps of 0.1 s age them by the same 1.5 s.
  LevelUpScene alone(false), sparkling(true);
  // Past the pop-in, the sparkles half-way.
  for (int frame = 0; frame < 15; ++frame) platform::Juggler::main().advanceTime(0.1);
  platform::SoftwareCanvas canvas{1280, 720};
  Clock::duration plain{}, withSparkles{};
  // The two draws alternate, so a slow spell of the machine falls on both. Nothing here advances
  // the juggler.
  for (auto _ : state) {
    auto t = Clock::now();
    canvas.draw(*alone.stage);
    plain += Clock::now() - t;
    t = Clock::now();
    canvas.draw(*sparkling.stage);
    withSparkles += Clock::now() - t;
  }
  state.counters["notice_ms"] = msPer(plain, state);
  state.counters["sparkles_ms"] = msPer(withSparkles, state);
  // The iteration count cancels out, leaving a plain ratio: 2.6 ms against 2 ms gives 1.3, within
  // the limit.
  bench::expectAtMost(state, "level-up notice with sparkles over the notice alone", msPer(withSparkles, state) / msPer(plain, state),
                      1.5);
}
BENCHMARK(BM_LevelUpNoticeWithSparklesOverNoticeAlone)->Unit(benchmark::kMillisecond);

}  // namespace
