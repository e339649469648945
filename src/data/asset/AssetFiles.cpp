#include "data/asset/AssetFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace velku::asset_files {

namespace {
// Plain paths only, until the storage roots resolve "app:/" and "app-storage:/".
std::filesystem::path resolve(std::string_view address) { return std::filesystem::path(address); }
}  // namespace

std::optional<std::string> readFile(std::string_view address) {
  std::ifstream in(resolve(address), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

bool fileExists(std::string_view address) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(resolve(address), ignored);
}

}  // namespace velku::asset_files
