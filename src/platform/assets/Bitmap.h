#pragma once

#include <cstdint>
#include <memory>
#include <span>

struct SDL_Surface;

namespace platform {

// A decoded picture in main memory, the source of a GPU texture.
class Bitmap {
 public:
  // Decodes PNG (or any format SDL_image reads); null when the bytes are not a picture.
  static std::shared_ptr<Bitmap> decode(std::span<const std::uint8_t> bytes);
  explicit Bitmap(SDL_Surface* surface);
  ~Bitmap();
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;

  SDL_Surface* surface() const { return surface_; }
  int width() const;
  int height() const;

 private:
  SDL_Surface* surface_;
};

}  // namespace platform
