#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <SDL.h>
#include <nlohmann/json.hpp>

#include "support/TestSupport.h"

namespace velku::test {

// The game clock of most runs, so that start times saved against it are exact.
inline constexpr double FIXED_CLOCK_MS = 1'800'000'000'000;
// A headless run's options with the game clock fixed at that time.
std::vector<std::string> clockAt(double ms);

// A returning player's start up to play (no notice host, so no start-up notice).
inline constexpr const char* TO_PLAY = "wait-state in_game 60\nwait 1.6\n";

// Marks the save as a returning player's who took the attendance reward on the day of that clock,
// so that the attendance calendar does not come up as play begins.
inline void markAttendanceTaken(nlohmann::json& save, double clockMs) {
  save["daily_count"] = {{"idx", 1}, {"time", clockMs}};
}

// Marks the save as a returning player's past the tutorial, whose pointers would hold the taps,
// with the attendance of that clock's day taken.
inline void markReturningPlayer(nlohmann::json& save, double clockMs) {
  save["quest"] = {{"lastNormalIndex", 5}};
  markAttendanceTaken(save, clockMs);
}

// A new player's start up to play: each scene of the opening skipped with its button once the
// text window has come in, the bakery named, the congratulation closed. Runs on a fresh storage
// folder (or a save without a name).
inline std::string playOpening(const std::string& name = "벨쿠빵집") {
  const std::string skipScene = "wait-name talkbtn 60\nwait 1\ntap name talkbtn\n";
  return skipScene + "wait-name inputTf 10\ntap name inputTf\ntype " + name +
         "\ntap name confirm\nwait-name checkbtn 10\ntap name checkbtn\n" + skipScene + skipScene +
         "wait-state in_game 60\n";
}

// One run of the real game binary with a fresh storage folder, its script written to a file.
struct GameRun {
  int status = -1;
  std::string out;
  std::string err;
};

class GameRunner {
 public:
  // `prefix` goes before the binary (environment settings, a wrapper such as xvfb-run).
  GameRun run(const std::string& script, const std::vector<std::string>& options, const std::string& prefix = "");
  std::filesystem::path file(const std::string& name) const { return folder_.path() / name; }
  // The offline player's save file in the storage folder, read (discarded when absent or broken)
  // and written whole, its folder made if need be.
  std::filesystem::path saveFile() const { return file("storage") / "configs" / "default_uid"; }
  nlohmann::json save() const;
  void writeSave(const nlohmann::json& save) const;

 private:
  TempFolder folder_;
};

// A new player's opening played at the clock, then the save made a returning player's there
// (markReturningPlayer) and changed further by `change`. `prefix` goes before the binary.
void startReturningPlayer(GameRunner& game, double clockMs, const std::function<void(nlohmann::json&)>& change = {},
                          const std::string& prefix = "");

// The whole of a file, as bytes.
std::string readAll(const std::filesystem::path& file);
// The lines of a run's output, all of them and those that start with the prefix, in order.
std::vector<std::string> allLines(const std::string& out);
std::vector<std::string> linesStarting(const std::string& out, const std::string& prefix);
bool hasLine(const std::string& out, const std::string& line);
// How often the part occurs in the text, overlaps counted.
int countOf(const std::string& text, const std::string& part);
// The values that `print slot NAME` printed, in order, and the last of them (null when none).
std::vector<nlohmann::json> printedSlots(const std::string& out, const std::string& name);
nlohmann::json printedSlot(const std::string& out, const std::string& name);

// A loaded PNG in ARGB8888, freed with the object.
class Picture {
 public:
  explicit Picture(const std::filesystem::path& file);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  bool loaded() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  // 0xRRGGBB
  std::uint32_t rgb(int x, int y) const;
  int distinctColours() const;

 private:
  SDL_Surface* surface_ = nullptr;
};

// Whether each channel of the 0xRRGGBB colour is within `tolerance` of the expected one's.
bool nearColour(std::uint32_t rgb, std::uint32_t expected, int tolerance);

}  // namespace velku::test
