/*
 * Unpacks a ZIP archive held in memory by walking its local entries from the first byte up to the
 * central directory, whose contents are not read. Reader keeps the position and the running output
 * total. For each entry readEntry checks the header, copies or inflates the data, compares size
 * and CRC-32, and leaves the position at the next header. The first problem ends the reading with
 * a result that holds only the reason, so entries unpacked before it are dropped.
 */
#include "util/zip/ZipArchive.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <zlib.h>

#include "platform/storage/FileStorage.h"

namespace velku {

namespace {

// Signatures as little-endian numbers: the bytes 50 4B 03 04 read as 0x04034B50.
constexpr std::uint32_t LOCAL_HEADER = 0x04034B50;
constexpr std::uint32_t CENTRAL_HEADER = 0x02014B50;
constexpr std::uint32_t END_OF_CENTRAL_DIRECTORY = 0x06054B50;
constexpr std::uint32_t DATA_DESCRIPTOR = 0x08074B50;
constexpr std::size_t LOCAL_HEADER_SIZE = 30;
// CRC-32, compressed size and size, four bytes each, without the optional signature in front.
constexpr std::size_t DESCRIPTOR_FIELDS_SIZE = 12;
constexpr std::uint16_t FLAG_ENCRYPTED = 0x0001;
constexpr std::uint16_t FLAG_DATA_DESCRIPTOR = 0x0008;
constexpr std::uint16_t METHOD_STORED = 0;
constexpr std::uint16_t METHOD_DEFLATED = 8;
// A size field with this value means that the real size stands in a ZIP64 extra field.
constexpr std::uint32_t ZIP64_MARKER = 0xFFFFFFFF;

// Does no bounds check, so callers test the remaining length first. The low byte comes first: 34
// 12 gives 0x1234.
std::uint16_t u16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                    static_cast<unsigned char>(bytes[at + 1]) << 8);
}

std::uint32_t u32(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint32_t>(u16(bytes, at)) | static_cast<std::uint32_t>(u16(bytes, at + 2)) << 16;
}

std::uint32_t crcOf(std::string_view data) {
  return static_cast<std::uint32_t>(
      crc32_z(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<z_size_t>(data.size())));
}

struct Inflated {
  bool ok = false;
  bool tooLarge = false;
  std::string data;
  std::size_t consumed = 0;  // compressed bytes up to the end of the deflate stream
};

// Inflates the raw deflate stream at the start of `input`, stopping past `limit` bytes or once
// the output outgrows the input by more than the limits' ratio.
Inflated inflateRaw(std::string_view input, std::size_t limit, const ZipLimits& limits) {
  Inflated result;
  z_stream stream{};
  // Negative window bits tell zlib to expect a raw stream without its own header and checksum,
  // which is how ZIP stores deflate data.
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return result;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
  stream.avail_in = static_cast<uInt>(std::min<std::size_t>(input.size(), std::numeric_limits<uInt>::max()));
  char buffer[64 * 1024];
  int status = Z_OK;
  // Input that is cut short ends the loop too: once no progress is possible inflate returns
  // Z_BUF_ERROR, and ok stays false.
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    status = inflate(&stream, Z_NO_FLUSH);
    const std::size_t produced = sizeof buffer - stream.avail_out;
    const std::size_t total = result.data.size() + produced;
    // Checked for each buffer before it is appended, so the output never grows past the limit. The
    // ratio counts only above ratioFloor; with a maxRatio of 100, for example, 1000000 bytes of
    // output need at least 10000 bytes of input.
    result.tooLarge = total > limit || (total > limits.ratioFloor && total / limits.maxRatio > stream.total_in);
    if (result.tooLarge) break;
    result.data.append(buffer, produced);
  }
  result.ok = status == Z_STREAM_END;
  result.consumed = stream.total_in;
  inflateEnd(&stream);
  return result;
}

class Reader {
 public:
  // Holds a view and a reference, so the archive and the limits must outlive the reader.
  Reader(std::string_view archive, const ZipLimits& limits) : archive_(archive), limits_(limits) {}

  ZipContents readAll() {
    ZipContents contents;
    for (;;) {
      if (remaining() < 4) return failed("the archive ends before its central directory");
      const std::uint32_t signature = u32(archive_, pos_);
      // An archive without entries starts with the end record and gives an ok result with an empty
      // list.
      if (signature == CENTRAL_HEADER || signature == END_OF_CENTRAL_DIRECTORY) break;
      if (signature != LOCAL_HEADER) return failed("no entry header at byte " + std::to_string(pos_));
      if (!readEntry(contents.entries)) return failed(error_);
    }
    contents.ok = true;
    return contents;
  }

 private:
  // Relies on pos_ never passing the end, since the unsigned subtraction would wrap; each advance
  // is therefore preceded by a length check or bounded by the input.
  std::size_t remaining() const { return archive_.size() - pos_; }

  ZipContents failed(std::string reason) {
    ZipContents contents;
    contents.error = std::move(reason);
    return contents;
  }

  bool fail(std::string reason) {
    error_ = std::move(reason);
    return false;
  }

  bool readEntry(std::vector<ZipEntry>& entries) {
    if (remaining() < LOCAL_HEADER_SIZE) return fail("a header is cut short");
    const std::uint16_t flags = u16(archive_, pos_ + 6);
    const std::uint16_t method = u16(archive_, pos_ + 8);
    std::uint32_t crc = u32(archive_, pos_ + 14);
    std::uint32_t compressedSize = u32(archive_, pos_ + 18);
    std::uint32_t size = u32(archive_, pos_ + 22);
    const std::size_t nameLength = u16(archive_, pos_ + 26);
    const std::size_t extraLength = u16(archive_, pos_ + 28);
    // A second check is needed because the lengths of the name and extra field are known only from
    // the fixed part.
    if (remaining() < LOCAL_HEADER_SIZE + nameLength + extraLength) return fail("a header is cut short");
    const std::string name(archive_.substr(pos_ + LOCAL_HEADER_SIZE, nameLength));
    pos_ += LOCAL_HEADER_SIZE + nameLength + extraLength;

    if (!ZipArchive::isSafeEntryName(name)) return fail("unsafe entry name \"" + name + "\"");
    if (flags & FLAG_ENCRYPTED) return fail(name + ": encrypted entries are not supported");
    if (compressedSize == ZIP64_MARKER || size == ZIP64_MARKER) return fail(name + ": ZIP64 entries are not supported");
    const bool hasDescriptor = flags & FLAG_DATA_DESCRIPTOR;

    // total_ stays within maxTotalSize, so the subtraction cannot wrap. With a total limit of 100
    // and 70 bytes already read, this entry may have 30.
    const std::size_t allowed = std::min(limits_.maxEntrySize, limits_.maxTotalSize - total_);
    if (!hasDescriptor && size > allowed) return fail(name + ": " + TOO_LARGE);

    std::string data;
    std::size_t consumed = 0;
    if (method == METHOD_DEFLATED) {
      // With a data descriptor the sizes follow the data; the deflate stream marks its own end.
      const std::string_view input = hasDescriptor ? archive_.substr(pos_) : archive_.substr(pos_, compressedSize);
      // When the header gives the size, that is the limit, so a stream that yields more fails at
      // once. An input shortened by the end of the archive fails as cut short.
      Inflated inflated = inflateRaw(input, hasDescriptor ? allowed : size, limits_);
      if (inflated.tooLarge) return fail(name + ": " + TOO_LARGE);
      if (!inflated.ok) return fail(name + ": the deflate data is damaged or cut short");
      // Bytes left over after the end of the stream would otherwise be skipped unnoticed.
      if (!hasDescriptor && inflated.consumed != compressedSize) return fail(name + ": the deflate data has the wrong size");
      data = std::move(inflated.data);
      consumed = inflated.consumed;
    } else if (method == METHOD_STORED) {
      // Stored data has no end mark of its own, so its length cannot be found from the data.
      if (hasDescriptor) return fail(name + ": a stored entry needs its size in the header");
      if (remaining() < compressedSize) return fail(name + ": the data is cut short");
      data = std::string(archive_.substr(pos_, compressedSize));
      consumed = compressedSize;
    } else {
      return fail(name + ": compression method " + std::to_string(method) + " is not supported");
    }
    pos_ += consumed;

    if (hasDescriptor) {
      // The signature is optional in the format, so it is skipped only when present.
      if (remaining() >= 4 && u32(archive_, pos_) == DATA_DESCRIPTOR) pos_ += 4;
      if (remaining() < DESCRIPTOR_FIELDS_SIZE) return fail(name + ": the data descriptor is cut short");
      // These values replace the ones from the header, and the checks below then serve both kinds
      // of entry.
      crc = u32(archive_, pos_);
      compressedSize = u32(archive_, pos_ + 4);
      size = u32(archive_, pos_ + 8);
      pos_ += DESCRIPTOR_FIELDS_SIZE;
      if (compressedSize != consumed) return fail(name + ": the data descriptor gives another size");
    }
    if (data.size() != size) return fail(name + ": the data has the wrong size");
    if (crcOf(data) != crc) return fail(name + ": CRC-32 mismatch");
    // Counted whether or not the entry is kept, so dropped entries use up the total limit as well.
    total_ += data.size();

    // Folder entries and entries without data produce no file.
    if (consumed != 0 && !name.ends_with('/')) entries.push_back({name, std::move(data)});
    return true;
  }

  static constexpr const char* TOO_LARGE = "the entry inflates past the size limits";

  std::string_view archive_;
  const ZipLimits& limits_;
  std::size_t pos_ = 0;
  std::size_t total_ = 0;  // inflated bytes of the entries read so far
  std::string error_;
};

}  // namespace

ZipContents ZipArchive::read(std::string_view archive, const ZipLimits& limits) { return Reader(archive, limits).readAll(); }

ZipContents ZipArchive::readFile(const std::string& address, const ZipLimits& limits) {
  const auto bytes = platform::readFile(address);
  if (!bytes) {
    ZipContents contents;
    contents.error = "cannot read " + address;
    return contents;
  }
  return read(*bytes, limits);
}

bool ZipArchive::isSafeEntryName(std::string_view name) {
  if (name.empty() || name.front() == '/') return false;
  // A backslash separates folders on some platforms, and a zero byte would end the path early in C
  // file calls.
  if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) return false;
  if (name.size() >= 2 && name[1] == ':') return false;  // a drive letter
  std::size_t start = 0;
  while (start <= name.size()) {
    // The last part has no slash after it; min turns npos into the end of the name so that this
    // part is tested too.
    const std::size_t end = std::min(name.find('/', start), name.size());
    // Only a whole part counts: "a/../b" is refused, "a..b" is accepted.
    if (name.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace velku
