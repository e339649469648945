/*
 * Holds a picture either as a surface it owns or as a source that yields the pixels on demand.
 */
#include "platform/assets/Bitmap.h"

#include <SDL.h>

#include "platform/display/PictureDecoder.h"

namespace platform {

std::shared_ptr<Bitmap> Bitmap::decode(std::span<const std::uint8_t> bytes, std::string& error) {
  SDL_Surface* surface = PictureDecoder::decode(bytes, error);
  if (surface == nullptr) return nullptr;
  return std::make_shared<Bitmap>(surface);
}

// Takes over the surface, which must not be null; the destructor frees it.
Bitmap::Bitmap(SDL_Surface* surface, PixelSource source)
    : width_(surface->w), height_(surface->h), surface_(surface), source_(std::move(source)) {}

Bitmap::Bitmap(int width, int height, PixelSource source)
    : width_(width), height_(height), surface_(nullptr), source_(std::move(source)) {}

Bitmap::~Bitmap() { SDL_FreeSurface(surface_); }

// While surface_ is null each call asks the source, so a failure is not remembered.
SDL_Surface* Bitmap::surface() const {
  if (surface_ == nullptr) surface_ = surfaceFromSource(width_, height_, source_);
  return surface_;
}

std::shared_ptr<Texture> Bitmap::texture() const {
  // Tests the field, since calling surface() would fetch the pixels now.
  if (surface_ == nullptr && source_) return Texture::fromSource(width_, height_, source_);
  return Texture::fromSurface(surface(), source_);
}

}  // namespace platform
