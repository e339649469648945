#include "data/asset/TextureValueObject.h"

#include "data/asset/GameAssetManager.h"
#include "data/constants/GameConstants.h"
#include "data/constants/PathManager.h"
#include "data/event/TextureReleaseEvent.h"
#include "data/vo/ValueConversion.h"
#include "platform/assets/Bitmap.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/storage/FileStorage.h"
#include "util/LogTag.h"
#include "util/Logger.h"

namespace velku {

namespace {

// The downloaded atlas first, then the embedded one of the asset size.
std::optional<std::string> readAtlas(const std::string& filename) {
  const std::string name = TextureValueObject::atlasNameOf(filename);
  for (const auto& path : {PathManager::DOWNLOAD_ASSET_PATH + "xml/" + name,
                           PathManager::EMBEDED_ASSET_PATH() + "xml/" + GameConstants::assetSizeFolder() + name})
    if (platform::fileExists(path)) return platform::readFile(path);
  return std::nullopt;
}

}  // namespace

TextureValueObject::TextureValueObject(nlohmann::json raw)
    : AbstractValueObject(std::move(raw)),
      filename_(vo::readText(rawData(), "filename")),
      domain_(vo::readText(rawData(), "domain")),
      offset_{static_cast<float>(vo::readReal(rawData(), "originX")), static_cast<float>(vo::readReal(rawData(), "originY"))},
      neverRelease_(vo::readFlag(rawData(), "neverRelease")),
      xmlFile_(readAtlas(filename_)) {}

std::string TextureValueObject::atlasNameOf(const std::string& filename) {
  const auto dot = filename.rfind('.');
  return (dot == std::string::npos ? filename : filename.substr(0, dot)) + ".xml";
}

void TextureValueObject::beginUsing() {
  if (referenceCount_ == 0 && !texture_) {
    // Only while the picture's library is loaded, as a texture built anew would be.
    if (lastTexture_ && doesAssetExist()) {
      texture_ = std::move(lastTexture_);
      texAtlas_ = std::move(lastAtlas_);
      texture_->takeUp();
    } else {
      libraryUnloaded();
      buildTexture();
    }
  }
  ++referenceCount_;
  log(filename_ + " held( count = " + std::to_string(referenceCount_) + " )");
}

void TextureValueObject::endUsing() {
  if (referenceCount_ == 0) return;
  --referenceCount_;
  if (referenceCount_ > 0 || neverRelease_) {
    log(filename_ + " released( count = " + std::to_string(referenceCount_) + " )");
    return;
  }
  // Kept for the next user while the library is loaded, so that a screen shown again (a map laid
  // anew, a popup opened once more) finds it uploaded, or else unpacks it instead of decoding it.
  keepForNextUser();
  log(filename_ + " disposed");
  TextureReleaseEvent released(TextureReleaseEvent::RELEASED,
                               std::static_pointer_cast<TextureValueObject>(shared_from_this()));
  dispatchEvent(released);
}

bool TextureValueObject::buildAhead() {
  if (referenceCount_ > 0 || texture_ || lastTexture_ || !doesAssetExist()) return true;
  buildTexture();
  keepForNextUser();
  return lastTexture_ && !lastTexture_->stowed();
}

void TextureValueObject::keepForNextUser() {
  lastTexture_ = std::exchange(texture_, nullptr);
  lastAtlas_ = std::exchange(texAtlas_, nullptr);
  if (lastTexture_) lastTexture_->letGo();
}

void TextureValueObject::libraryUnloaded() {
  lastAtlas_.reset();
  lastTexture_.reset();
}

bool TextureValueObject::doesAssetExist() const { return GameAssetManager::getInstance().findAsset(domain_, filename_); }

void TextureValueObject::buildTexture() {
  // The bitmap is only the source: it is dropped as soon as the texture exists. One kept packed by
  // its library is unpacked only when the texture is uploaded.
  // A missing picture was logged by the asset manager; the record then draws nothing.
  const auto bitmap = GameAssetManager::getInstance().makeInstance(domain_, filename_).bitmap();
  if (!bitmap) return;
  texture_ = bitmap->texture();
  if (xmlFile_) texAtlas_ = std::make_shared<platform::TextureAtlas>(texture_, *xmlFile_);
}

void TextureValueObject::log(const std::string& text) const { Logger::writeLog(LogTag::TEXTURE_REF_COUNTING, text); }

}  // namespace velku
