/*
 * Takes an exclusive flock on a file in the folder and keeps its descriptor in the object, so
 * closing that descriptor gives the lock up.
 */
#include "platform/storage/StorageLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

std::unique_ptr<StorageLock> StorageLock::acquire(const std::filesystem::path& folder) {
  const int descriptor = ::open((folder / FILE_NAME).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor < 0) return nullptr;
  // LOCK_NB makes a lock held elsewhere fail at once instead of blocking the start.
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    ::close(descriptor);
    return nullptr;
  }
  return std::unique_ptr<StorageLock>(new StorageLock(descriptor));
}

StorageLock::~StorageLock() { ::close(descriptor_); }

}  // namespace platform
