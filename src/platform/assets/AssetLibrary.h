#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/AssetInstance.h"
#include "platform/assets/AssetLibraryFormat.h"
#include "platform/display/Texture.h"

struct SDL_Surface;

namespace platform {

class Bitmap;
class MovieClip;
class PicturesAhead;
class Sound;

// A loaded asset library: its classes by name, each made into a new instance on request.
class AssetLibrary {
 public:
  // Reads a library file; null on bad input, with the reason in error.
  static std::shared_ptr<AssetLibrary> fromBytes(std::vector<std::uint8_t> file, std::string& error);
  ~AssetLibrary();
  AssetLibrary(const AssetLibrary&) = delete;
  AssetLibrary& operator=(const AssetLibrary&) = delete;

  bool hasClass(const std::string& name) const;
  std::optional<AssetKind> kindOf(const std::string& name) const;
  std::vector<std::string> classNames() const;
  // The class's row of the manifest and its raw bytes; null when absent.
  const AssetClassEntry* findClass(const std::string& name) const;
  std::span<const std::uint8_t> dataOf(const AssetClassEntry& entry) const;

  // A new instance of the class whatever its kind; empty (and a log line) when the library does
  // not define it or its data cannot be decoded.
  AssetInstance makeInstance(const std::string& name) const;
  std::shared_ptr<Bitmap> makeBitmap(const std::string& name) const;
  std::shared_ptr<MovieClip> makeClip(const std::string& name) const;
  std::shared_ptr<const Sound> makeSound(const std::string& name) const;

  // Starts decoding every picture of the library (bitmaps and animation sheets) on worker
  // threads; the makers then take the decoded pixels.
  void decodePicturesAhead();
  // The width and height of a picture decoded ahead; none while no worker is through with it.
  std::optional<std::pair<int, int>> sizeDecodedAhead(const std::string& name) const;
  // `done` runs on the main thread once the pictures decoded ahead are ready (at the next drain
  // when none are being decoded), so that a screen built then waits for none of them.
  void whenPicturesDecoded(std::function<void()> done) const;

  // Stops the library's sounds and drops its classes; it makes nothing afterwards.
  void unload();

 private:
  AssetLibrary() = default;
  const AssetClassEntry* findClassOfKind(const std::string& name, AssetKind kind) const;
  // The class's picture in the renderer's format (the caller frees it), or null with the reason.
  SDL_Surface* decodePicture(const std::string& name, const AssetClassEntry& entry, std::string& error) const;
  // Gives the class's picture again: unpacked when decoded ahead, else decoded from the bytes,
  // which it keeps alive with the file.
  PixelSource sourceOf(const std::string& name, const AssetClassEntry& entry) const;

  std::shared_ptr<const std::vector<std::uint8_t>> file_;
  std::size_t dataOffset_ = 0;
  std::map<std::string, AssetClassEntry> classes_;
  // Sounds are immutable and decoded once, so each class has one shared instance.
  mutable std::map<std::string, std::shared_ptr<const Sound>> sounds_;
  std::unique_ptr<PicturesAhead> ahead_;
};

}  // namespace platform
