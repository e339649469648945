// Opening the mailbox (building it with its rows and drawing its first frame) with 300 letters
// against 3, on the software renderer.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "Limits.h"
#include "data/asset/GameAssetManager.h"
#include "data/asset/SWFDomains.h"
#include "data/constants/GameConstants.h"
#include "data/letter/LetterDataManager.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "platform/storage/StorageRoots.h"
#include "view/ui/UILayoutParser.h"
#include "view/ui/letter/LetterDP.h"
#include "view/ui/letter/LetterListPopup.h"

namespace {

using Clock = std::chrono::steady_clock;

// Sets up what the popup needs before it can be built: the layout file in the storage folder, the
// storage roots, the screen size and the interface pictures.
void prepare() {
  const auto storage = std::filesystem::temp_directory_path() / "velku_mail_bench";
  std::filesystem::create_directories(storage / "downloaded" / "ui");
  std::filesystem::copy_file(std::filesystem::path(VELKU_APP_DIR) / "package" / "ui" / velku::LetterDP::LAYOUT,
                             storage / "downloaded" / "ui" / velku::LetterDP::LAYOUT,
                             std::filesystem::copy_options::overwrite_existing);
  platform::StorageRoots::configure(VELKU_APP_DIR, storage);
  // The same 1280 x 720 as the stage, the canvas and the asset folder loaded below.
  velku::GameConstants::SCREEN_WIDTH = 1280;
  velku::GameConstants::SCREEN_HEIGHT = 720;
  velku::GameConstants::ASSET_WIDTH = 1280;
  velku::GameConstants::ASSET_HEIGHT = 720;
  // The callback writes to this local by reference, so the function must not return before it has
  // run; the loop drains the main thread's queue until then.
  bool loaded = false;
  velku::GameAssetManager::getInstance().loadSwf(velku::SWFDomains::USER_INTERFACE,
                                                 "app:/assets/KO/embedSWF/1280x720/UserInterface.vlib", [&loaded] { loaded = true; });
  while (!loaded) platform::MainThreadQueue::instance().drain();
}

void fillMailbox(int count) {
  nlohmann::json records = nlohmann::json::array();
  for (int i = 0; i < count; ++i)
    records.push_back({{"s_uid", "0"}, {"s_userid", "벨쿠 베이커리"}, {"message", std::to_string(i + 1) + "일차 방문 보상입니다."}});
  velku::LetterDataManager::getInstance().setSaveData(records);
}

// Milliseconds per opening of the mailbox holding that many letters.
double openingMs(int letters, platform::SoftwareCanvas& canvas) {
  // Filled before the clock starts, so only building, adding and drawing the popup are timed.
  fillMailbox(letters);
  const auto stage = std::make_shared<platform::Stage>(1280, 720);
  Clock::duration total{};
  int openings = 0;
  for (int i = 0; i < 20; ++i, ++openings) {
    const auto t = Clock::now();
    auto mailbox = std::make_shared<velku::LetterListPopup>();
    stage->addChild(mailbox);
    canvas.draw(*stage);
    total += Clock::now() - t;
    // Done after the time is taken, so removal isn't counted and the next opening draws a stage
    // without this popup.
    mailbox->removeFromParent();
  }
  // The mean of the 20 openings: 50 ms in all gives 2.5.
  return std::chrono::duration<double, std::milli>(total).count() / openings;
}

void BM_MailboxWith300LettersOverThree(benchmark::State& state) {
  prepare();
  platform::SoftwareCanvas canvas{1280, 720};
  double few = 0, many = 0;
  for (auto _ : state) {
    // Each pass overwrites both numbers, so the counters and the ratio come from the last pass.
    few = openingMs(3, canvas);
    many = openingMs(300, canvas);
  }
  state.counters["three_ms"] = few;
  state.counters["three_hundred_ms"] = many;
  // A hundred times the letters may cost at most five times as much: 2 ms for three letters allows
  // 10 ms for 300.
  bench::expectAtMost(state, "opening the mailbox with 300 letters over 3", many / few, 5);
}
BENCHMARK(BM_MailboxWith300LettersOverThree)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
