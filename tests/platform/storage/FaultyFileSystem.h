/*
 * Wraps the real file system so that a test can make one named operation fail while the others go
 * through. The intercepted calls ask hit(), which compares operation and path with the public
 * settings and counts the failures; on a match they return an error instead of doing the work.
 * Created files are wrapped too and refer back to this object, so a fault set after a file was
 * opened still applies to its write, sync and close.
 */
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/storage/FileSystem.h"

namespace velku::test {

// The real file system, except for the one operation that `fault` names: that one fails (a short
// write first puts half of its bytes on disk). Names: "create", "write", "sync", "close", "rename",
// "link", "remove", "syncFolder", "read". `onlyFor` limits the fault to one path.
class FaultyFileSystem final : public platform::FileSystem {
 public:
  // Stays in force until changed, so repeated matching calls keep failing; empty means no fault.
  std::string fault;
  // Compared as an exact path; empty matches any. For rename and link it is the destination that
  // counts.
  std::filesystem::path onlyFor;
  // Grows with each fault and is not cleared when fault changes; a test sets it back to 0 itself.
  int faultsDone = 0;
  // Counts the creations passed on to the real file system, even one that then fails there.
  int filesCreated = 0;

  std::error_code readAll(const std::filesystem::path& f, std::string& c) override {
    return hit("read", f) ? broken() : real().readAll(f, c);
  }
  bool exists(const std::filesystem::path& f) override { return real().exists(f); }
  // The name "createFolders" works as a fault too.
  std::error_code createFolders(const std::filesystem::path& f) override {
    return hit("createFolders", f) ? broken() : real().createFolders(f);
  }
  // On a failure out is left as it was.
  std::error_code create(const std::filesystem::path& f, std::unique_ptr<platform::WritableFile>& out) override {
    if (hit("create", f)) return broken();
    ++filesCreated;
    std::unique_ptr<platform::WritableFile> inner;
    if (auto error = real().create(f, inner)) return error;
    // The file keeps its path so that its later operations can be matched against onlyFor.
    out = std::make_unique<File>(*this, f, std::move(inner));
    return {};
  }
  std::error_code rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return hit("rename", to) ? broken() : real().rename(from, to);
  }
  std::error_code link(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return hit("link", to) ? broken() : real().link(from, to);
  }
  std::error_code remove(const std::filesystem::path& f) override {
    return hit("remove", f) ? broken() : real().remove(f);
  }
  std::error_code syncFolder(const std::filesystem::path& f) override {
    return hit("syncFolder", f) ? broken() : real().syncFolder(f);
  }

 private:
  // Holds a reference to the file system that made it, which must therefore outlive it.
  class File final : public platform::WritableFile {
   public:
    File(FaultyFileSystem& owner, std::filesystem::path path, std::unique_ptr<platform::WritableFile> inner)
        : owner_(owner), path_(std::move(path)), inner_(std::move(inner)) {}
    std::error_code write(std::string_view bytes) override {
      if (!owner_.hit("write", path_)) return inner_->write(bytes);
      // Half is rounded down: of the 3 bytes of "new" just 1 is written. The result of this write
      // is ignored, since a full disk is reported either way.
      inner_->write(bytes.substr(0, bytes.size() / 2));
      return std::make_error_code(std::errc::no_space_on_device);
    }
    std::error_code sync() override { return owner_.hit("sync", path_) ? broken() : inner_->sync(); }
    // On a fault the real close is not called; the inner file is let go when this wrapper is
    // destroyed.
    std::error_code close() override { return owner_.hit("close", path_) ? broken() : inner_->close(); }

   private:
    FaultyFileSystem& owner_;
    std::filesystem::path path_;
    std::unique_ptr<platform::WritableFile> inner_;
  };

  static platform::FileSystem& real() { return platform::FileSystem::real(); }
  static std::error_code broken() { return std::make_error_code(std::errc::io_error); }

  // Counts as it answers, so it must be asked just once per operation. With fault "rename" and
  // onlyFor set to the target, a rename to the backup returns false and leaves the count alone.
  bool hit(const std::string& operation, const std::filesystem::path& path) {
    if (operation != fault || (!onlyFor.empty() && path != onlyFor)) return false;
    ++faultsDone;
    return true;
  }
};

}  // namespace velku::test
