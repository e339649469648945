#pragma once

#include <string>

#include "platform/app/CommandLine.h"

namespace platform {

// Applies the settings that make a run repeatable, once the storage folder's settings are loaded:
// `headless_clock_start` (milliseconds since the epoch; --clock wins over it) and `random_seed`
// (0 to 4294967295, seeds the random source; any other value is logged and the source stays
// unseeded). Returns one line naming a clock setting that is not a number, empty when all is well.
std::string useLaunchSettings(LaunchOptions& options);

}  // namespace platform
