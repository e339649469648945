#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetInstance.h"
#include "platform/core/Singleton.h"
#include "util/Cache.h"

namespace platform {
class AssetLibrary;
class AssetLibraryLoader;
}  // namespace platform

struct SDL_Surface;

namespace velku {

// Loads asset libraries under domain names and makes pictures, clips and sounds by class name.
class GameAssetManager : public platform::Singleton<GameAssetManager> {
 public:
  using Callback = std::function<void()>;

  // Reads the library file now and completes later on the main thread. Calls back at once when the
  // domain already has a library (unless overwrite) or the file does not exist. A broken file is
  // logged and leaves the domain without a library; the callback still comes.
  void loadSwf(const std::string& domain, const std::string& filePath, Callback onComplete = {}, bool overwrite = false);

  // Calls back on the main thread once the domain's library has decoded its pictures ahead, so
  // that what is built next waits for none; at once when the domain has no library.
  void whenPicturesDecoded(const std::string& domain, Callback done) const;

  // A new instance of the class; the domain must have a library, but the class may come from any
  // loaded library. Empty (and logged) on failure. With caching, the cached object is shared.
  platform::AssetInstance makeInstance(const std::string& domain, const std::string& className, bool caching = false);
  std::shared_ptr<platform::AssetLibrary> getLibrary(const std::string& domain) const;
  // The domains with a library loaded.
  std::vector<std::string> loadedDomains() const;
  bool findAsset(const std::string& domain, const std::string& className) const;
  // Forgets and unloads the domain's library; a later loadSwf loads it anew.
  void disposeSwf(const std::string& domain);

  bool hasAssetInCache(const std::string& key) const { return cache_.hasDataInCache(key); }
  platform::AssetInstance getAssetFromCache(const std::string& key) { return cache_.getDataFromCache(key); }
  void putAssetToCache(const std::string& key, platform::AssetInstance object) { cache_.putDataInCache(key, std::move(object)); }

 private:
  friend class platform::Singleton<GameAssetManager>;
  GameAssetManager() = default;
  // The library that makes the class for the domain: its own, else any loaded one that has it;
  // null when none has it.
  std::shared_ptr<platform::AssetLibrary> libraryWithClass(const std::string& domain, const std::string& className) const;
  void finishLoad(const platform::AssetLibraryLoader* loader, const std::string& domain,
                  std::shared_ptr<platform::AssetLibrary> library);

  // Null once disposed.
  std::map<std::string, std::shared_ptr<platform::AssetLibrary>> libraries_;
  // Loads under way, kept alive until they complete.
  std::vector<std::shared_ptr<platform::AssetLibraryLoader>> loading_;
  Cache<platform::AssetInstance> cache_{100};
};

}  // namespace velku
