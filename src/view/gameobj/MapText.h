#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velku {

// The stored form of a bakery: the cells of its square, x-major, each "under|over" with each part
// "number_rotation", joined by ","; kept zlib-compressed (RFC 1950) as standard Base64.
class MapText {
 public:
  static constexpr std::size_t MAX_DECODED_SIZE = 64 * 1024;
  // The built-in bakery of a new player: 8 x 8 from (6, 6).
  static const std::string DEFAULT_MAP;

  static std::string encode(const std::string& text);
  // Nothing when the text is not Base64, not zlib, or decodes to more than MAX_DECODED_SIZE bytes;
  // then `fault` says which.
  static std::optional<std::string> decode(const std::string& stored, std::string* fault = nullptr);

  // One part of a cell: the item number (0 for none) and the rotation.
  struct Part {
    int number = 0;
    int rotation = 0;
  };
  struct Cell {
    Part under;
    Part over;
  };
  // The cells of a decoded text and the side m of its square. A part that is missing or lacks
  // "_" reads as no piece.
  static std::vector<Cell> readCells(const std::string& text, int& side);
  // The cells when the text is a whole square of cells "number_rotation|number_rotation", each
  // number written in full; else nothing.
  static std::optional<std::vector<Cell>> readWholeCells(const std::string& text, int& side);
  static std::string partText(const Part& part);
  // "QXDECO" and the number padded to four digits; the number back from such a code.
  static std::string itemCode(int number);
  static int itemNumber(const std::string& code);
};

}  // namespace velku
