/*
 * Owns the texture records and looks them up by domain and file name. Records come from the table
 * or are made on first request, and both ways go through add(), which fills the list and the
 * index. Building ahead collects the decoded pictures of loaded libraries, sorts them by size and
 * works through them in batches that post the next batch to the main thread queue.
 */
#include "data/asset/TextureDataManager.h"

#include <algorithm>

#include "data/asset/GameAssetManager.h"
#include "data/asset/SWFDomains.h"
#include "data/asset/TextureValueObject.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/core/Logger.h"
#include "platform/core/MainThreadQueue.h"
#include "util/LogTag.h"

namespace velku {

namespace {
// Domain "ui" and file "a.png" give "ui##a.png".
std::string keyOf(const std::string& domain, const std::string& filename) { return domain + "##" + filename; }
}  // namespace

void TextureDataManager::loadFromJson(const nlohmann::json& json) {
  const auto rows = json.is_object() ? json.find("Data") : json.end();
  if (!json.is_object() || rows == json.end() || !rows->is_array()) {
    platform::logWarning(LogTag::DATA_LOAD, "the texture table has no \"Data\" list");
    return;
  }
  for (const auto& row : *rows) {
    if (row.is_object()) add(std::make_shared<TextureValueObject>(row));
    else platform::logWarning(LogTag::DATA_LOAD, "skipping a texture row that is not an object");
  }
}

std::shared_ptr<TextureValueObject> TextureDataManager::findTextureByFilename(const std::string& domain,
                                                                              const std::string& filename,
                                                                              bool create) {
  if (const auto it = byKey_.find(keyOf(domain, filename)); it != byKey_.end()) return it->second;
  if (!create) return nullptr;
  auto record = std::make_shared<TextureValueObject>(
      nlohmann::json{{"domain", domain}, {"filename", filename}, {"originX", 0}, {"originY", 0}});
  // Registered, so that later lookups return this same record and its users share one reference
  // count.
  add(record);
  return record;
}

void TextureDataManager::buildAhead(const std::vector<std::string>& domains) {
  std::vector<Picture> pictures;
  for (const std::string& domain : domains) {
    const auto library = GameAssetManager::getInstance().getLibrary(domain);
    if (!library) continue;
    for (std::string& name : library->classNames()) {
      if (library->kindOf(name) != platform::AssetKind::Bitmap) continue;
      // Pictures without a size decoded ahead are left out. The name is moved last, after the
      // library has been asked about it.
      if (const auto size = library->sizeDecodedAhead(name))
        pictures.push_back({domain, std::move(name), size->first * size->second});
    }
  }
  // Stable, so pictures of equal size keep the order of the domains and of their class names.
  std::ranges::stable_sort(pictures, std::ranges::greater{}, &Picture::pixels);
  buildAheadFrom(std::move(pictures), 0);
}

void TextureDataManager::buildAheadFrom(std::vector<Picture> largestFirst, std::size_t next) {
  // A few a frame, so that no frame builds (and reads the atlases of) a whole library's.
  const std::size_t end = std::min(largestFirst.size(), next + BUILT_AHEAD_PER_FRAME);
  for (; next < end; ++next) {
    const Picture& picture = largestFirst[next];
    // The library may have been disposed of since the list was made, as batches run at different
    // times.
    if (!GameAssetManager::getInstance().getLibrary(picture.domain)) continue;
    // A false result means the texture did not stay uploaded, so the whole run ends here and no
    // further batch is posted.
    if (!findTextureByFilename(picture.domain, picture.filename)->buildAhead()) return;
  }
  if (next == largestFirst.size()) return;
  platform::MainThreadQueue::instance().post([pictures = std::move(largestFirst), next]() mutable {
    getInstance().buildAheadFrom(std::move(pictures), next);
  });
}

void TextureDataManager::libraryUnloaded(const std::string& domain) {
  // Goes through the list, not the index, because the list also holds records whose key a later
  // row took over.
  for (const auto& record : textureData_)
    if (record->domain() == domain) record->libraryUnloaded();
}

platform::Point TextureDataManager::characterOrigin(const std::string& textureName, const std::string& animationName) {
  // A missing sheet row gets a record with origin (0, 0) here and so falls through to the
  // character's own. For "a" and "walk" that means "a_walk.png" first, then "a.png". The reference
  // stays valid because the manager keeps the record.
  const auto& sheet = findTextureByFilename(SWFDomains::CHARACTER, textureName + "_" + animationName + ".png")->offset();
  if (sheet.x != 0 || sheet.y != 0) return sheet;
  return findTextureByFilename(SWFDomains::CHARACTER, textureName + ".png")->offset();
}

void TextureDataManager::add(std::shared_ptr<TextureValueObject> record) {
  // Copied into the index first, since the move below empties the pointer.
  byKey_[keyOf(record->domain(), record->filename())] = record;
  textureData_.push_back(std::move(record));
}

}  // namespace velku
