#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velku {

// One file of an archive: its relative path ("/" between folders) and its unpacked bytes.
struct ZipEntry {
  std::string name;
  std::string data;
};

// The outcome of reading a whole archive: every entry with data, or the reason it was refused.
struct ZipContents {
  bool ok = false;
  std::string error;
  std::vector<ZipEntry> entries;
};

// How much an archive may inflate to, far above the game's own package: past any of these the
// whole archive is refused, so a small file cannot fill memory and the storage folder.
struct ZipLimits {
  std::size_t maxEntrySize = 64u << 20;
  std::size_t maxTotalSize = 512u << 20;
  // Inflated bytes per compressed byte, checked once an entry has inflated past ratioFloor.
  std::size_t maxRatio = 200;
  std::size_t ratioFloor = 1u << 20;
};

// Reads a ZIP archive by walking its local file headers from the start. Entries are stored
// (method 0) or raw deflate (method 8), with their sizes in the local header or, for deflate,
// in a trailing data descriptor. Every entry's CRC-32 and size are checked. The walk must end at
// the central directory; anything else is a damaged archive. Entries without data (folders,
// empty files) yield nothing. The whole archive is refused on the first fault, so a caller
// never sees part of a damaged archive: an unsupported method, encryption, ZIP64 sizes, a bad
// checksum, truncated data, a name that could leave the target folder (absolute, "..", "\"), or
// sizes past the limits.
class ZipArchive {
 public:
  static ZipContents read(std::string_view archive, const ZipLimits& limits = {});
  // Reads the archive file at an address ("app:/...", "app-storage:/..."); a file that cannot be
  // read is a failed read.
  static ZipContents readFile(const std::string& address, const ZipLimits& limits = {});
  // Whether a name stays below the folder it is unpacked into.
  static bool isSafeEntryName(std::string_view name);
};

}  // namespace velku
