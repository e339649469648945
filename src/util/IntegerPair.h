#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velku {

// A mutable integer pair for tiles, sizes and directions. Its text form, used in saves, is
// "(x,y)"; the reader is lenient (see setValueByCoordString). Arithmetic wraps to 32 bits.
class IntegerPair {
 public:
  explicit IntegerPair(std::int32_t x = 0, std::int32_t y = 0) : x(x), y(y) {}
  virtual ~IntegerPair() = default;
  IntegerPair(const IntegerPair&) = default;
  IntegerPair& operator=(const IntegerPair&) = default;

  static IntegerPair makeValueByCoordString(std::string_view text);

  // Reads the text form: when the text holds "(", its first and last characters are dropped
  // (whatever they are); the rest is split at "," and the first two pieces are read as lenient
  // integers (leading space, a sign, "0x" for hex, digits up to the first other character; none gives 0).
  void setValueByCoordString(std::string_view text);
  std::string toCoordString() const;

  // add, sub and multiply change this pair and also return a copy of the result.
  IntegerPair add(const IntegerPair& other);
  IntegerPair sub(const IntegerPair& other);
  IntegerPair multiply(std::int32_t n);

  double length() const;
  double lengthBetween(const IntegerPair& other) const;
  IntegerPair clone() const { return *this; }

  bool operator==(const IntegerPair& other) const { return x == other.x && y == other.y; }

  std::int32_t x;
  std::int32_t y;
};

}  // namespace velku
