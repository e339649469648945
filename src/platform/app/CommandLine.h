#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// velku-bakery [--headless] [--storage DIR] [--assets DIR] [--size WxH] [--script FILE|-] [--clock EPOCH_MS]
struct LaunchOptions {
  bool headless = false;
  // Empty when not given; the application fills in its defaults.
  std::filesystem::path storage;
  std::filesystem::path assets;
  // Window or offscreen size in pixels; 1280 x 720 when not given.
  int width = 1280;
  int height = 720;
  // "-" reads the script from standard input; empty runs without one.
  std::string script;
  // Where the headless wall clock starts, in milliseconds since the epoch; now when not given.
  std::optional<std::int64_t> clockStartMs;
};

struct CommandLineResult {
  std::optional<LaunchOptions> options;
  std::string error;  // one line, set when options is empty
};

CommandLineResult parseCommandLine(const std::vector<std::string>& arguments);

// Milliseconds since the epoch, from 0; nothing for any other text.
std::optional<std::int64_t> parseEpochMs(std::string_view text);

}  // namespace platform
