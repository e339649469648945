#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct SDL_Surface;

namespace platform {

// A decoded picture in main memory, the source of a GPU texture.
class Bitmap {
 public:
  // Decodes PNG or JPEG into the renderer's format; null with the reason when the bytes are neither.
  static std::shared_ptr<Bitmap> decode(std::span<const std::uint8_t> bytes, std::string& error);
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
