/*
 * Writes archive entries to files one after another, each finished write starting the next. The
 * state of a run lives in a shared WritePass, which the callback of the pending write keeps alive
 * after writeEntries has returned.
 */
#include "util/zip/Unzipper.h"

#include <memory>

#include "platform/storage/FileStorage.h"

namespace velku {

namespace {

// Must be owned by a shared_ptr before writeNext runs, because shared_from_this throws otherwise.
struct WritePass : std::enable_shared_from_this<WritePass> {
  std::vector<ZipEntry> entries;
  std::string outPath;
  bool overwrite = false;
  Unzipper::Callback callback;
  Unzipper::FailureCallback failed;
  std::size_t next = 0;

  void writeNext() {
    while (next < entries.size() && !overwrite && platform::fileExists(outPath + entries[next].name)) ++next;
    if (next == entries.size()) {
      entries.clear();
      if (callback) callback();
      return;
    }
    // The index moves on before the write starts, so the completion callback continues with the
    // following entry.
    ZipEntry& entry = entries[next++];
    const std::string target = outPath + entry.name;
    platform::writeFileAsync(target, std::move(entry.data), [self = shared_from_this(), target](bool written) {
      if (written) {
        self->writeNext();
      } else if (self->failed) {
        // writeNext is not called again, so the remaining entries stay unwritten.
        self->failed("cannot write " + target);
      }
    });
  }
};

}  // namespace

void Unzipper::writeEntries(std::vector<ZipEntry> entries, const std::string& outPath, bool overwrite,
                            Callback callback, FailureCallback failed) {
  auto pass = std::make_shared<WritePass>();
  pass->entries = std::move(entries);
  pass->outPath = outPath;
  pass->overwrite = overwrite;
  pass->callback = std::move(callback);
  pass->failed = std::move(failed);
  pass->writeNext();
}

}  // namespace velku
