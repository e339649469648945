#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/Singleton.h"

namespace platform {

// File addresses name one of two roots: "app:/" is the read-only application folder (the
// installed assets), "app-storage:/" the private writable folder. Any other address is taken as
// an ordinary path.
class StorageRoots : public Singleton<StorageRoots> {
 public:
  static constexpr std::string_view APP = "app:/";
  static constexpr std::string_view APP_STORAGE = "app-storage:/";

  // Set once by the application at start, before any file is read or written.
  static void configure(std::filesystem::path appDir, std::filesystem::path storageDir);

  static std::filesystem::path resolve(std::string_view address);
  // Whether the address names a file under one of the two roots.
  static bool isRooted(std::string_view address);

 private:
  friend class Singleton<StorageRoots>;
  StorageRoots() = default;

  std::filesystem::path appDir_;
  std::filesystem::path storageDir_;
};

}  // namespace platform
