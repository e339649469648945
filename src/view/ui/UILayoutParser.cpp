/*
 * Finds, reads and caches layout trees. parse() goes through the cache and wraps the tree in a
 * root component, while popup lookups bypass the cache and try up to two folders. A null node is
 * the only failure signal, whether the file was missing or did not parse.
 */
#include "view/ui/UILayoutParser.h"

#include "data/constants/GameConstants.h"
#include "data/constants/PathManager.h"
#include "data/storage/DataLoader.h"
#include "platform/storage/FileStorage.h"
#include "view/ui/UIContainers.h"

namespace velku {

namespace {

// A layout missing from a folder is normal (the lookup tries the next one); a broken one is logged.
UINode readLayout(const std::string& path) {
  if (!platform::fileExists(path)) return nullptr;
  auto parsed = DataLoader::readJsonFile(path);
  return parsed ? ui_node::make(std::move(*parsed)) : nullptr;
}

}  // namespace

UINode UILayoutParser::getLayoutJson(const std::string& path, bool useCache) {
  // This read does not touch the cache, so a tree already stored for the path stays as it was.
  if (!useCache) return readLayout(path);
  auto& cache = getInstance().cache_;
  if (auto found = cache.find(path); found != cache.end()) return found->second;
  auto layout = readLayout(path);
  // Only a successful read is stored, so a path that failed is looked up on disk again next time.
  if (layout) cache.emplace(path, layout);
  return layout;
}

std::shared_ptr<UIHead> UILayoutParser::parse(const std::string& path) {
  auto layout = getLayoutJson(path);
  return layout ? std::make_shared<UIHead>(layout) : nullptr;
}

std::string UILayoutParser::unpackedFolder() { return PathManager::DOWNLOAD_ASSET_PATH + "ui/"; }

std::string UILayoutParser::embeddedFolder() {
  return PathManager::EMBEDED_ASSET_PATH() + "ui/" + GameConstants::assetSizeFolder();
}

UINode UILayoutParser::getPopupLayoutJson(const std::string& file, bool embeddedOnly) {
  // An unpacked file that does not parse also gives null, and so falls through to the embedded
  // copy.
  if (!embeddedOnly)
    if (auto unpacked = getLayoutJson(unpackedFolder() + file, false)) return unpacked;
  return getLayoutJson(embeddedFolder() + file, false);
}

}  // namespace velku
