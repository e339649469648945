/*
 * Settles the asset and storage folders of a run, and configures the storage roots and loads the
 * settings only after both folders are known to exist.
 */
#include "platform/app/LaunchFolders.h"

#include <SDL.h>

#include "platform/core/Settings.h"
#include "platform/storage/StorageRoots.h"

namespace platform {
namespace {

// The SDL text, freed after copying; empty when SDL has none.
std::filesystem::path takeSdlPath(char* path) {
  if (!path) return {};
  std::filesystem::path result = path;
  SDL_free(path);
  return result;
}

}  // namespace

std::string useLaunchFolders(LaunchOptions& options) {
  // Without a base path from SDL this becomes the relative path "app", looked up in the working
  // directory.
  if (options.assets.empty()) options.assets = takeSdlPath(SDL_GetBasePath()) / "app";
  if (options.storage.empty()) options.storage = takeSdlPath(SDL_GetPrefPath("velku", "velku-bakery"));
  if (options.storage.empty()) return "no storage folder: give one with --storage";

  std::error_code error;
  if (!std::filesystem::is_directory(options.assets, error)) return "no asset folder " + options.assets.string();
  std::filesystem::create_directories(options.storage, error);
  // The error of create_directories is not read; whether the folder is there now decides, so an
  // existing one passes.
  if (!std::filesystem::is_directory(options.storage, error)) {
    return "cannot make the storage folder " + options.storage.string();
  }
  StorageRoots::configure(options.assets, options.storage);
  Settings::getInstance().loadFrom(options.storage);
  return {};
}

}  // namespace platform
