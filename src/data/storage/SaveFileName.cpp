/*
 * Maps a user code to a file name, byte by byte once it is empty or holds a byte that is not
 * plain.
 */
#include "data/storage/SaveFileName.h"

#include <algorithm>

namespace velku {

namespace {

bool isPlain(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

}  // namespace

std::string saveFileName(const std::string& userCode) {
  if (!userCode.empty() && std::all_of(userCode.begin(), userCode.end(), [](char c) { return isPlain(static_cast<unsigned char>(c)); }))
    return userCode;
  static constexpr char HEX[] = "0123456789ABCDEF";
  // "a.b" becomes "%a%2Eb", as the dot is 0x2E; an empty code gives just "%".
  std::string name = "%";
  for (const char c : userCode) {
    const auto byte = static_cast<unsigned char>(c);
    if (isPlain(byte)) {
      name += c;
    } else {
      name += '%';
      name += HEX[byte >> 4];
      name += HEX[byte & 0x0F];
    }
  }
  return name;
}

}  // namespace velku
