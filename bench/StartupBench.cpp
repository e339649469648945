// A fresh start on the shipped content: its work to "in_game" against the floor of reading,
// inflating, parsing and decoding the same files bare; the longest frame of a fresh and of a
// returning start paced and drawn as a window's, on into the first seconds of play; the memory of
// steady play against the floor's peak.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "GameInProcess.h"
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
#include "platform/display/PictureDecoder.h"
#include "platform/display/Renderer.h"
#include "platform/storage/FileStorage.h"
#include "platform/storage/StorageRoots.h"
#include "util/zip/ZipArchive.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;
using bench::GameInProcess;
using bench::StorageFolder;

constexpr int kWidth = 1280, kHeight = 720;
constexpr double kStartCpuLimit = 1.1;
constexpr double kStartWallLimit = 1.2;
constexpr double kFrameLimitMs = 16;
constexpr double kLogicLimitMs = 8;
constexpr double kRssLimit = 1.0;
constexpr double kFrameSeconds = 1.0 / 60;
constexpr auto kGiveUp = std::chrono::seconds(30);
// Play watched after "in_game": the bakery's first frames, and play settled for the memory figure.
constexpr double kFirstPlaySeconds = 1.6;
constexpr int kSteadyPlayFrames = 120;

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

// How the frames of a start follow one another, as a backend runs them.
struct Pace {
  // Waits for the frame to begin; the seconds the animation clock moves by.
  std::function<double()> nextFrame;
  // Shows the stage once the frame's work is done (no stage before the display list starts), the
  // frame's work having begun at the time given.
  std::function<void(platform::Stage*, Clock::time_point)> present;
};

// The headless backend's pace: background work finishes before each frame, which takes a 60th
// of a second of animation time and no wall time.
double headlessFrame() {
  platform::MainThreadQueue::instance().waitForBackgroundJobs(std::chrono::seconds(20));
  return kFrameSeconds;
}
Pace headlessPace() {
  return {headlessFrame, [](platform::Stage*, Clock::time_point) {}};
}

// A window's pace with nothing drawn and no wait for the display: the next frame begins as soon
// as the last one ends, whatever the workers are doing.
Pace freeRunningPace() {
  return {[] { return kFrameSeconds; }, [](platform::Stage*, Clock::time_point) {}};
}

// One start of the game in this process on a storage folder, from nothing.
class GameStart {
 public:
  explicit GameStart(const StorageFolder& storage) : game_(storage.path()) {}

  // Runs the frame loop from the application's start until the game is in play.
  bool runToPlay(const Pace& pace) {
    const auto launched = Clock::now();
    game_.launch(kWidth, kHeight);
    longestLogic_ = longestFrame_ = Clock::now() - launched;
    const auto giveUp = launched + kGiveUp;
    while (!GameInProcess::inPlay()) {
      if (Clock::now() > giveUp) return false;
      runFrame(pace);
    }
    return true;
  }

  // Runs the frames of play that follow for as long on the animation clock.
  void play(const Pace& pace, double seconds) {
    for (double played = 0; played < seconds;) played += runFrame(pace);
  }
  void playFrames(const Pace& pace, int frames) {
    for (int i = 0; i < frames; ++i) runFrame(pace);
  }

  // The main thread's longest frame over all frames: its logic alone (the steps, the screens they
  // build, whatever those wait for), and the whole frame with its drawing.
  double longestLogicMs() const { return Milliseconds(longestLogic_).count(); }
  double longestFrameMs() const { return Milliseconds(longestFrame_).count(); }

 private:
  double runFrame(const Pace& pace) {
    const double seconds = pace.nextFrame();
    const auto frameStart = Clock::now();
    platform::MainThreadQueue::instance().drain();
    platform::Juggler::main().advanceTime(seconds);
    longestLogic_ = std::max(longestLogic_, Clock::now() - frameStart);
    pace.present(game_.shownStage(), frameStart);
    longestFrame_ = std::max(longestFrame_, Clock::now() - frameStart);
    return seconds;
  }

  GameInProcess game_;
  Clock::duration longestLogic_{};
  Clock::duration longestFrame_{};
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

// A fresh start, its fades taking no time, against the floor, in turn so that all meet the same
// machine: by the CPU time of all threads of a headless start (which waits for the workers before
// each frame), and by the wall time from launch to play of a start whose frames follow one another
// without waiting.
void BM_FreshStartOverFloor(benchmark::State& state) {
  Milliseconds gameCpu{}, floorCpu{}, gameWall{}, floorWall{};
  for (auto _ : state) {
    {
      StorageFolder storage;
      GameStart start(storage);
      const auto cpu = processCpu();
      if (!start.runToPlay(headlessPace())) {
        state.SkipWithError("the game did not reach play");
        return;
      }
      gameCpu += processCpu() - cpu;
    }
    {
      StorageFolder storage;
      GameStart start(storage);
      const auto wall = Clock::now();
      if (!start.runToPlay(freeRunningPace())) {
        state.SkipWithError("the game did not reach play");
        return;
      }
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
  bench::expectAtMost(state, "fresh start to in_game over the bare work, CPU", gameCpu / floorCpu, kStartCpuLimit);
  bench::expectAtMost(state, "fresh start to in_game over the bare work, wall", gameWall / floorWall, kStartWallLimit);
}
BENCHMARK(BM_FreshStartOverFloor)->Unit(benchmark::kMillisecond)->MinTime(2);

// Starts at a window's pace, each frame drawn on the software renderer, on into the bakery's first
// frames: the longest frame with its drawing and the longest logic of the main thread, over every
// frame. Argument 0: a new player's start (the opening skipped); 1: a returning player's.
void BM_LongestFrameOfAPacedStart(benchmark::State& state) {
  const bool returning = state.range(0) == 1;
  platform::SoftwareCanvas canvas(kWidth, kHeight);
  Clock::time_point frameStart{};
  const Pace windowPace{[&] {
                          const auto due = frameStart + std::chrono::duration_cast<Clock::duration>(
                                                            std::chrono::duration<double>(kFrameSeconds));
                          std::this_thread::sleep_until(due);
                          const auto now = Clock::now();
                          const double seconds = std::chrono::duration<double>(now - frameStart).count();
                          frameStart = now;
                          return std::min(seconds, 0.1);
                        },
                        [&](platform::Stage* stage, Clock::time_point began) {
                          if (stage) canvas.draw(*stage, began);
                        }};
  double longestFrameMs = 0, longestLogicMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    StorageFolder storage;
    if (returning) {
      GameStart first(storage);
      if (!first.runToPlay(headlessPace())) {
        state.SkipWithError("the first start did not reach play");
        return;
      }
    }
    state.ResumeTiming();
    GameStart start(storage);
    frameStart = Clock::now();
    if (!start.runToPlay(windowPace)) {
      state.SkipWithError("the game did not reach play");
      return;
    }
    start.play(windowPace, kFirstPlaySeconds);
    longestFrameMs = std::max(longestFrameMs, start.longestFrameMs());
    longestLogicMs = std::max(longestLogicMs, start.longestLogicMs());
  }
  const std::string which = returning ? "returning" : "fresh";
  bench::expectAtMost(state, "longest frame of a " + which + " start and its first play, drawn, ms", longestFrameMs,
                      kFrameLimitMs);
  bench::expectAtMost(state, "longest logic of a " + which + " start and its first play, ms", longestLogicMs,
                      kLogicLimitMs);
}
BENCHMARK(BM_LongestFrameOfAPacedStart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// Memory is measured in processes of its own, each running one part through this binary, so that
// neither inherits the other's heap.
constexpr const char* kRssPartVariable = "VELKU_BENCH_RSS_PART";
constexpr const char* kRssFileVariable = "VELKU_BENCH_RSS_FILE";
constexpr const char* kRssPartBenchmark = "BM_RssOfOnePart";

// A field of /proc/self/status in KiB ("VmRSS", "VmHWM").
double statusKib(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1));
  return 0;
}

// "floor": the peak of the bare work, its pictures all held; "play": the memory of steady play
// drawn on the software renderer after a fresh start. Writes the KiB to the file named.
void runRssPart(benchmark::State& state) {
  const std::string part = std::getenv(kRssPartVariable);
  double kib = 0;
  for (auto _ : state) {
    if (part == "floor") {
      Pictures decoded;
      if (!bareStartWork(decoded)) state.SkipWithError("the bare work failed on the shipped content");
      kib = statusKib("VmHWM");
    } else {
      platform::SoftwareCanvas canvas(kWidth, kHeight);
      const Pace drawn{headlessFrame, [&](platform::Stage* stage, Clock::time_point began) {
                         if (stage) canvas.draw(*stage, began);
                       }};
      StorageFolder storage;
      GameStart start(storage);
      if (!start.runToPlay(drawn)) state.SkipWithError("the game did not reach play");
      start.playFrames(drawn, kSteadyPlayFrames);
      kib = statusKib("VmRSS");
    }
  }
  std::ofstream(std::getenv(kRssFileVariable)) << kib;
}
const bool kRssPartRegistered = [] {
  if (std::getenv(kRssPartVariable) != nullptr && std::getenv(kRssFileVariable) != nullptr)
    benchmark::RegisterBenchmark(kRssPartBenchmark, runRssPart)->Iterations(1);
  return true;
}();

// Runs this binary on one memory part; its KiB, or 0 when it failed.
double rssOfPart(const std::string& part) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / ("velku-bench-rss-" + std::to_string(::getpid()));
  const std::string filter = std::string("--benchmark_filter=^") + kRssPartBenchmark + "/";
  const std::string partSetting = std::string(kRssPartVariable) + "=" + part;
  const std::string fileSetting = std::string(kRssFileVariable) + "=" + file.string();
  std::vector<std::string> environment{partSetting, fileSetting};
  for (char** each = environ; *each != nullptr; ++each) environment.emplace_back(*each);
  std::vector<char*> envp;
  for (auto& each : environment) envp.push_back(each.data());
  envp.push_back(nullptr);
  std::string self = "/proc/self/exe";
  std::string quiet = "--benchmark_format=json";
  std::string filterArgument = filter;
  char* argv[] = {self.data(), filterArgument.data(), quiet.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const bool spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, argv, envp.data()) == 0;
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  if (!spawned || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return 0;
  double kib = 0;
  std::ifstream(file) >> kib;
  std::filesystem::remove(file);
  return kib;
}

// Steady play drawn on the software renderer against the peak of the bare read and decode, each in
// a fresh process, in turn.
void BM_SteadyPlayRssOverFloorPeak(benchmark::State& state) {
  double playKib = 0, floorKib = 0;
  for (auto _ : state) {
    playKib = std::max(playKib, rssOfPart("play"));
    floorKib = std::max(floorKib, rssOfPart("floor"));
    if (playKib == 0 || floorKib == 0) {
      state.SkipWithError("a memory part did not run");
      return;
    }
  }
  state.counters["play_rss_mib"] = playKib / 1024;
  state.counters["floor_peak_mib"] = floorKib / 1024;
  bench::expectAtMost(state, "steady play's RSS, drawn, over the bare work's peak", playKib / floorKib, kRssLimit);
}
BENCHMARK(BM_SteadyPlayRssOverFloorPeak)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
