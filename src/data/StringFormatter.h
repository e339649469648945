#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace velku {

// Text formatting shared by the screens. Durations are whole seconds; negative ones read as 0.
class StringFormatter {
 public:
  // For each key of the record, replaces the first "[key]" of the text by the value as text.
  static std::string applyTags(std::string text, const nlohmann::json& tags);
  // Replaces the first occurrence of pattern, if any.
  static std::string replaceFirst(std::string text, std::string_view pattern, std::string_view value);
  // A JSON value as it is shown: texts without quotes, numbers in decimal.
  static std::string valueText(const nlohmann::json& value);
  // The parts between separators; an empty text is one empty part.
  static std::vector<std::string> split(const std::string& text, char separator);
  // The parts with the glue between them.
  static std::string join(const std::vector<std::string>& parts, const std::string& glue);
  // A name of more than `limit` characters (UTF-8 code points) cut to its first `limit`, followed
  // by "..."; a shorter one as it is.
  static std::string shortenName(const std::string& name, std::size_t limit);

  // The decimal text of n with "0" put in front until it is width characters long.
  static std::string IntegerStringfier(long long n, int width);
  // "hh:mm:ss"; hours are not wrapped at 24.
  static std::string formatTimeString(double seconds);
  // The same parts followed by the unit texts "#UNIT_000001" to "#UNIT_000003"; the hours are
  // left out under an hour, the minutes too under a minute.
  static std::string formatTimeStringWithKorUnit(double seconds);
};

}  // namespace velku
