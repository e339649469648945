/*
 * Keeps text settings in one map, filled from the JSON file and by set(). get() asks the
 * environment first, then the map, then the caller's fallback.
 */
#include "platform/core/Settings.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "platform/core/Json.h"
#include "platform/core/Logger.h"

namespace platform {

void Settings::loadFrom(const std::filesystem::path& storageFolder) {
  const auto file = storageFolder / "settings.json";
  std::ifstream in(file);
  if (!in) return;
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const nlohmann::json parsed = parseJson(text);
  if (!parsed.is_object()) {
    logWarning("settings", "ignoring " + file.string() + ": not a JSON object");
    return;
  }
  // Strings are stored bare, other values as JSON text: 8080 becomes "8080". Keys already in the
  // map are overwritten, the rest stay.
  for (const auto& [key, value] : parsed.items())
    values_[key] = value.is_string() ? value.get<std::string>() : value.dump();
}

std::string Settings::get(const std::string& key, const std::string& fallback) const {
  if (const char* env = std::getenv(environmentName(key).c_str()); env != nullptr) return env;
  auto it = values_.find(key);
  return it != values_.end() ? it->second : fallback;
}

void Settings::set(const std::string& key, const std::string& value) { values_[key] = value; }

// Other characters than letters and digits turn into '_': "font.file" gives VELKU_FONT_FILE, and
// so does "font-file".
std::string Settings::environmentName(const std::string& key) {
  std::string name = "VELKU_";
  for (char c : key) name += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : '_';
  return name;
}

}  // namespace platform
