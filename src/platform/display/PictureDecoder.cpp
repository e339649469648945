#include "platform/display/PictureDecoder.h"

#include <climits>
#include <mutex>

#include <SDL.h>
#include <SDL_image.h>

namespace platform {

namespace {

constexpr Uint32 kRendererFormat = SDL_PIXELFORMAT_ARGB8888;

using TypedLoader = SDL_Surface* (*)(SDL_RWops*);

TypedLoader loaderFor(SDL_RWops* stream) {
  if (IMG_isPNG(stream)) return IMG_LoadPNG_RW;
  if (IMG_isJPG(stream)) return IMG_LoadJPG_RW;
  return nullptr;
}

// SDL_image starts its decoders on first use without a lock; start them once, before any thread races.
void startDecoders() {
  static std::once_flag started;
  std::call_once(started, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

}  // namespace

SDL_Surface* PictureDecoder::decode(std::span<const std::uint8_t> bytes, std::string& error) {
  startDecoders();
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    error = bytes.empty() ? "no bytes" : "too many bytes";
    return nullptr;
  }
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (stream == nullptr) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_Surface* decoded = nullptr;
  if (const TypedLoader load = loaderFor(stream)) {
    decoded = load(stream);
    if (decoded == nullptr) error = std::string("broken picture: ") + IMG_GetError();
  } else {
    error = "broken picture: neither PNG nor JPEG";
  }
  SDL_RWclose(stream);
  return decoded != nullptr ? toRendererFormat(decoded, error) : nullptr;
}

SDL_Surface* PictureDecoder::toRendererFormat(SDL_Surface* surface, std::string& error) {
  if (surface == nullptr || surface->format->format == kRendererFormat) return surface;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, kRendererFormat, 0);
  SDL_FreeSurface(surface);
  if (converted == nullptr) error = std::string("cannot convert the picture: ") + SDL_GetError();
  return converted;
}

}  // namespace platform
