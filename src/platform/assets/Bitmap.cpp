#include "platform/assets/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

namespace platform {

std::shared_ptr<Bitmap> Bitmap::decode(std::span<const std::uint8_t> bytes) {
  SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  if (surface == nullptr) return nullptr;
  return std::make_shared<Bitmap>(surface);
}

Bitmap::Bitmap(SDL_Surface* surface) : surface_(surface) {}

Bitmap::~Bitmap() { SDL_FreeSurface(surface_); }

int Bitmap::width() const { return surface_->w; }
int Bitmap::height() const { return surface_->h; }

}  // namespace platform
