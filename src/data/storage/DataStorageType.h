#pragma once

#include <string>

namespace velku {

// The words that DataLinkageManager::findModule takes.
class DataStorageType {
 public:
  static inline const std::string LOCAL = "local";
  static inline const std::string SERVER = "server";
};

}  // namespace velku
