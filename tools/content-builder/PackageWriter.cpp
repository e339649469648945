/*
 * Writes ZIP archives in memory and wraps a folder's files into a package of two nested archives.
 * While zip appends each entry's local header and data, it collects the matching central directory
 * records in a second string, then adds that directory and the closing record. Files are sorted
 * and carry a fixed date, so equal input gives equal bytes with the same zlib.
 */
#include "PackageWriter.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <zlib.h>

namespace content {

namespace {

constexpr std::uint16_t METHOD_DEFLATED = 8;
constexpr std::uint16_t VERSION_NEEDED = 20;
// A DOS date holds the years since 1980 above bit 8, the month from bit 5 and the day in the low
// five bits, so year 0, month 1 and day 1 make 33.
constexpr std::uint16_t DOS_DATE_1980_01_01 = (1 << 5) | 1;

// ZIP numbers are little-endian, so the low byte goes first; put32 builds on this, and 0x04034B50
// comes out as the bytes 50 4B 03 04.
void put16(std::string& out, std::uint16_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>(value >> 8);
}

void put32(std::string& out, std::uint32_t value) {
  put16(out, static_cast<std::uint16_t>(value & 0xFFFF));
  put16(out, static_cast<std::uint16_t>(value >> 16));
}

std::string deflateRaw(const std::string& data) {
  z_stream stream{};
  // Negative window bits give a bare deflate stream; ZIP entries have no room for zlib's own
  // header and checksum.
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("zlib cannot start deflating");
  // deflateBound gives the largest possible output, so a single call with Z_FINISH can complete
  // the stream.
  std::string out(deflateBound(&stream, static_cast<uLong>(data.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int status = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  // The state is released before the status is checked, so the throw below does not leak it.
  deflateEnd(&stream);
  if (status != Z_STREAM_END) throw std::runtime_error("zlib cannot deflate");
  return out;
}

// The fields from "version needed" to "extra field length", shared by both header kinds.
std::string commonFields(std::uint32_t crc, std::size_t compressed, std::size_t size, std::size_t nameLength) {
  std::string out;
  put16(out, VERSION_NEEDED);
  put16(out, 0);  // flags
  put16(out, METHOD_DEFLATED);
  put16(out, 0);  // time
  put16(out, DOS_DATE_1980_01_01);
  put32(out, crc);
  // These fields hold 32 bits, so an entry has to stay below 4 GiB before and after compression.
  put32(out, static_cast<std::uint32_t>(compressed));
  put32(out, static_cast<std::uint32_t>(size));
  put16(out, static_cast<std::uint16_t>(nameLength));
  put16(out, 0);  // extra field length
  return out;
}

std::string readWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace

std::string PackageWriter::zip(const std::vector<Entry>& entries) {
  std::string archive, directory;
  for (const auto& [name, data] : entries) {
    // The checksum covers the original bytes, not the compressed ones.
    const auto crc = static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())));
    const std::string compressed = deflateRaw(data);
    const std::string fields = commonFields(crc, compressed.size(), data.size(), name.size());
    // Taken before anything of the entry is appended, because the directory has to point at the
    // start of its local header.
    const auto offset = static_cast<std::uint32_t>(archive.size());

    put32(archive, 0x04034B50);
    // The name follows directly after the extra field length, and the data directly after the
    // name, because that length is 0.
    archive += fields + name + compressed;

    put32(directory, 0x02014B50);
    put16(directory, VERSION_NEEDED);  // made by
    directory += fields;
    put16(directory, 0);  // comment length
    put16(directory, 0);  // disk number
    put16(directory, 0);  // internal attributes
    put32(directory, 0);  // external attributes
    put32(directory, offset);
    directory += name;
  }
  // Readers find the directory through this offset in the closing record, so it is noted once all
  // entries are in and before the directory is appended.
  const auto directoryOffset = static_cast<std::uint32_t>(archive.size());
  archive += directory;
  put32(archive, 0x06054B50);
  put16(archive, 0);  // this disk
  put16(archive, 0);  // disk of the directory
  // The count has 16 bits, which limits an archive to 65535 entries.
  put16(archive, static_cast<std::uint16_t>(entries.size()));
  put16(archive, static_cast<std::uint16_t>(entries.size()));
  put32(archive, static_cast<std::uint32_t>(directory.size()));
  put32(archive, directoryOffset);
  put16(archive, 0);  // comment length
  return archive;
}

std::vector<PackageWriter::Entry> PackageWriter::filesBelow(const std::filesystem::path& folder) {
  std::vector<Entry> entries;
  for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
    // The generic form puts "/" between folders on every platform, as ZIP names require.
    const std::string relative = std::filesystem::relative(item.path(), folder).generic_string();
    if (!item.is_regular_file() || item.path().filename().string().starts_with(".")) continue;
    entries.emplace_back(relative, readWhole(item.path()));
  }
  // The directory iterator promises no order, so sorting is what makes the archive repeatable.
  std::sort(entries.begin(), entries.end());
  return entries;
}

void PackageWriter::writeResourcePackage(const std::filesystem::path& source, const std::string& innerName,
                                         const std::filesystem::path& output) {
  // Both archives are complete before the output is opened, so an unreadable source file leaves an
  // older package as it was.
  const std::string outer = zip({{innerName, zip(filesBelow(source))}});
  std::filesystem::create_directories(output.parent_path());
  std::ofstream out(output, std::ios::binary);
  if (!out || !out.write(outer.data(), static_cast<std::streamsize>(outer.size()))) {
    throw std::runtime_error("cannot write " + output.string());
  }
}

}  // namespace content
