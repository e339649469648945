/*
 * Builds an atlas from each input, read as its text.
 */
#include "FuzzSupport.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Static, so one picture serves every input.
  static const auto picture = platform::Texture::empty(256, 256);
  platform::TextureAtlas atlas(picture, velku::fuzz::textOf(data, size));
  return 0;
}
