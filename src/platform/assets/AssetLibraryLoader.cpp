/*
 * Defers the whole load to a main-thread task, so the outcome reaches the caller only through
 * onComplete.
 */
#include "platform/assets/AssetLibraryLoader.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/core/Logger.h"
#include "platform/core/MainThreadQueue.h"

namespace platform {

void AssetLibraryLoader::loadBytes(std::vector<std::uint8_t> bytes, std::string origin, OnComplete onComplete) {
  // The weak pointer lets the loader die while its task is queued. A loader not owned by a
  // shared_ptr yields an empty one, so its task does nothing.
  MainThreadQueue::instance().post([self = weak_from_this(), bytes = std::move(bytes), origin = std::move(origin),
                                    onComplete = std::move(onComplete)]() mutable {
    if (self.expired()) return;
    std::string error;
    auto library = AssetLibrary::fromBytes(std::move(bytes), error);
    if (library)
      library->decodePicturesAhead();
    else
      logError("asset_library", "cannot load the asset library " + origin + ": " + error);
    if (onComplete) onComplete(std::move(library));
  });
}

}  // namespace platform
