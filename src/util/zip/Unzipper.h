#pragma once

#include <functional>
#include <string>
#include <vector>

#include "util/zip/ZipArchive.h"

namespace velku {

// Writes unpacked archive entries below a folder, one file at a time in archive order; each write
// completes on the platform's asynchronous writer before the next begins, so the display keeps
// running. Each call runs on its own; nothing is shared between two unpackings.
class Unzipper {
 public:
  using Callback = std::function<void()>;
  using FailureCallback = std::function<void(const std::string& reason)>;

  // `outPath` ends in "/" and each entry's name is appended to it. Without `overwrite` an existing
  // file is kept. `callback` comes once after the last file (inside this call when there is none);
  // a file that cannot be written stops the pass and reports through `failed` instead.
  static void writeEntries(std::vector<ZipEntry> entries, const std::string& outPath, bool overwrite,
                           Callback callback = {}, FailureCallback failed = {});
};

}  // namespace velku
