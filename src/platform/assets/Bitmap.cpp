#include "platform/assets/Bitmap.h"

#include <SDL.h>

#include "platform/display/PictureDecoder.h"

namespace platform {

std::shared_ptr<Bitmap> Bitmap::decode(std::span<const std::uint8_t> bytes, std::string& error) {
  SDL_Surface* surface = PictureDecoder::decode(bytes, error);
  if (surface == nullptr) return nullptr;
  return std::make_shared<Bitmap>(surface);
}

Bitmap::Bitmap(SDL_Surface* surface, PixelSource source) : surface_(surface), source_(std::move(source)) {}

Bitmap::~Bitmap() { SDL_FreeSurface(surface_); }

int Bitmap::width() const { return surface_->w; }
int Bitmap::height() const { return surface_->h; }

}  // namespace platform
