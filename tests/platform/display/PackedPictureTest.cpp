/*
 * Checks that a picture comes back from packing bit for bit, and that surfaces of the wrong size
 * or format are turned down. The first test wraps memory it filled itself in an SDL surface, packs
 * and unpacks it and compares the two; the second looks at the packed size and the refusals. The
 * tests free their surfaces by hand, the unpacked one included.
 */
#include <cstring>
#include <random>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/display/PackedPicture.h"
#include "support/TestSupport.h"

namespace platform {
namespace {

class PackedPictureTest : public velku::test::CleanStateTest {};

bool samePixels(const SDL_Surface& a, const SDL_Surface& b) {
  // Rows are compared one by one because the pitches may differ; the padding behind each row is
  // left out. Expects four bytes a pixel.
  if (a.w != b.w || a.h != b.h) return false;
  for (int y = 0; y < a.h; ++y)
    if (std::memcmp(static_cast<const Uint8*>(a.pixels) + y * a.pitch, static_cast<const Uint8*>(b.pixels) + y * b.pitch,
                    static_cast<std::size_t>(a.w) * 4) != 0)
      return false;
  return true;
}

// Every pixel comes back as it was, whether its rows lie end to end or apart, noise or flat.
TEST_F(PackedPictureTest, PixelsUnpackAsTheyWerePacked) {
  struct Case {
    const char* what;
    int width, height, pitchPadding;
    bool noise;
  };
  const Case cases[] = {{"flat", 64, 48, 0, false}, {"noise", 37, 11, 0, true}, {"rows apart", 13, 7, 12, true},
                        {"one pixel", 1, 1, 0, true}, {"nothing", 0, 0, 0, false}};
  std::mt19937 random(7);
  for (const Case& each : cases) {
    const int pitch = each.width * 4 + each.pitchPadding;
    // The extra pixel keeps the vector from being empty for the 0 x 0 case. "rows apart" has a
    // pitch of 13 * 4 + 12 = 64 bytes, so 16 * 7 + 1 = 113 pixels.
    std::vector<Uint32> memory(static_cast<std::size_t>(pitch / 4 * each.height + 1), 0xFF336699u);
    if (each.noise)
      for (Uint32& pixel : memory) pixel = static_cast<Uint32>(random());
    // The surface only borrows this memory, which therefore has to outlive it.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(memory.data(), each.width, each.height, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr) << each.what;
    const auto packed = PackedPicture::pack(*surface);
    ASSERT_NE(packed, nullptr) << each.what;
    EXPECT_EQ(packed->width(), each.width);
    EXPECT_EQ(packed->height(), each.height);
    SDL_Surface* unpacked = packed->unpack();
    ASSERT_NE(unpacked, nullptr) << each.what;
    EXPECT_EQ(unpacked->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888));
    EXPECT_TRUE(samePixels(*surface, *unpacked)) << each.what;
    SDL_FreeSurface(unpacked);
    SDL_FreeSurface(surface);
  }
}

TEST_F(PackedPictureTest, FlatColoursPackSmallAndOtherFormatsOrSizesAreRefused) {
  SDL_Surface* flat = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(flat, nullptr, 0xFF102030u);
  const auto packed = PackedPicture::pack(*flat);
  ASSERT_NE(packed, nullptr);
  // At most a hundredth of the raw size: 1228800 / 100 = 12288 bytes.
  EXPECT_LT(packed->packedBytes(), 640u * 480u * 4u / 100u);
  SDL_Surface* smaller = SDL_CreateRGBSurfaceWithFormat(0, 640, 479, 32, SDL_PIXELFORMAT_ARGB8888);
  EXPECT_FALSE(packed->unpackInto(*smaller)) << "a surface of another size is left alone";
  EXPECT_TRUE(packed->unpackInto(*flat));
  SDL_FreeSurface(smaller);
  SDL_FreeSurface(flat);
  // Also 32 bits a pixel, but with the channels in another order.
  SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ABGR8888);
  EXPECT_EQ(PackedPicture::pack(*other), nullptr);
  SDL_FreeSurface(other);
}

}  // namespace
}  // namespace platform
