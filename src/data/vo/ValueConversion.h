#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace velku::vo {

// The tables write numbers both as JSON numbers and as decimal texts ("4" beside 4). These
// readers take either; a value that cannot be read gives the field's default and a log line.

// A number cut toward zero and wrapped to 32 bits; missing, empty or not a number gives 0.
std::int32_t readInt(const nlohmann::json& record, const std::string& key);
// The same conversion for a value already taken out of its record.
std::int32_t toInt(const nlohmann::json& value);
// A count or index kept by the save or sent from outside: cut toward zero and held in
// 0 ... 2147483647, never wrapped; missing or not a number gives 0.
std::int32_t toCount(const nlohmann::json& value);
std::int32_t readCount(const nlohmann::json& record, const std::string& key);
// True exactly when the value is 1, as a number or as the text "1".
bool readFlag(const nlohmann::json& record, const std::string& key);
// The value as it stands (numbers in their decimal form); missing gives the empty text.
std::string readText(const nlohmann::json& record, const std::string& key);
// The member under key, or null when the record has none (or is not an object).
const nlohmann::json& field(const nlohmann::json& record, const std::string& key);
// A real number, for the few fields that are not integers; missing gives 0.
double readReal(const nlohmann::json& record, const std::string& key);
// The same conversion for a value already taken out of its record; nothing when it is no number.
std::optional<double> toReal(const nlohmann::json& value);

}  // namespace velku::vo
