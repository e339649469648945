/*
 * Keeps one asset library per domain name and makes instances from them by class name. A load
 * reads the file at once, hands the bytes to a loader and stores the library when the loader calls
 * back. makeInstance then tries the domain's own library before the others. Disposing of a domain
 * leaves a null entry in the map, so lookups test the pointer as well as the key.
 */
#include "data/asset/GameAssetManager.h"

#include <algorithm>

#include "data/asset/TextureDataManager.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/AssetLibraryLoader.h"
#include "platform/core/Logger.h"
#include "platform/storage/FileStorage.h"
#include "util/LogTag.h"

namespace velku {

void GameAssetManager::loadSwf(const std::string& domain, const std::string& filePath, Callback onComplete,
                               bool overwrite) {
  const auto done = [onComplete] {
    if (onComplete) onComplete();
  };
  if (getLibrary(domain) && !overwrite) return done();
  const auto file = platform::fileExists(filePath) ? platform::readFile(filePath) : std::nullopt;
  if (!file) return done();

  auto loader = std::make_shared<platform::AssetLibraryLoader>();
  // Keeps the loader alive after this method returns, until finishLoad drops it. The callback
  // captures only the raw pointer, which finishLoad compares and never dereferences.
  loading_.push_back(loader);
  loader->loadBytes(std::vector<std::uint8_t>(file->begin(), file->end()), filePath,
                    [this, loader = loader.get(), domain, done](std::shared_ptr<platform::AssetLibrary> library) {
                      // Stored before done(), so that the caller's callback already finds the
                      // library under its domain.
                      finishLoad(loader, domain, std::move(library));
                      done();
                    });
}

void GameAssetManager::finishLoad(const platform::AssetLibraryLoader* loader, const std::string& domain,
                                  std::shared_ptr<platform::AssetLibrary> library) {
  std::erase_if(loading_, [loader](const auto& each) { return each.get() == loader; });
  // Without a library the entry stays as it was, so a failed overwrite keeps the earlier library.
  if (library) libraries_[domain] = std::move(library);
}

std::vector<std::string> GameAssetManager::loadedDomains() const {
  std::vector<std::string> domains;
  for (const auto& [domain, library] : libraries_)
    if (library) domains.push_back(domain);
  return domains;
}

void GameAssetManager::whenPicturesDecoded(const std::string& domain, Callback done) const {
  const auto library = getLibrary(domain);
  if (!library) return done();
  library->whenPicturesDecoded(std::move(done));
}

platform::AssetInstance GameAssetManager::makeInstance(const std::string& domain, const std::string& className,
                                                       bool caching) {
  const std::string key = domain + "##" + className;
  // Asked before the library check, so a hit needs no loaded library. Domain "ui" and class
  // "a.png" share the key "ui##a.png".
  if (caching && hasAssetInCache(key)) return getAssetFromCache(key);
  if (!getLibrary(domain)) {
    platform::logError(LogTag::GENERAL, "no asset library in the domain \"" + domain + "\" for " + className);
    return {};
  }
  const auto library = libraryWithClass(domain, className);
  if (!library) {
    platform::logError(LogTag::GENERAL, "no loaded asset library defines " + className);
    return {};
  }
  auto instance = library->makeInstance(className);
  if (caching && instance) putAssetToCache(key, instance);
  return instance;
}

std::shared_ptr<platform::AssetLibrary> GameAssetManager::libraryWithClass(const std::string& domain,
                                                                          const std::string& className) const {
  // One class space: a class the domain's own library lacks may come from any loaded library.
  if (auto own = getLibrary(domain); own && own->hasClass(className)) return own;
  // The map is ordered by domain name, so when several libraries define the class, the first in
  // that order supplies it.
  const auto owner = std::find_if(libraries_.begin(), libraries_.end(), [&](const auto& entry) {
    return entry.second && entry.second->hasClass(className);
  });
  return owner != libraries_.end() ? owner->second : nullptr;
}

std::shared_ptr<platform::AssetLibrary> GameAssetManager::getLibrary(const std::string& domain) const {
  const auto it = libraries_.find(domain);
  return it != libraries_.end() ? it->second : nullptr;
}

// Looks in the domain's own library only, so this can be false for a class that makeInstance still
// finds in another one.
bool GameAssetManager::findAsset(const std::string& domain, const std::string& className) const {
  const auto library = getLibrary(domain);
  return library && library->hasClass(className);
}

void GameAssetManager::disposeSwf(const std::string& domain) {
  const auto it = libraries_.find(domain);
  if (it == libraries_.end()) return;
  // The entry is emptied before unload(), so getLibrary already returns null while the library
  // unloads.
  if (auto library = std::exchange(it->second, nullptr)) library->unload();
  TextureDataManager::getInstance().libraryUnloaded(domain);
}

}  // namespace velku
