/*
 * Turns a bakery's text into its stored form and back: encode() compresses and then writes Base64,
 * decode() undoes both under a size limit. The decoded text goes to one of two readers:
 * readCells() fills gaps with empty parts, while readWholeCells() gives nothing at the first flaw.
 * Item codes and the bare numbers kept in the text are converted here too.
 */
#include "view/gameobj/MapText.h"

#include <charconv>
#include <cmath>

#include <zlib.h>

#include "util/Base64.h"

namespace velku {

namespace {

// Must stay the length of CODE_PREFIX, as itemNumber() cuts a code at this place: QXDECO0012
// leaves 0012, read as 12.
constexpr std::size_t CODE_PREFIX_LENGTH = 6;
const std::string CODE_PREFIX = "QXDECO";

// Gives 0 unless the whole text is a number that fits an int: 12 gives 12, but 12a and an empty
// text give 0.
int readNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Tells a failure from a real 0, which readNumber() cannot. On false, value may already hold the
// leading digits, as with 12a.
bool wholeNumber(std::string_view text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

MapText::Part readPart(std::string_view text) {
  const auto mark = text.find('_');
  if (mark == std::string_view::npos) return {};
  return {readNumber(text.substr(0, mark)), readNumber(text.substr(mark + 1))};
}

// The views point into the caller's text, which must outlive them. Empty pieces are kept, and an
// empty text gives one empty piece.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t from = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, from)) {
    pieces.push_back(text.substr(from, at - from));
    from = at + 1;
  }
  pieces.push_back(text.substr(from));
  return pieces;
}

}  // namespace

const std::string MapText::DEFAULT_MAP =
    "eNoziDeoMYg30DGKNySThug3BNLGMAYu2sjUNN4QQ8YIjw5iaJB+QzOCVhsSMIKQVSY4xM2g+o3I9YMZAQcYGmEJNFJ8YEiESwAQ6YuP";

std::string MapText::encode(const std::string& text) {
  uLongf size = compressBound(static_cast<uLong>(text.size()));
  std::string packed(size, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
            static_cast<uLong>(text.size()), Z_BEST_COMPRESSION);
  packed.resize(size);
  return Base64::encode(packed);
}

std::optional<std::string> MapText::decode(const std::string& stored, std::string* fault) {
  const auto failed = [fault](const char* why) -> std::optional<std::string> {
    if (fault != nullptr) *fault = why;
    return std::nullopt;
  };
  const auto packed = Base64::decode(stored);
  if (!packed) return failed("not Base64");
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return failed("no inflater");
  // One byte above the limit, so a text that is too long shows as produced > MAX_DECODED_SIZE
  // while the buffer never grows.
  std::string text(MAX_DECODED_SIZE + 1, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed->data()));
  stream.avail_in = static_cast<uInt>(packed->size());
  stream.next_out = reinterpret_cast<Bytef*>(text.data());
  stream.avail_out = static_cast<uInt>(text.size());
  const int result = inflate(&stream, Z_FINISH);
  const std::size_t produced = text.size() - stream.avail_out;
  inflateEnd(&stream);
  // Tested before the stream end, because a longer text stops early and would be reported as bad
  // zlib data.
  if (produced > MAX_DECODED_SIZE) return failed("over 64 KiB decoded");
  if (result != Z_STREAM_END) return failed("not zlib data");
  text.resize(produced);
  return text;
}

std::vector<MapText::Cell> MapText::readCells(const std::string& text, int& side) {
  const auto pieces = split(text, ',');
  // Rounding accepts a list that is not square: 60 pieces give side 8 with the last four cells
  // empty, 70 give side 8 with six pieces dropped.
  side = static_cast<int>(std::lround(std::sqrt(static_cast<double>(pieces.size()))));
  std::vector<Cell> cells(static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
  for (std::size_t i = 0; i < cells.size() && i < pieces.size(); ++i) {
    const auto mark = pieces[i].find('|');
    // Without a bar, mark is npos and the whole piece is read as the under part.
    cells[i].under = readPart(pieces[i].substr(0, mark));
    if (mark != std::string_view::npos) cells[i].over = readPart(pieces[i].substr(mark + 1));
  }
  return cells;
}

std::optional<std::vector<MapText::Cell>> MapText::readWholeCells(const std::string& text, int& side) {
  const auto pieces = split(text, ',');
  side = static_cast<int>(std::lround(std::sqrt(static_cast<double>(pieces.size()))));
  if (static_cast<std::size_t>(side) * static_cast<std::size_t>(side) != pieces.size()) return std::nullopt;
  std::vector<Cell> cells;
  cells.reserve(pieces.size());
  for (const std::string_view piece : pieces) {
    const auto parts = split(piece, '|');
    if (parts.size() != 2) return std::nullopt;
    Part read[2];
    for (int i = 0; i < 2; ++i) {
      const auto numbers = split(parts[static_cast<std::size_t>(i)], '_');
      if (numbers.size() != 2 || !wholeNumber(numbers[0], read[i].number) || !wholeNumber(numbers[1], read[i].rotation))
        return std::nullopt;
    }
    cells.push_back({read[0], read[1]});
  }
  return cells;
}

std::string MapText::partText(const Part& part) { return std::to_string(part.number) + "_" + std::to_string(part.rotation); }

std::string MapText::itemCode(int number) {
  // Longer numbers go unpadded: 7 becomes QXDECO0007, 12345 becomes QXDECO12345.
  std::string digits = std::to_string(number);
  return CODE_PREFIX + std::string(digits.size() < 4 ? 4 - digits.size() : 0, '0') + digits;
}

int MapText::itemNumber(const std::string& code) {
  return code.size() > CODE_PREFIX_LENGTH ? readNumber(std::string_view(code).substr(CODE_PREFIX_LENGTH)) : 0;
}

}  // namespace velku
