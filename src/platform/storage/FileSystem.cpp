/*
 * Implements the file interface with POSIX calls and turns errno into error codes instead of
 * throwing. Opened files are handed out as objects that own their descriptor. Nothing here flushes
 * on its own: callers who need data on the device must call sync for the content and syncFolder
 * for the names.
 */
#include "platform/storage/FileSystem.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Must be called right after the failing call, before another one can change errno.
std::error_code lastError() { return {errno, std::generic_category()}; }

class PosixWritableFile final : public WritableFile {
 public:
  explicit PosixWritableFile(int fd) : fd_(fd) {}
  ~PosixWritableFile() override {
    if (fd_ >= 0) ::close(fd_);
  }

  // The system may take fewer bytes than offered: if it accepts 4096 of 10000, the loop goes on
  // with the remaining 5904. A call interrupted by a signal is repeated.
  std::error_code write(std::string_view bytes) override {
    while (!bytes.empty()) {
      const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
      if (written < 0) {
        if (errno == EINTR) continue;
        return lastError();
      }
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
  }

  std::error_code sync() override { return ::fsync(fd_) == 0 ? std::error_code{} : lastError(); }

  std::error_code close() override {
    const int fd = fd_;
    // Cleared first, even if closing fails, so the destructor does not close the same descriptor
    // again.
    fd_ = -1;
    return ::close(fd) == 0 ? std::error_code{} : lastError();
  }

 private:
  int fd_;
};

class PosixFileSystem final : public FileSystem {
 public:
  // If opening fails, `content` is left as it was; if a read fails midway, it holds the part read
  // so far.
  std::error_code readAll(const std::filesystem::path& file, std::string& content) override {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return lastError();
    content.clear();
    char buffer[64 * 1024];
    std::error_code error;
    for (;;) {
      const ssize_t got = ::read(fd, buffer, sizeof buffer);
      if (got == 0) break;
      if (got < 0) {
        if (errno == EINTR) continue;
        // Saved before the close below, which may overwrite errno.
        error = lastError();
        break;
      }
      content.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return error;
  }

  // Also false when the file cannot be examined, for instance for lack of permission on a folder.
  bool exists(const std::filesystem::path& file) override {
    struct stat info{};
    return ::stat(file.c_str(), &info) == 0;
  }

  std::error_code createFolders(const std::filesystem::path& folder) override {
    std::error_code error;
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    return error;
  }

  std::error_code create(const std::filesystem::path& file, std::unique_ptr<WritableFile>& opened) override {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return lastError();
    opened = std::make_unique<PosixWritableFile>(fd);
    return {};
  }

  // Replaces an existing `to` in one step, which AtomicFile depends on.
  std::error_code rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return ::rename(from.c_str(), to.c_str()) == 0 ? std::error_code{} : lastError();
  }

  std::error_code link(const std::filesystem::path& existing, const std::filesystem::path& newName) override {
    return ::link(existing.c_str(), newName.c_str()) == 0 ? std::error_code{} : lastError();
  }

  std::error_code remove(const std::filesystem::path& file) override {
    // A missing file counts as removed, so cleanup code can call this without checking first.
    if (::unlink(file.c_str()) == 0 || errno == ENOENT) return {};
    return lastError();
  }

  std::error_code syncFolder(const std::filesystem::path& folder) override {
    // A bare name such as "save.json" has an empty parent path, which stands for the current
    // folder.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return lastError();
    const std::error_code error = ::fsync(fd) == 0 ? std::error_code{} : lastError();
    ::close(fd);
    return error;
  }
};

}  // namespace

FileSystem& FileSystem::real() {
  // Created on first use; C++ makes this initialization thread-safe, and the object has no data
  // members to share between threads.
  static PosixFileSystem system;
  return system;
}

}  // namespace platform
