#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// Deeper nesting than any file or reply of the game needs; writing or copying a value nested far
// deeper would overflow the stack.
inline constexpr int MAX_JSON_DEPTH = 64;

// Parses JSON text from outside the program. Text that is not JSON, or that nests arrays and
// objects deeper than MAX_JSON_DEPTH, gives a discarded value (`is_discarded()`); never throws.
nlohmann::json parseJson(std::string_view text);

}  // namespace platform
