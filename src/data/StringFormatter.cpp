/*
 * Turns values into display text by filling placeholders, splitting and joining lists, padding
 * numbers, and writing durations and shortened names. Both duration formatters take their parts
 * from clockParts and pad them with twoDigits, so they round alike. No state is kept here; only
 * the version with unit texts reads from outside, from TextDataManager.
 */
#include "data/StringFormatter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "data/TextDataManager.h"

namespace velku {
namespace {

struct ClockParts {
  std::int64_t hours;
  std::int64_t minutes;
  std::int64_t seconds;
};

// Fractions are dropped before the division, so 3725.9 becomes 3725 and yields 1, 2 and 5.
ClockParts clockParts(double seconds) {
  const auto total = static_cast<std::int64_t>(std::floor(std::max(seconds, 0.0)));
  return {total / 3600, total % 3600 / 60, total % 60};
}

std::string twoDigits(std::int64_t part) { return StringFormatter::IntegerStringfier(part, 2); }

}  // namespace

std::string StringFormatter::applyTags(std::string text, const nlohmann::json& tags) {
  if (!tags.is_object()) return text;
  // Each pass searches the text left by the one before, so a tag inside an inserted value can be
  // replaced by a later key.
  for (const auto& [key, value] : tags.items()) text = replaceFirst(std::move(text), "[" + key + "]", valueText(value));
  return text;
}

std::string StringFormatter::replaceFirst(std::string text, std::string_view pattern, std::string_view value) {
  // An empty pattern would be found at position 0 and put the value in front, so it is excluded.
  if (const auto at = text.find(pattern); !pattern.empty() && at != std::string::npos)
    text.replace(at, pattern.size(), value);
  return text;
}

std::string StringFormatter::valueText(const nlohmann::json& value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}

std::vector<std::string> StringFormatter::split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    // For the last part end is npos, and substr cuts the oversized length to what remains. "a,,b"
    // gives "a", "" and "b".
    parts.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

std::string StringFormatter::join(const std::vector<std::string>& parts, const std::string& glue) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) text += (i == 0 ? "" : glue) + parts[i];
  return text;
}

std::string StringFormatter::IntegerStringfier(long long n, int width) {
  std::string text = std::to_string(n);
  // Testing the length first keeps the unsigned subtraction from wrapping when the number is wider
  // than width.
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
  return text;
}

std::string StringFormatter::formatTimeString(double seconds) {
  const ClockParts parts = clockParts(seconds);
  return twoDigits(parts.hours) + ":" + twoDigits(parts.minutes) + ":" + twoDigits(parts.seconds);
}

std::string StringFormatter::formatTimeStringWithKorUnit(double seconds) {
  const ClockParts parts = clockParts(seconds);
  const auto& texts = TextDataManager::getInstance();
  std::string text;
  if (parts.hours > 0) text += twoDigits(parts.hours) + texts.getText("#UNIT_000001");
  // Once hours are shown, minutes stay even at zero: 3600 reads 01, 00, 00 with units.
  if (parts.hours > 0 || parts.minutes > 0) text += twoDigits(parts.minutes) + texts.getText("#UNIT_000002");
  return text + twoDigits(parts.seconds) + texts.getText("#UNIT_000003");
}

std::string StringFormatter::shortenName(const std::string& name, std::size_t limit) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // Continuation bytes (10xxxxxx) belong to the character before them.
    if ((static_cast<unsigned char>(name[i]) & 0xC0) == 0x80) continue;
    // The cut falls on the first byte of character limit + 1, so no character is split; with limit
    // 3, "abcd" becomes "abc..." and "abc" stays whole.
    if (characters++ == limit) return name.substr(0, i) + "...";
  }
  return name;
}

}  // namespace velku
