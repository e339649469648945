/*
 * Passes each log line to one replaceable sink, with one mutex covering both writing and
 * replacing, so lines from several threads reach the sink one at a time.
 */
#include "platform/core/Logger.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace platform {

namespace {

const char* levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void defaultSink(LogLevel level, std::string_view tag, std::string_view message) {
  // The environment is read once, at the first line that gets here; later changes have no effect.
  static const bool enabled = [] {
    const char* value = std::getenv("VELKU_LOG");
    return value != nullptr && std::strcmp(value, "1") == 0;
  }();
  if (!enabled) return;
  // A string_view need not end in a zero byte, so the lengths are passed explicitly.
  std::fprintf(stderr, "[%s] %.*s: %.*s\n", levelName(level), static_cast<int>(tag.size()), tag.data(),
               static_cast<int>(message.size()), message.data());
}

// The worker threads of the web loader and the audio callback may log too.
std::mutex& sinkMutex() {
  static std::mutex mutex;
  return mutex;
}

Logger::Sink& currentSink() {
  static Logger::Sink sink = defaultSink;
  return sink;
}

}  // namespace

void Logger::write(LogLevel level, std::string_view tag, std::string_view message) {
  // The lock is held while the sink runs, so a sink must not log or call setSink itself.
  std::lock_guard lock(sinkMutex());
  currentSink()(level, tag, message);
}

void Logger::setSink(Sink sink) {
  std::lock_guard lock(sinkMutex());
  currentSink() = sink ? std::move(sink) : Sink(defaultSink);
}

}  // namespace platform
