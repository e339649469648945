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
  ~Bitmap();
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;

  SDL_Surface* surface() const { return surface_; }
  const PixelSource& source() const { return source_; }
  int width() const;
  int height() const;

 private:
  SDL_Surface* surface_;
  PixelSource source_;
};

}  // namespace platform
