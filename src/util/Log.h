#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace velku {

// A second, untagged logger; its lines carry the tag "debug" or "error". Never pass secrets.
class Log {
 public:
  static inline const std::string ERROR = "error";
  static inline const std::string DEBUG = "debug";

  static void debug(std::string_view text, const nlohmann::json& data = nullptr);
  static void error(std::string_view text, const nlohmann::json& data = nullptr);
};

}  // namespace velku
