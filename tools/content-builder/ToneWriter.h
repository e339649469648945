#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

namespace content {

// A short generated tune as a 16-bit mono WAV file:
//   {"notes": [523.25, 659.25, 0, 783.99], "noteSeconds": 0.12, "wave": "sine" | "square"}
// A note of 0 Hz is a rest. Each note fades in and out, so loops and joins do not click.
std::vector<std::uint8_t> writeTone(const nlohmann::json& tone);

}  // namespace content
