#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/storage/FileSystem.h"

namespace platform {

// A file whose content is replaced in one step: whatever happens during a write (a crash, a full or
// failing disk), the file holds either its old or its new content, never a mix. The content it
// held before the last replacement stays beside it as "<name>.bak".
//
// A write goes to "<name>.tmp", is flushed to the device, the current file gets a second name as the
// backup, and the temporary is renamed over the file; finally the folder itself is flushed.
class AtomicFile {
 public:
  explicit AtomicFile(std::filesystem::path target, FileSystem& fileSystem = FileSystem::real());

  const std::filesystem::path& target() const { return target_; }
  std::filesystem::path backup() const { return withSuffix(target_, ".bak"); }

  std::error_code write(std::string_view content);
  // Removes what an interrupted write may have left behind.
  void removeTemporaries();
  // Deletes the file and its backup.
  std::error_code removeWithBackup();
  // Renames `file` (the target or the backup) to "<file>.<label>", never replacing an existing
  // file; gives the new name.
  std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file, const std::string& label,
                                                 std::error_code& error);

 private:
  static std::filesystem::path withSuffix(const std::filesystem::path& file, std::string_view suffix);
  std::filesystem::path temporary() const { return withSuffix(target_, ".tmp"); }
  std::filesystem::path backupTemporary() const { return withSuffix(backup(), ".tmp"); }

  std::error_code writeTemporary(std::string_view content);
  std::error_code keepCurrentAsBackup();

  std::filesystem::path target_;
  FileSystem& fs_;
};

}  // namespace platform
