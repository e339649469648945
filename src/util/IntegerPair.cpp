/*
 * Reads and writes an integer pair as text and does its arithmetic in place. Text goes through
 * splitAtCommas and then readLenientInteger, neither of which rejects anything, so whatever text
 * comes in yields some pair. Sums, differences and products are worked out in 64 bits and cut back
 * by wrap, while lengths are worked out in double.
 */
#include "util/IntegerPair.h"

#include <cmath>
#include <vector>

namespace velku {
namespace {

// Keeps the low 32 bits: 2147483647 + 1 comes back as -2147483648.
std::int32_t wrap(std::int64_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }

bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

int digitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // Above both bases, so a character that is no digit ends the reading loop.
  return 99;
}

// Reads what a number-reading user would: "  -12abc" is -12, "0x1F" is 31, "08" is 8, "" is 0.
std::int32_t readLenientInteger(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && isSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // Unsigned, so that too many digits wrap instead of overflowing: "4294967297" reads as 1.
  std::uint32_t value = 0;
  for (; i < text.size() && digitValue(text[i]) < base; ++i) value = value * base + digitValue(text[i]);
  return static_cast<std::int32_t>(negative ? 0u - value : value);
}

// Gives at least one piece, an empty one for empty text, so the caller may read pieces[0]
// unchecked. The pieces are views into the text and must not outlive it.
std::vector<std::string_view> splitAtCommas(std::string_view text) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0;;) {
    const std::size_t comma = text.find(',', start);
    pieces.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) return pieces;
    start = comma + 1;
  }
}

}  // namespace

IntegerPair IntegerPair::makeValueByCoordString(std::string_view text) {
  IntegerPair pair;
  pair.setValueByCoordString(text);
  return pair;
}

void IntegerPair::setValueByCoordString(std::string_view text) {
  // "(3,4)" becomes "3,4". With a trailing space, "(3,4) " becomes "3,4)", which still reads as 3
  // and 4 because the bracket ends the number.
  if (text.find('(') != std::string_view::npos)
    text = text.size() < 2 ? std::string_view() : text.substr(1, text.size() - 2);
  const auto pieces = splitAtCommas(text);
  x = readLenientInteger(pieces[0]);
  y = pieces.size() > 1 ? readLenientInteger(pieces[1]) : 0;
}

std::string IntegerPair::toCoordString() const {
  std::string text = "(";
  text += std::to_string(x);
  text += ',';
  text += std::to_string(y);
  text += ')';
  return text;
}

IntegerPair IntegerPair::add(const IntegerPair& other) {
  x = wrap(std::int64_t{x} + other.x);
  y = wrap(std::int64_t{y} + other.y);
  return *this;
}

IntegerPair IntegerPair::sub(const IntegerPair& other) {
  x = wrap(std::int64_t{x} - other.x);
  y = wrap(std::int64_t{y} - other.y);
  return *this;
}

IntegerPair IntegerPair::multiply(std::int32_t n) {
  x = wrap(std::int64_t{x} * n);
  y = wrap(std::int64_t{y} * n);
  return *this;
}

double IntegerPair::length() const { return std::hypot(static_cast<double>(x), static_cast<double>(y)); }

double IntegerPair::lengthBetween(const IntegerPair& other) const {
  // The conversion to double comes before the subtraction, so coordinates far apart cannot
  // overflow an int.
  return std::hypot(static_cast<double>(other.x) - x, static_cast<double>(other.y) - y);
}

}  // namespace velku
