/*
 * Turns loosely typed JSON values into integers, counts, reals, flags and texts. The readers that
 * take a key look it up through member, which treats a missing key, a null and a record that is no
 * object alike, and then convert what they find. Numbers go through numberOf, so a JSON number, a
 * boolean and a numeric text share one path before the result is wrapped, clamped or kept as a
 * real.
 */
#include "data/vo/ValueConversion.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/core/Logger.h"
#include "platform/core/Numbers.h"
#include "util/LogTag.h"

namespace velku::vo {
namespace {

// strtod skips leading blanks itself and the loop skips trailing ones; anything else left over
// rejects the whole text. So " 12 " gives 12, while "12px" and "" give nothing.
std::optional<double> parseNumber(const std::string& text) {
  const char* begin = text.c_str();
  char* end = nullptr;
  double value = std::strtod(begin, &end);
  if (end == begin) return std::nullopt;
  while (*end == ' ' || *end == '\t') ++end;
  if (*end != '\0') return std::nullopt;
  return value;
}

std::int32_t wrapTo32(double value) {
  if (!std::isfinite(value)) return 0;
  // A negative remainder is raised into the unsigned range first, because casting a negative
  // double to an unsigned type is undefined. 4294967297 comes out as 1, 2147483648 as -2147483648,
  // and -1 passes through 4294967295 back to -1.
  double cut = std::fmod(std::trunc(value), 4294967296.0);
  if (cut < 0) cut += 4294967296.0;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(cut));
}

std::optional<double> numberOf(const nlohmann::json& value) {
  if (value.is_number()) return value.get<double>();
  if (value.is_boolean()) return value.get<bool>() ? 1.0 : 0.0;
  if (value.is_string()) return parseNumber(value.get<std::string>());
  return std::nullopt;
}

const nlohmann::json* member(const nlohmann::json& record, const std::string& key) {
  if (!record.is_object()) return nullptr;
  auto it = record.find(key);
  if (it == record.end() || it->is_null()) return nullptr;
  return &*it;
}

void logUnreadable(const std::string& key, const nlohmann::json& value) {
  platform::logWarning(LogTag::DATA_LOAD, "field \"" + key + "\" holds " + value.dump() + ", read as 0");
}

}  // namespace

const nlohmann::json& field(const nlohmann::json& record, const std::string& key) {
  // Static, so the returned reference stays valid after the call. A found member is a reference
  // into the record and lives only as long as the record does.
  static const nlohmann::json none;
  if (!record.is_object()) return none;
  auto it = record.find(key);
  return it == record.end() ? none : *it;
}

std::int32_t toInt(const nlohmann::json& value) {
  auto number = numberOf(value);
  return number ? wrapTo32(*number) : 0;
}

std::int32_t readInt(const nlohmann::json& record, const std::string& key) {
  const nlohmann::json* value = member(record, key);
  if (!value) return 0;
  auto number = numberOf(*value);
  if (!number) {
    // An empty text counts as a blank cell and gives 0 without a log line; a text such as "abc" is
    // logged.
    if (!(value->is_string() && value->get<std::string>().empty())) logUnreadable(key, *value);
    return 0;
  }
  return wrapTo32(*number);
}

std::int32_t toCount(const nlohmann::json& value) {
  const auto number = numberOf(value);
  return number ? std::max(0, platform::clampToInt<std::int32_t>(*number)) : 0;
}

std::int32_t readCount(const nlohmann::json& record, const std::string& key) {
  const nlohmann::json* value = member(record, key);
  if (!value) return 0;
  // This test only decides on the log line, and here an empty text is logged too; toCount then
  // gives the 0.
  if (!numberOf(*value)) logUnreadable(key, *value);
  return toCount(*value);
}

std::optional<double> toReal(const nlohmann::json& value) { return numberOf(value); }

double readReal(const nlohmann::json& record, const std::string& key) {
  const nlohmann::json* value = member(record, key);
  if (!value) return 0;
  auto number = numberOf(*value);
  if (!number) {
    logUnreadable(key, *value);
    return 0;
  }
  return *number;
}

bool readFlag(const nlohmann::json& record, const std::string& key) {
  const nlohmann::json* value = member(record, key);
  if (!value) return false;
  // Texts are compared letter by letter, so "1.0" and "true" are false although the number 1.0 and
  // the boolean true are true.
  if (value->is_string()) return value->get<std::string>() == "1";
  if (value->is_boolean()) return value->get<bool>();
  return value->is_number() && value->get<double>() == 1.0;
}

std::string readText(const nlohmann::json& record, const std::string& key) {
  const nlohmann::json* value = member(record, key);
  if (!value) return {};
  if (value->is_string()) return value->get<std::string>();
  if (value->is_number()) return value->dump();
  platform::logWarning(LogTag::DATA_LOAD, "field \"" + key + "\" holds " + value->dump() + ", read as the empty text");
  return {};
}

}  // namespace velku::vo
