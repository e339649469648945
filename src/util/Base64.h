#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velku {

// Standard Base64 ("+" and "/", "=" padding, one line).
class Base64 {
 public:
  static std::string encode(std::string_view bytes);
  // Nothing for a text with a character outside the alphabet or a wrong length.
  static std::optional<std::string> decode(std::string_view text);
};

}  // namespace velku
