#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velku::asset_files {

// Whole-file reads of asset libraries and atlas XML by address.
std::optional<std::string> readFile(std::string_view address);
bool fileExists(std::string_view address);

}  // namespace velku::asset_files
