#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace content {

// Writes ZIP archives the game's reader takes: deflated entries with their sizes and CRC-32 in
// the local headers (no data descriptors), then the central directory. Entries keep the order
// given; times are fixed, so the same input gives the same bytes.
class PackageWriter {
 public:
  using Entry = std::pair<std::string, std::string>;  // name ("/" between folders), bytes

  static std::string zip(const std::vector<Entry>& entries);
  // Every file below the folder, by name order, skipping names that start with ".".
  static std::vector<Entry> filesBelow(const std::filesystem::path& folder);
  // The resource package: an outer archive holding only the inner one, `innerName`, which holds
  // the files of `source`. Throws std::exception on a failed read or write.
  static void writeResourcePackage(const std::filesystem::path& source, const std::string& innerName,
                                   const std::filesystem::path& output);
};

}  // namespace content
