#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/Singleton.h"

namespace velku {

// The game's logging call: lines go to the platform logger under their area tag (LogTag), and
// only for tags that start-up switched on.
class Logger : public platform::Singleton<Logger> {
 public:
  static void controlTag(const std::string& tag, bool on);
  static bool isTagOn(const std::string& tag);
  static void writeLog(const std::string& tag, std::string_view text);

 private:
  friend class platform::Singleton<Logger>;
  Logger() = default;
  std::map<std::string, bool, std::less<>> tags_;
};

}  // namespace velku
