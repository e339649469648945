#pragma once

#include <filesystem>
#include <string>

#include <unistd.h>

namespace bench {

// A fresh storage folder, removed with everything in it afterwards.
class StorageFolder {
 public:
  StorageFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velku-bench-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~StorageFolder() { std::filesystem::remove_all(path_); }
  StorageFolder(const StorageFolder&) = delete;
  StorageFolder& operator=(const StorageFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace bench
