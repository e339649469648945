/*
 * Turns the program's arguments into launch options or one error line. The loop walks the
 * arguments once, pairs an option that needs a value with the argument after it, and stops at the
 * first mistake; a repeated option overwrites its earlier value. Numbers are accepted only when
 * the whole text is consumed, so trailing characters are refused. Rules that link two options are
 * checked after the loop, which lets them come in any order.
 */
#include "platform/app/CommandLine.h"

#include <charconv>

namespace platform {
namespace {

constexpr int kLargestSide = 16384;

std::optional<int> parseSide(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is no digit, so the end check is what refuses
  // "720p"; 16384 passes and 16385 does not.
  if (error != std::errc{} || end != text.data() + text.size() || value <= 0 || value > kLargestSide) {
    return std::nullopt;
  }
  return value;
}

bool parseSize(std::string_view text, LaunchOptions& options) {
  // Splits at the first "x": "1280x720" gives 1280 and 720, while "1280x720x2" leaves "720x2",
  // which parseSide refuses.
  const auto cross = text.find('x');
  if (cross == std::string_view::npos) return false;
  const auto width = parseSide(text.substr(0, cross));
  const auto height = parseSide(text.substr(cross + 1));
  if (!width || !height) return false;
  options.width = *width;
  options.height = *height;
  return true;
}

CommandLineResult failure(std::string message) { return {std::nullopt, std::move(message)}; }

bool isValued(const std::string& option) {
  return option == "--storage" || option == "--assets" || option == "--size" || option == "--script" ||
         option == "--clock";
}

}  // namespace

std::optional<std::int64_t> parseEpochMs(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

CommandLineResult parseCommandLine(const std::vector<std::string>& arguments) {
  LaunchOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    if (option == "--headless") {
      options.headless = true;
      continue;
    }
    if (!isValued(option)) return failure("unknown option \"" + option + "\"");
    // An empty value is refused because an empty path or script in the options means "not given".
    if (i + 1 == arguments.size() || arguments[i + 1].empty()) return failure(option + " needs a value");
    const std::string& value = arguments[++i];
    if (option == "--storage") {
      options.storage = value;
    } else if (option == "--assets") {
      options.assets = value;
    } else if (option == "--script") {
      options.script = value;
    } else if (option == "--clock") {
      options.clockStartMs = parseEpochMs(value);
      if (!options.clockStartMs) return failure("--clock takes milliseconds since the epoch, not \"" + value + "\"");
    } else if (!parseSize(value, options)) {
      return failure("--size takes WIDTHxHEIGHT in pixels (1 to " + std::to_string(kLargestSide) + "), not \"" +
                     value + "\"");
    }
  }
  if (options.headless && options.script.empty()) return failure("--headless needs --script");
  if (options.clockStartMs && !options.headless) return failure("--clock needs --headless");
  return {options, {}};
}

}  // namespace platform
