#pragma once

#include <string_view>

namespace velku {

// Whether a name from a data file may be joined to a folder: letters, digits, "_", "-" and "."
// only, and no "..".
inline bool isPlainFileName(std::string_view name) {
  if (name.empty() || name.find("..") != std::string_view::npos) return false;
  for (const char c : name) {
    const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                         c == '-' || c == '.';
    if (!allowed) return false;
  }
  return true;
}

}  // namespace velku
