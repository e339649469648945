#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/display/Texture.h"

struct SDL_Surface;

namespace platform {

// A decoded picture in main memory, the source of a GPU texture.
class Bitmap {
 public:
  // Decodes PNG or JPEG into the renderer's format; null with the reason when the bytes are neither.
  static std::shared_ptr<Bitmap> decode(std::span<const std::uint8_t> bytes, std::string& error);
  // `source` decodes the same pixels again, for a texture that lets them go (may be empty).
  explicit Bitmap(SDL_Surface* surface, PixelSource source = {});
  // A picture of that size whose pixels the source gives when first asked for, so that a texture
  // made of it takes them only when it is uploaded.
  Bitmap(int width, int height, PixelSource source);
  ~Bitmap();
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;

  // The pixels, taken from the source on the first call when the bitmap came without them (null
  // when the source fails).
  SDL_Surface* surface() const;
  // A texture of the picture: sharing its pixels, or, when it came without them, taking them from
  // the source only when it is uploaded.
  std::shared_ptr<Texture> texture() const;
  const PixelSource& source() const { return source_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_, height_;
  mutable SDL_Surface* surface_;
  PixelSource source_;
};

}  // namespace platform
