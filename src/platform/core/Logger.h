#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Debug, Info, Warning, Error };

// One logger for the whole program, a tag per area. The default sink writes nothing unless the
// environment sets VELKU_LOG=1, which sends every line to stderr. Never pass secrets.
class Logger {
 public:
  using Sink = std::function<void(LogLevel, std::string_view tag, std::string_view message)>;

  static void write(LogLevel level, std::string_view tag, std::string_view message);
  // Replaces the sink (tests capture lines with it); an empty sink restores the default.
  static void setSink(Sink sink);
};

inline void logDebug(std::string_view tag, std::string_view message) { Logger::write(LogLevel::Debug, tag, message); }
inline void logInfo(std::string_view tag, std::string_view message) { Logger::write(LogLevel::Info, tag, message); }
inline void logWarning(std::string_view tag, std::string_view message) { Logger::write(LogLevel::Warning, tag, message); }
inline void logError(std::string_view tag, std::string_view message) { Logger::write(LogLevel::Error, tag, message); }

}  // namespace platform
