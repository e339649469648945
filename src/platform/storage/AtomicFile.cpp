/*
 * Replaces a file by writing a temporary beside it and renaming that over the target. Until that
 * rename the target keeps its old content, so each earlier failure can simply return. File access
 * goes through the given FileSystem, which must outlive this object because only a reference is
 * kept.
 */
#include "platform/storage/AtomicFile.h"

#include "platform/core/Logger.h"

namespace platform {

namespace {
constexpr std::string_view TAG = "storage";
}

AtomicFile::AtomicFile(std::filesystem::path target, FileSystem& fileSystem)
    : target_(std::move(target)), fs_(fileSystem) {}

std::filesystem::path AtomicFile::withSuffix(const std::filesystem::path& file, std::string_view suffix) {
  std::filesystem::path result = file;
  result += suffix;
  return result;
}

std::error_code AtomicFile::write(std::string_view content) {
  if (auto error = fs_.createFolders(target_.parent_path())) return error;
  if (auto error = writeTemporary(content)) {
    fs_.remove(temporary());
    return error;
  }
  if (fs_.exists(target_)) {
    // Without a backup the save itself is still whole, so a failure here does not stop it.
    if (auto error = keepCurrentAsBackup())
      logWarning(TAG, "could not keep a backup of " + target_.string() + ": " + error.message());
  }
  if (auto error = fs_.rename(temporary(), target_)) {
    fs_.remove(temporary());
    return error;
  }
  // An error from here on comes after the replacement: the target already holds the new content,
  // but the rename may not survive a power loss.
  return fs_.syncFolder(target_.parent_path());
}

std::error_code AtomicFile::writeTemporary(std::string_view content) {
  std::unique_ptr<WritableFile> file;
  if (auto error = fs_.create(temporary(), file)) return error;
  if (auto error = file->write(content)) return error;
  // The content must reach the device before the rename does; otherwise a crash could leave the
  // target's name on incomplete data.
  if (auto error = file->sync()) return error;
  return file->close();
}

std::error_code AtomicFile::keepCurrentAsBackup() {
  // A link under a temporary name renamed over the backup: the file itself is never touched, and
  // the backup is always one whole earlier save.
  if (auto error = fs_.remove(backupTemporary())) return error;
  // A link cannot replace an existing name, which is why a leftover from an interrupted write is
  // removed first. The target keeps its own name throughout.
  if (auto error = fs_.link(target_, backupTemporary())) return error;
  return fs_.rename(backupTemporary(), backup());
}

void AtomicFile::removeTemporaries() {
  for (const auto& stray : {temporary(), backupTemporary()})
    if (auto error = fs_.remove(stray)) logWarning(TAG, "could not remove " + stray.string() + ": " + error.message());
}

// Tries both files even if the first removal fails, and returns the first error. The folder is
// flushed only when both removals succeeded.
std::error_code AtomicFile::removeWithBackup() {
  std::error_code first;
  for (const auto& file : {target_, backup()})
    if (auto error = fs_.remove(file); error && !first) first = error;
  if (!first) first = fs_.syncFolder(target_.parent_path());
  return first;
}

std::optional<std::filesystem::path> AtomicFile::moveAside(const std::filesystem::path& file, const std::string& label,
                                                           std::error_code& error) {
  std::filesystem::path aside = withSuffix(file, "." + label);
  // With the label "bad", "save.json" becomes "save.json.bad", then "save.json.bad-1",
  // "save.json.bad-2" and so on, taking the first free name.
  for (int n = 1; fs_.exists(aside); ++n) aside = withSuffix(file, "." + label + "-" + std::to_string(n));
  error = fs_.rename(file, aside);
  if (error) return std::nullopt;
  fs_.syncFolder(file.parent_path());
  return aside;
}

}  // namespace platform
