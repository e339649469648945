/*
 * Keeps the two root folders in the singleton and turns an address into a path by swapping its
 * prefix for the matching root.
 */
#include "platform/storage/StorageRoots.h"

namespace platform {

void StorageRoots::configure(std::filesystem::path appDir, std::filesystem::path storageDir) {
  auto& roots = getInstance();
  roots.appDir_ = std::move(appDir);
  roots.storageDir_ = std::move(storageDir);
}

std::filesystem::path StorageRoots::resolve(std::string_view address) {
  const auto& roots = getInstance();
  auto below = [](const std::filesystem::path& root, std::string_view rest) {
    while (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
    return rest.empty() ? root : root / std::filesystem::path(rest);
  };
  if (address.starts_with(APP_STORAGE)) return below(roots.storageDir_, address.substr(APP_STORAGE.size()));
  if (address.starts_with(APP)) return below(roots.appDir_, address.substr(APP.size()));
  return std::filesystem::path(address);
}

bool StorageRoots::isRooted(std::string_view address) {
  return address.starts_with(APP) || address.starts_with(APP_STORAGE);
}

}  // namespace platform
