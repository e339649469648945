#pragma once

#include <filesystem>
#include <memory>

namespace platform {

// Keeps one running copy of the game per storage folder: an exclusive lock on a file in the
// folder, held until this object is gone (or the process ends, whichever comes first).
class StorageLock {
 public:
  static constexpr const char* FILE_NAME = "velku-bakery.lock";

  // The lock, or null when another process holds it or the lock file cannot be opened.
  static std::unique_ptr<StorageLock> acquire(const std::filesystem::path& folder);
  ~StorageLock();

  StorageLock(const StorageLock&) = delete;
  StorageLock& operator=(const StorageLock&) = delete;

 private:
  explicit StorageLock(int descriptor) : descriptor_(descriptor) {}

  int descriptor_;
};

}  // namespace platform
