#pragma once

#include <cstdint>
#include <span>
#include <string>

struct SDL_Surface;

namespace platform {

// Turns PNG or JPEG bytes, told apart by their signature, into pixels in the renderer's format
// (32-bit ARGB), written there by libpng or libjpeg with no conversion afterwards. Nothing else is
// decoded: pictures come from the web and the writable folder too. Safe on any thread.
class PictureDecoder {
 public:
  // The pixels (the caller frees them), or null with the reason in `error`.
  static SDL_Surface* decode(std::span<const std::uint8_t> bytes, std::string& error);
  // Decodes the picture into `into`, a surface of its size in the renderer's format; false with
  // the reason otherwise.
  static bool decodeInto(std::span<const std::uint8_t> bytes, SDL_Surface& into, std::string& error);
  // Takes a surface in any format; gives one in the renderer's format, or null with the reason.
  static SDL_Surface* toRendererFormat(SDL_Surface* surface, std::string& error);
};

}  // namespace platform
