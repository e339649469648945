/*
 * Carries two stored settings into a run: the clock start goes into the launch options, the seed
 * straight into the shared random source. An empty setting counts as not given. A bad clock text
 * returns before the seed is looked at, so the random source is then left untouched.
 */
#include "platform/app/LaunchSettings.h"

#include <charconv>

#include "platform/core/Logger.h"
#include "platform/core/RandomSource.h"
#include "platform/core/Settings.h"

namespace platform {
namespace {

constexpr const char* kClockSetting = "headless_clock_start";
constexpr const char* kSeedSetting = "random_seed";

std::optional<std::uint32_t> parseSeed(const std::string& text) {
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The unsigned parse takes no minus sign and reports overflow, so "-1" and "4294967296" both
  // give nothing.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string notANumber(const char* setting, const std::string& value, const char* what) {
  return std::string("the setting ") + setting + " takes " + what + ", not \"" + value + "\"";
}

}  // namespace

std::string useLaunchSettings(LaunchOptions& options) {
  const Settings& settings = Settings::getInstance();
  // When the options already hold a start, the stored text is not parsed and so cannot cause an
  // error.
  if (const std::string clock = settings.get(kClockSetting); !clock.empty() && !options.clockStartMs) {
    options.clockStartMs = parseEpochMs(clock);
    if (!options.clockStartMs) return notANumber(kClockSetting, clock, "milliseconds since the epoch");
  }
  if (const std::string seed = settings.get(kSeedSetting); !seed.empty()) {
    // A bad seed only costs repeatability: the draws keep their unseeded source.
    if (const auto value = parseSeed(seed))
      RandomSource::getInstance().seed(*value);
    else
      logWarning("launch", notANumber(kSeedSetting, seed, "a number from 0 to 4294967295") + "; draws stay unseeded");
  }
  return {};
}

}  // namespace platform
