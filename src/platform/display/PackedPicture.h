#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Surface;

namespace platform {

// A picture's pixels kept compressed by zstd's fastest level while no screen shows it. The game's
// flat-coloured pictures pack to a few KB and unpack in a tenth of the time decoding them takes.
class PackedPicture {
 public:
  // Null when the surface is not 32-bit ARGB or cannot be packed.
  static std::shared_ptr<const PackedPicture> pack(const SDL_Surface& surface);
  // The pixels as they were packed (the caller frees them), or null.
  SDL_Surface* unpack() const;
  // Writes them into `into`, a 32-bit ARGB surface of the picture's size; false otherwise.
  bool unpackInto(SDL_Surface& into) const;

  int width() const { return width_; }
  int height() const { return height_; }
  std::size_t packedBytes() const { return bytes_.size(); }

 private:
  PackedPicture(int width, int height, std::vector<std::uint8_t> bytes)
      : width_(width), height_(height), bytes_(std::move(bytes)) {}

  int width_, height_;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace platform
