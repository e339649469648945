// A fresh start on the shipped content: its work to "in_game" against the floor of reading,
// inflating, parsing and decoding the same files bare, and the longest frame of a start paced
// and drawn as a window's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>
#include <unistd.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "Limits.h"
#include "VelkuBakery_Redesigned.h"
#include "data/GameStateConstants.h"
#include "data/GameStateManager.h"
#include "data/constants/GameConstants.h"
#include "platform/anim/Juggler.h"
#include "platform/app/NativeStage.h"
#include "platform/app/NativeWindow.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/Singleton.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/PictureDecoder.h"
#include "platform/display/Renderer.h"
#include "platform/storage/FileStorage.h"
#include "platform/storage/StorageRoots.h"
#include "util/zip/ZipArchive.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kWidth = 1280, kHeight = 720;
constexpr double kStartLimit = 1.1;
constexpr double kFrameStallLimitMs = 8;
constexpr double kFrameSeconds = 1.0 / 60;
constexpr auto kGiveUp = std::chrono::seconds(30);
// The stage, the root view, its layers, their screens.
constexpr int kScreenDepth = 3;

// What a fresh start reads from the application folder (strace -e openat shows the same), by how
// it is used. The resource package's entries are the rest of what it reads.
const char* const kPackage = "assets/KO/1280720.zip";
const char* const kLibraries[] = {"assets/KO/embedSWF/1280x720/IntroSplash.vlib",
                                  "assets/KO/embedSWF/1280x720/UserInterface.vlib", "assets/KO/embedSWF/Sound.vlib"};
const char* const kJsonFiles[] = {
    "assets/KO/json/DecoItemData.json",          "assets/KO/json/EmbedTextData.json",
    "assets/KO/json/ItemData.json",              "assets/KO/json/SWFResourceData.json",
    "assets/KO/json/TextData.json",              "assets/KO/json/TipData.json",
    "assets/KO/json/TitleData.json",             "assets/KO/ui/1280x720/loading_splash_config.json",
    "assets/KO/ui/1280x720/main_right_config.json", "assets/KO/ui/1280x720/main_righttop_config.json",
    "assets/KO/ui/1280x720/pemvix_splash_config.json", "assets/KO/ui/1280x720/title_config.json",
    "assets/KO/json/questCond.json",             "assets/KO/json/VelkuActionData.json"};
const char* const kXmlFiles[] = {"assets/KO/xml/1280x720/loadingCharacter.xml", "assets/KO/xml/1280x720/main_ui_sheet.xml",
                                 "assets/KO/xml/1280x720/dough_ready_ani.xml"};
// The libraries of the resource package that a fresh start loads.
const char* const kPackageLibraries[] = {
    "swf/Background.vlib",   "swf/BreadDP.vlib",   "swf/BreadTable.vlib",        "swf/Effects.vlib",
    "swf/GameObj.vlib",      "swf/HowToImage.vlib", "swf/MaterialDP.vlib",       "swf/NovelCharacter.vlib",
    "swf/Plumi.vlib",        "swf/QuestIcons.vlib", "swf/RegularCustomerDP.vlib", "swf/Rizovu.vlib",
    "swf/ShopItemDP.vlib",   "swf/Tobarin.vlib",    "swf/Velku_QXCOTM0000.vlib", "event.vlib"};

std::string readBare(const std::string& relative) {
  std::ifstream in(std::filesystem::path(VELKU_APP_DIR) / relative, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool parsed(const std::string& name, const std::string& text) {
  if (name.ends_with(".json")) return !nlohmann::json::parse(text, nullptr, false).is_discarded();
  if (name.ends_with(".xml")) return static_cast<bool>(pugi::xml_document().load_buffer(text.data(), text.size()));
  return true;
}

// Decoded pictures, freed with the object.
class Pictures {
 public:
  Pictures() = default;
  ~Pictures() {
    for (SDL_Surface* each : surfaces_) SDL_FreeSurface(each);
  }
  Pictures(const Pictures&) = delete;
  Pictures& operator=(const Pictures&) = delete;

  // The pictures decoded on as many threads as the game decodes them on, the main thread waiting;
  // all are kept, as the game keeps them for its screens.
  bool decodeAll(const std::vector<std::span<const std::uint8_t>>& pictures) {
    surfaces_.assign(pictures.size(), nullptr);
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 2U, 5U) - 1;
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < threads; ++i) {
      workers.emplace_back([&] {
        for (std::size_t at = next++; at < pictures.size(); at = next++) {
          std::string error;
          surfaces_[at] = platform::PictureDecoder::decode(pictures[at], error);
        }
        SDL_TLSCleanup();
      });
    }
    workers.clear();
    return std::ranges::find(surfaces_, nullptr) == surfaces_.end();
  }

 private:
  std::vector<SDL_Surface*> surfaces_;
};

// The floor: the files of a fresh start read, the package inflated, the texts parsed and every
// picture of the libraries decoded, with nothing else in between.
bool bareStartWork(Pictures& decoded) {
  bool ok = true;
  for (const char* file : kJsonFiles) ok = parsed(file, readBare(file)) && ok;
  for (const char* file : kXmlFiles) ok = parsed(file, readBare(file)) && ok;
  std::vector<std::shared_ptr<platform::AssetLibrary>> libraries;
  std::vector<std::span<const std::uint8_t>> pictures;
  const auto addLibrary = [&](const std::string& bytes) {
    std::string error;
    auto library = platform::AssetLibrary::fromBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), error);
    if (!library) return false;
    for (const auto& name : library->classNames())
      if (const auto* entry = library->findClass(name); entry->kind != platform::AssetKind::Sound)
        pictures.push_back(library->dataOf(*entry));
    libraries.push_back(std::move(library));
    return true;
  };
  const velku::ZipContents outer = velku::ZipArchive::read(readBare(kPackage));
  ok = ok && outer.ok;
  int packageLibraries = 0;
  for (const auto& entry : outer.entries) {
    const velku::ZipContents inner = velku::ZipArchive::read(entry.data);
    ok = ok && inner.ok;
    for (const auto& file : inner.entries) {
      ok = parsed(file.name, file.data) && ok;
      if (std::ranges::find(kPackageLibraries, file.name) != std::end(kPackageLibraries)) {
        ok = addLibrary(file.data) && ok;
        ++packageLibraries;
      }
    }
  }
  ok = ok && packageLibraries == static_cast<int>(std::size(kPackageLibraries));
  for (const char* file : kLibraries) ok = addLibrary(readBare(file)) && ok;
  return decoded.decodeAll(pictures) && ok;
}

// Shows frames nowhere; a paced start draws them itself.
class NoWindow : public platform::NativeWindow {
 public:
  void setFullScreen(bool) override {}
  void present(platform::Stage&) override {}
  bool screenshot(platform::Stage*, const std::filesystem::path&) override { return false; }
};

// How the frames of a start follow one another, as a backend runs them.
struct Pace {
  // Waits for the frame to begin; the seconds the animation clock moves by.
  std::function<double()> nextFrame;
  // Shows the stage once the frame's work is done (no stage before the display list starts).
  std::function<void(platform::Stage*)> present;
};

// The headless backend's pace: background work finishes before each frame, which takes a 60th
// of a second of animation time and no wall time.
Pace headlessPace() {
  return {[] {
            platform::MainThreadQueue::instance().waitForBackgroundJobs(std::chrono::seconds(20));
            return kFrameSeconds;
          },
          [](platform::Stage*) {}};
}

// One start of the game in this process, on a fresh storage folder, from nothing.
class FreshStart {
 public:
  FreshStart() {
    platform::resetAllSingletonsForTests();
    velku::GameConstants::resetForTests();
    // The new player's opening waits for the player's taps; start-up's own work is measured.
    velku::GameConstants::SKIP_INTRO_EVENT = true;
    std::string pattern = (std::filesystem::temp_directory_path() / "velku-bench-XXXXXX").string();
    storage_ = ::mkdtemp(pattern.data());
    platform::StorageRoots::configure(VELKU_APP_DIR, storage_);
  }
  ~FreshStart() {
    platform::MainThreadQueue::instance().drain();
    platform::waitForStorageThread();
    platform::Juggler::main().purge();
    stage_.reset();
    platform::resetAllSingletonsForTests();
    velku::GameConstants::resetForTests();
    std::filesystem::remove_all(storage_);
  }
  FreshStart(const FreshStart&) = delete;
  FreshStart& operator=(const FreshStart&) = delete;

  // Runs the frame loop from the application's start until the game is in play.
  bool runToPlay(const Pace& pace) {
    const auto launched = Clock::now();
    stage_ = std::make_unique<platform::NativeStage>(window_, kWidth, kHeight);
    game_.onApplicationComplete(*stage_);
    longestAtAChange_ = longestWork_ = Clock::now() - launched;
    const auto giveUp = launched + kGiveUp;
    while (!inPlay()) {
      if (Clock::now() > giveUp) return false;
      const double seconds = pace.nextFrame();
      const auto before = screens();
      const auto workStart = Clock::now();
      platform::MainThreadQueue::instance().drain();
      platform::Juggler::main().advanceTime(seconds);
      const auto work = Clock::now() - workStart;
      longestWork_ = std::max(longestWork_, work);
      if (screens() != before) longestAtAChange_ = std::max(longestAtAChange_, work);
      platform::DisplayList* displayList = stage_->displayList();
      pace.present(displayList && displayList->isStarted() ? &displayList->stage() : nullptr);
    }
    return true;
  }

  // The main thread's longest frame, drawing aside: the start's own steps, the screens they build
  // and whatever those wait for; over the frames that change a screen, and over all.
  double longestAtAChangeMs() const { return Milliseconds(longestAtAChange_).count(); }
  double longestWorkMs() const { return Milliseconds(longestWork_).count(); }

 private:
  static bool inPlay() { return velku::GameStateManager::getInstance().state() == velku::GameStateConstants::IN_GAME_STATE; }

  // What the stage shows down to its screens (the root view, its layers and what they hold): a
  // frame that changes it puts up or takes down a screen, a popup or a fade.
  std::vector<const platform::DisplayObject*> screens() const {
    std::vector<const platform::DisplayObject*> shown;
    platform::DisplayList* displayList = stage_->displayList();
    if (!displayList) return shown;
    const std::function<void(const platform::DisplayObjectContainer&, int)> add = [&](const auto& container, int depth) {
      for (int i = 0; i < container.numChildren(); ++i) {
        const platform::DisplayObject* child = container.getChildAt(i).get();
        shown.push_back(child);
        const auto* inner = dynamic_cast<const platform::DisplayObjectContainer*>(child);
        if (inner && depth > 1) add(*inner, depth - 1);
      }
    };
    add(displayList->stage(), kScreenDepth);
    return shown;
  }

  std::filesystem::path storage_;
  NoWindow window_;
  velku::VelkuBakery_Redesigned game_;
  std::unique_ptr<platform::NativeStage> stage_;
  Clock::duration longestWork_{};
  Clock::duration longestAtAChange_{};
};

// CPU time of every thread of this process.
Milliseconds processCpu() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return Milliseconds(static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6);
}

double perIteration(Milliseconds total, const benchmark::State& state) {
  return total.count() / static_cast<double>(state.iterations());
}

// A headless fresh start, its fades taking no time, against the floor, in turn so that both meet
// the same machine. Compared by the CPU time of all their threads: the start's order of steps sets
// when each library's pictures can begin, so its wall time (shown too) waits on that order.
void BM_FreshStartOverFloor(benchmark::State& state) {
  Milliseconds gameCpu{}, floorCpu{}, gameWall{}, floorWall{};
  for (auto _ : state) {
    {
      FreshStart start;
      const auto wall = Clock::now();
      const auto cpu = processCpu();
      if (!start.runToPlay(headlessPace())) {
        state.SkipWithError("the game did not reach play");
        return;
      }
      gameCpu += processCpu() - cpu;
      gameWall += Clock::now() - wall;
    }
    Pictures decoded;
    const auto wall = Clock::now();
    const auto cpu = processCpu();
    if (!bareStartWork(decoded)) {
      state.SkipWithError("the bare work failed on the shipped content");
      return;
    }
    floorCpu += processCpu() - cpu;
    floorWall += Clock::now() - wall;
  }
  state.counters["start_cpu_ms"] = perIteration(gameCpu, state);
  state.counters["floor_cpu_ms"] = perIteration(floorCpu, state);
  state.counters["start_wall_ms"] = perIteration(gameWall, state);
  state.counters["floor_wall_ms"] = perIteration(floorWall, state);
  bench::expectAtMost(state, "fresh start to in_game over the bare work", gameCpu / floorCpu, kStartLimit);
}
BENCHMARK(BM_FreshStartOverFloor)->Unit(benchmark::kMillisecond)->MinTime(2);

// Starts at a window's pace, each frame drawn on the software renderer: the longest frame of the
// main thread's work among those that change a screen; beside it the longest of all frames and
// the longest drawing.
void BM_LongestFrameOfAPacedStart(benchmark::State& state) {
  platform::SoftwareCanvas canvas(kWidth, kHeight);
  Clock::time_point frameStart{};
  Clock::duration longestDraw{};
  const Pace windowPace{[&] {
                          const auto due = frameStart + std::chrono::duration_cast<Clock::duration>(
                                                            std::chrono::duration<double>(kFrameSeconds));
                          std::this_thread::sleep_until(due);
                          const auto now = Clock::now();
                          const double seconds = std::chrono::duration<double>(now - frameStart).count();
                          frameStart = now;
                          return std::min(seconds, 0.1);
                        },
                        [&](platform::Stage* stage) {
                          if (!stage) return;
                          const auto drawStart = Clock::now();
                          canvas.draw(*stage);
                          longestDraw = std::max(longestDraw, Clock::now() - drawStart);
                        }};
  double longestAtAChangeMs = 0, longestWorkMs = 0;
  for (auto _ : state) {
    FreshStart start;
    frameStart = Clock::now();
    if (!start.runToPlay(windowPace)) {
      state.SkipWithError("the game did not reach play");
      return;
    }
    longestAtAChangeMs = std::max(longestAtAChangeMs, start.longestAtAChangeMs());
    longestWorkMs = std::max(longestWorkMs, start.longestWorkMs());
  }
  state.counters["longest_frame_ms"] = longestWorkMs;
  state.counters["longest_draw_ms"] = Milliseconds(longestDraw).count();
  bench::expectAtMost(state, "longest frame at a screen change, drawing aside, ms", longestAtAChangeMs,
                      kFrameStallLimitMs);
}
BENCHMARK(BM_LongestFrameOfAPacedStart)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
