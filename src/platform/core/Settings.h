#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/core/Singleton.h"

namespace platform {

// Installation settings: host roots, service ids, tokens, the font file. They are read from
// "settings.json" in the storage folder; an environment variable VELKU_<KEY> (key upper-cased)
// overrides a file value. Every setting has a safe default given by its reader.
class Settings : public Singleton<Settings> {
 public:
  // Reads the settings file of the storage folder; a missing file is no settings, a broken one
  // is logged and ignored.
  void loadFrom(const std::filesystem::path& storageFolder);

  std::string get(const std::string& key, const std::string& fallback = "") const;
  void set(const std::string& key, const std::string& value);

  static std::string environmentName(const std::string& key);

 private:
  friend class Singleton<Settings>;
  Settings() = default;
  std::map<std::string, std::string> values_;
};

}  // namespace platform
