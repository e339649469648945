/*
 * Turns a library file into named classes and makes bitmaps, clips and sounds from their byte
 * ranges. fromBytes keeps the whole file in the shared file_, and dataOf cuts views out of it
 * without copying. Pictures are decoded on request, unless decodePicturesAhead has set ahead_,
 * which then supplies both the pixels and the sources that give them again. Sounds are cached in
 * sounds_, while bitmaps and clips are new on each call.
 */
#include "platform/assets/AssetLibrary.h"

#include <pugixml.hpp>

#include <SDL.h>

#include "platform/assets/Bitmap.h"
#include "platform/assets/PicturesAhead.h"
#include "platform/core/Logger.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/display/MovieClip.h"
#include "platform/display/PackedPicture.h"
#include "platform/display/PictureDecoder.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundBackend.h"

namespace platform {

namespace {
constexpr const char* TAG = "asset_library";
// Frame animations of the libraries play at the display list's usual rate.
constexpr double CLIP_FPS = 12;
}  // namespace

std::shared_ptr<AssetLibrary> AssetLibrary::fromBytes(std::vector<std::uint8_t> file, std::string& error) {
  auto manifest = readAssetLibraryManifest(file, error);
  if (!manifest) return nullptr;
  // The constructor is private, so std::make_shared could not call it.
  std::shared_ptr<AssetLibrary> library(new AssetLibrary());
  for (auto& entry : manifest->classes) {
    // The atlas is parsed just to test it and the result thrown away: one broken animation refuses
    // the whole library here, before makeClip needs it.
    if (entry.kind == AssetKind::Animation && !pugi::xml_document().load_string(entry.atlasXml.c_str())) {
      error = "animation \"" + entry.name + "\" has a broken atlas";
      return nullptr;
    }
    // Copied first, because entry, with its own name, is moved into the map by the same call.
    // emplace keeps the first of two rows with equal names.
    std::string name = entry.name;
    library->classes_.emplace(std::move(name), std::move(entry));
  }
  library->dataOffset_ = manifest->dataOffset;
  library->file_ = std::make_shared<const std::vector<std::uint8_t>>(std::move(file));
  return library;
}

// Defined here because destroying ahead_ needs the full type PicturesAhead, which the header only
// declares.
AssetLibrary::~AssetLibrary() = default;

bool AssetLibrary::hasClass(const std::string& name) const { return classes_.contains(name); }

std::optional<AssetKind> AssetLibrary::kindOf(const std::string& name) const {
  const auto* entry = findClass(name);
  return entry != nullptr ? std::optional(entry->kind) : std::nullopt;
}

std::vector<std::string> AssetLibrary::classNames() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : classes_) names.push_back(name);
  return names;
}

const AssetClassEntry* AssetLibrary::findClass(const std::string& name) const {
  const auto it = classes_.find(name);
  // Points into the map, so it is good until unload clears classes_.
  return it != classes_.end() ? &it->second : nullptr;
}

std::span<const std::uint8_t> AssetLibrary::dataOf(const AssetClassEntry& entry) const {
  // Entry offsets count from the start of the data: with dataOffset_ 200, offset 50 and length 30,
  // the view covers bytes 250 to 279. It owns nothing and needs file_ to stay alive.
  return std::span<const std::uint8_t>(*file_).subspan(dataOffset_ + entry.offset, entry.length);
}

AssetInstance AssetLibrary::makeInstance(const std::string& name) const {
  const auto kind = kindOf(name);
  if (!kind) {
    logError(TAG, "no class \"" + name + "\" in the library");
    return {};
  }
  switch (*kind) {
    case AssetKind::Bitmap:
      return makeBitmap(name);
    case AssetKind::Animation:
      return makeClip(name);
    case AssetKind::Sound:
      return makeSound(name);
  }
  return {};
}

const AssetClassEntry* AssetLibrary::findClassOfKind(const std::string& name, AssetKind kind) const {
  const auto* entry = findClass(name);
  // A class of another kind is treated like a missing one, so asking makeBitmap for a sound logs
  // an error and gives null.
  if (entry == nullptr || entry->kind != kind) {
    logError(TAG, "no " + std::string(assetKindName(kind)) + " class \"" + name + "\" in the library");
    return nullptr;
  }
  return entry;
}

std::shared_ptr<Bitmap> AssetLibrary::makeBitmap(const std::string& name) const {
  const auto* entry = findClassOfKind(name, AssetKind::Bitmap);
  if (entry == nullptr) return nullptr;
  // When the packed picture is ready, the bitmap gets its size and a source for the pixels, and
  // nothing is decoded here. Otherwise the pixels are obtained now, through decodePicture.
  if (const auto packed = ahead_ ? ahead_->packed(name) : nullptr)
    return std::make_shared<Bitmap>(packed->width(), packed->height(), sourceOf(name, *entry));
  std::string error;
  SDL_Surface* picture = decodePicture(name, *entry, error);
  if (picture == nullptr) {
    logError(TAG, "the picture \"" + name + "\" cannot be decoded: " + error);
    return nullptr;
  }
  return std::make_shared<Bitmap>(picture, sourceOf(name, *entry));
}

std::shared_ptr<MovieClip> AssetLibrary::makeClip(const std::string& name) const {
  const auto* entry = findClassOfKind(name, AssetKind::Animation);
  if (entry == nullptr) return nullptr;
  std::string error;
  SDL_Surface* picture = decodePicture(name, *entry, error);
  const auto sheet = Texture::fromSurface(picture, sourceOf(name, *entry));
  // The surface from decodePicture is this method's to free, and the texture has been made from it
  // by now. Null is accepted.
  SDL_FreeSurface(picture);
  auto frames = TextureAtlas(sheet, entry->atlasXml).getTextures(entry->framePrefix);
  if (!sheet->valid() || frames.empty()) {
    logError(TAG, "the animation \"" + name + "\" has no frames to show");
    return nullptr;
  }
  return std::make_shared<MovieClip>(std::move(frames), CLIP_FPS);
}

std::shared_ptr<const Sound> AssetLibrary::makeSound(const std::string& name) const {
  // The cache is asked first, so a second call returns the same object without looking the class
  // up again.
  if (auto cached = sounds_.find(name); cached != sounds_.end()) return cached->second;
  const auto* entry = findClassOfKind(name, AssetKind::Sound);
  if (entry == nullptr) return nullptr;
  auto sound = std::make_shared<const Sound>(name, file_, dataOf(*entry));
  sounds_.emplace(name, sound);
  return sound;
}

SDL_Surface* AssetLibrary::decodePicture(const std::string& name, const AssetClassEntry& entry,
                                         std::string& error) const {
  return ahead_ ? ahead_->take(name, dataOf(entry), error) : PictureDecoder::decode(dataOf(entry), error);
}

PixelSource AssetLibrary::sourceOf(const std::string& name, const AssetClassEntry& entry) const {
  if (ahead_) return ahead_->sourceOf(name, dataOf(entry));
  // Captures the shared file and plain numbers, not the library itself, so the source still works
  // after unload or once the library is gone.
  return [file = file_, offset = dataOffset_ + entry.offset, length = entry.length](SDL_Surface& into) {
    std::string error;
    return PictureDecoder::decodeInto(std::span<const std::uint8_t>(*file).subspan(offset, length), into, error);
  };
}

// The views in the list point into the file, so file_ is passed along with them. Sounds are left
// out, as they have no picture.
void AssetLibrary::decodePicturesAhead() {
  std::vector<PicturesAhead::Picture> pictures;
  for (const auto& [name, entry] : classes_)
    if (entry.kind != AssetKind::Sound) pictures.emplace_back(name, dataOf(entry));
  ahead_ = std::make_unique<PicturesAhead>(file_, pictures);
}

std::optional<std::pair<int, int>> AssetLibrary::sizeDecodedAhead(const std::string& name) const {
  const auto packed = ahead_ ? ahead_->packed(name) : nullptr;
  if (!packed) return std::nullopt;
  return std::pair{packed->width(), packed->height()};
}

void AssetLibrary::whenPicturesDecoded(std::function<void()> done) const {
  if (ahead_) return ahead_->whenDecoded(std::move(done));
  // Posted and not called directly, so that done does not run inside this call even when nothing
  // is being decoded.
  MainThreadQueue::instance().post(std::move(done));
}

void AssetLibrary::unload() {
  ahead_.reset();
  // The address of the file's bytes tells the sound backend which sounds are this library's. file_
  // itself is kept.
  if (file_) SoundMixer::getInstance().backend().stopSoundsFrom(file_.get());
  classes_.clear();
  // Drops just the cache's references; a sound still held elsewhere lives on.
  sounds_.clear();
}

}  // namespace platform
