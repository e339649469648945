#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace velku {

// The slots of a save file's text.
struct SaveFileSlots {
  nlohmann::json slots = nlohmann::json::object();
  // Slots left out because their value does not read: a number no double holds (1e309), or
  // arrays and objects nested deeper than platform::MAX_JSON_DEPTH.
  std::vector<std::string> unreadable;
};

// Reads the text of a save file. A well-formed JSON object whose whole does not read is read
// slot by slot, so that one bad value costs its own slot only. Text that is not a well-formed
// JSON object gives nothing.
std::optional<SaveFileSlots> readSaveFileText(std::string_view text);

}  // namespace velku
