#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

// A file opened for writing. Every call reports failure as an error code, never by throwing.
class WritableFile {
 public:
  virtual ~WritableFile() = default;
  // Writes all the bytes or reports why it could not.
  virtual std::error_code write(std::string_view bytes) = 0;
  // Flushes the content to the storage device.
  virtual std::error_code sync() = 0;
  virtual std::error_code close() = 0;
};

// The file operations that saving rests on, behind an interface so that tests can make any one of
// them fail. real() is the operating system's.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  static FileSystem& real();

  virtual std::error_code readAll(const std::filesystem::path& file, std::string& content) = 0;
  virtual bool exists(const std::filesystem::path& file) = 0;
  virtual std::error_code createFolders(const std::filesystem::path& folder) = 0;
  // Creates the file, or empties an existing one.
  virtual std::error_code create(const std::filesystem::path& file, std::unique_ptr<WritableFile>& opened) = 0;
  // Replaces `to` by `from` in one step.
  virtual std::error_code rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  // A second name for an existing file.
  virtual std::error_code link(const std::filesystem::path& existing, const std::filesystem::path& newName) = 0;
  // Removing a file that does not exist is no error.
  virtual std::error_code remove(const std::filesystem::path& file) = 0;
  // Makes the folder's entries (created and renamed files) durable.
  virtual std::error_code syncFolder(const std::filesystem::path& folder) = 0;
};

}  // namespace platform
