#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <zlib.h>

namespace velku::test {

// One entry of a hand-made archive, with the ways a real archive may differ from the plain case.
struct FixtureEntry {
  std::string name;
  std::string data;
  bool deflate = true;
  // Sizes and CRC after the data, not in the header.
  bool descriptor = false;
  std::uint16_t method = 0;  // overrides the method when not 0
  std::optional<std::uint32_t> crc;
};

inline void put16(std::string& out, std::uint32_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

inline void put32(std::string& out, std::uint32_t value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}

inline std::string rawDeflate(const std::string& data) {
  z_stream stream{};
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&stream, static_cast<uLong>(data.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

// The local entries, then (unless left out) a central directory with its end record. The
// directory's records are not read by the game, so they carry only their signature.
inline std::string zipOf(const std::vector<FixtureEntry>& entries, bool withCentralDirectory = true) {
  std::string archive;
  for (const FixtureEntry& entry : entries) {
    const std::string body = entry.deflate ? rawDeflate(entry.data) : entry.data;
    const std::uint32_t crc =
        entry.crc.value_or(crc32(0, reinterpret_cast<const Bytef*>(entry.data.data()), static_cast<uInt>(entry.data.size())));
    put32(archive, 0x04034B50);
    put16(archive, 20);
    put16(archive, entry.descriptor ? 0x0008 : 0);
    put16(archive, entry.method ? entry.method : (entry.deflate ? 8 : 0));
    put16(archive, 0);
    put16(archive, 0x21);
    put32(archive, entry.descriptor ? 0 : crc);
    put32(archive, entry.descriptor ? 0 : static_cast<std::uint32_t>(body.size()));
    put32(archive, entry.descriptor ? 0 : static_cast<std::uint32_t>(entry.data.size()));
    put16(archive, static_cast<std::uint32_t>(entry.name.size()));
    put16(archive, 0);
    archive += entry.name + body;
    if (entry.descriptor) {
      put32(archive, 0x08074B50);
      put32(archive, crc);
      put32(archive, static_cast<std::uint32_t>(body.size()));
      put32(archive, static_cast<std::uint32_t>(entry.data.size()));
    }
  }
  if (withCentralDirectory) {
    put32(archive, 0x06054B50);
    archive += std::string(18, '\0');
  }
  return archive;
}

}  // namespace velku::test
