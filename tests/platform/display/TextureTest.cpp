/*
 * Takes small pictures from encoded bytes through decoding, textures and atlases to pixels on a
 * software canvas, and checks each stage. The pictures are encoded in memory in one solid colour,
 * so a test can tell a right result from its first pixel. The tests on memory depend on the order
 * of calls: a draw uploads pictures in spare time, after which a null surface() shows that the
 * pixels were let go, and a counter inside the pixel source shows whether they had to be decoded
 * again.
 */
#include <chrono>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include "platform/assets/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/display/PictureDecoder.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "platform/display/TextureAtlas.h"
#include "support/TestSupport.h"

namespace platform {
namespace {

class TextureTest : public velku::test::CleanStateTest {};

enum class Encoding { Png, Jpeg, Bmp };

// The encoder writes into a fixed 64 KiB buffer, which is then cut to the length really written.
// The memory stream cannot grow, so the encoded picture has to fit; the few-pixel pictures used
// here take a small part of it.
std::vector<std::uint8_t> pictureBytes(int w, int h, Encoding encoding = Encoding::Png) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 10, 20, 30, 255));
  std::vector<std::uint8_t> bytes(64 * 1024);
  SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 0 passed to each save call leaves the stream open, because its position is still needed
  // afterwards to learn the length. JPEG at quality 90 is lossy, so its colours may come back
  // slightly off.
  switch (encoding) {
    case Encoding::Png: IMG_SavePNG_RW(surface, out, 0); break;
    case Encoding::Jpeg: IMG_SaveJPG_RW(surface, out, 0, 90); break;
    case Encoding::Bmp: SDL_SaveBMP_RW(surface, out, 0); break;
  }
  // The write position equals the number of bytes written, and has to be read before the stream is
  // closed.
  bytes.resize(static_cast<std::size_t>(SDL_RWtell(out)));
  SDL_RWclose(out);
  SDL_FreeSurface(surface);
  return bytes;
}

std::vector<std::uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

// A PNG whose header claims other sides than its pixels have, with the header's CRC made good.
std::vector<std::uint8_t> withPngSides(std::vector<std::uint8_t> png, std::uint32_t width, std::uint32_t height) {
  // PNG stores its sides as big-endian 32-bit numbers: the width at byte 16, after the 8-byte
  // signature and the chunk's length and type, and the height at byte 20. A width of 30000 is
  // 0x7530 and becomes 00 00 75 30.
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
    png[20 + i] = static_cast<std::uint8_t>(height >> (24 - 8 * i));
  }
  // The checksum starts at the type, byte 12, and covers 17 bytes, so it is stored at 12 + 17 =
  // 29. With a stale one a decoder could refuse the picture for its checksum, and the test would
  // prove nothing about the sides.
  const uLong crc = crc32(0, png.data() + 12, 17);  // the chunk type and its 13 bytes
  for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
  return png;
}

// Takes its own copy, so the caller's bytes stay whole. A count above the size would pad with
// zeros instead of cutting. For a PNG, 40 keeps the signature and header chunk, 33 bytes together,
// and stops 7 bytes into what follows.
std::vector<std::uint8_t> firstBytes(std::vector<std::uint8_t> bytes, std::size_t count) {
  bytes.resize(count);
  return bytes;
}

// A decoded pictureBytes(8, 4) whose source decodes the bytes again, counting how often.
struct SourcedPicture {
  // The members below are initialised before this body runs, so the bytes are ready to decode.
  // This first decode bypasses the source and leaves the counter at 0; just the later calls
  // through the source are counted.
  SourcedPicture() {
    std::string error;
    SDL_Surface* pixels = PictureDecoder::decode(bytes, error);
    texture = Texture::fromSurface(pixels, [this](SDL_Surface& into) {
      ++decodes;
      std::string again;
      return PictureDecoder::decodeInto(bytes, into, again);
    });
    SDL_FreeSurface(pixels);
  }
  // The source captures this, so a copy's texture would still read the bytes and raise the counter
  // of the object it was copied from.
  SourcedPicture(const SourcedPicture&) = delete;
  SourcedPicture& operator=(const SourcedPicture&) = delete;

  const std::vector<std::uint8_t> bytes = pictureBytes(8, 4);
  int decodes = 0;
  std::shared_ptr<Texture> texture;
};

// The colour of pictureBytes() as the renderer reads it, each channel within `tolerance`.
void expectPictureColour(const SDL_Surface* surface, int tolerance, const char* what) {
  // The first pixel is enough because the picture is one solid colour. In ARGB8888 alpha is the
  // top byte, so 0xFF0A141E splits into 255, 10, 20 and 30. The shifts bind tighter than the
  // masks.
  const Uint32 pixel = *static_cast<const Uint32*>(surface->pixels);
  const int channels[] = {int(pixel >> 24), int(pixel >> 16 & 0xFF), int(pixel >> 8 & 0xFF), int(pixel & 0xFF)};
  const int expected[] = {255, 10, 20, 30};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(channels[i], expected[i], tolerance) << what << " channel " << i;
}

TEST_F(TextureTest, LoadsPngBytesAndConvertsToArgb) {
  // The sides differ so that a swapped width and height would show.
  auto texture = Texture::fromMemory(pictureBytes(7, 5));
  ASSERT_TRUE(texture->valid());
  EXPECT_EQ(texture->width(), 7);
  EXPECT_EQ(texture->height(), 5);
  EXPECT_EQ(texture->surface()->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888));
}

TEST_F(TextureTest, DecodesOnlyPngAndJpeg) {
  // The XCF signature ends in a zero byte, which a string_view of the literal leaves out, so it is
  // appended by hand.
  std::vector<std::uint8_t> xcf = bytesOf("gimp xcf v011");
  xcf.push_back(0);
  // A canvas of 2^31 x 2^31 pixels: the kind of header that once asked for petabytes.
  for (std::uint8_t byte : {0x7f, 0xff, 0xff, 0xff, 0x7f, 0xff, 0xff, 0xff, 0, 0, 0, 0}) xcf.push_back(byte);
  // The tolerance defaults to 0, which makes the PNG colours match exactly; JPEG gets 3 for its
  // rounding.
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
    bool accepted;
    int tolerance = 0;
  } cases[] = {
      {"PNG", pictureBytes(6, 4, Encoding::Png), true},
      {"JPEG", pictureBytes(6, 4, Encoding::Jpeg), true, 3},
      {"a PNG cut short", firstBytes(pictureBytes(6, 4, Encoding::Png), 40), false},
      {"a JPEG cut inside its header", firstBytes(pictureBytes(6, 4, Encoding::Jpeg), 30), false},
      {"BMP, which SDL reads but we do not", pictureBytes(6, 4, Encoding::Bmp), false},
      {"SVG", bytesOf(R"(<svg xmlns="http://www.w3.org/2000/svg" width="6" height="4"><rect width="6" height="4"/></svg>)"), false},
      {"XCF with a huge canvas", xcf, false},
      {"a PNG signature and nothing else", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}, false},
  };
  // Texture and Bitmap get the same bytes and must agree on them. The error string is made anew
  // for each case, so a message from an earlier refusal cannot pass for one from this case.
  for (const auto& each : cases) {
    auto texture = Texture::fromMemory(each.bytes);
    EXPECT_EQ(texture->valid(), each.accepted) << each.what;
    std::string error;
    auto bitmap = Bitmap::decode(each.bytes, error);
    EXPECT_EQ(bitmap != nullptr, each.accepted) << each.what;
    EXPECT_EQ(error.empty(), each.accepted) << each.what << ": " << error;
    if (bitmap) {
      EXPECT_EQ(bitmap->width(), 6);
      EXPECT_EQ(bitmap->surface()->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888)) << each.what;
      expectPictureColour(bitmap->surface(), each.tolerance, each.what);
    }
  }
}

TEST_F(TextureTest, APictureLargerThanAnyOfTheGameIsRefusedBeforeItsPixelsAreMade) {
  std::string error;
  // The file really holds 6 x 4 pixels, while the claimed sides would need 30000 * 30000 * 4 = 3.6
  // billion bytes. Finding the sides in the message shows that the size caused the refusal, not
  // the missing pixel data.
  EXPECT_EQ(Bitmap::decode(withPngSides(pictureBytes(6, 4), 30'000, 30'000), error), nullptr);
  EXPECT_NE(error.find("30000 x 30000 pixels"), std::string::npos) << error;
  // The control case: the same rewriting with the true sides still decodes, so the rewriting
  // itself is not what gets a picture refused.
  EXPECT_NE(Bitmap::decode(withPngSides(pictureBytes(6, 4), 6, 4), error), nullptr) << "the CRC is made good";
}

TEST_F(TextureTest, BadInputGivesAnEmptyTexture) {
  // Failure is reported by an empty texture, not by a null pointer, so callers can ask for valid()
  // or width() without a null check first.
  const std::vector<std::uint8_t> garbage{1, 2, 3, 4, 5};
  for (const auto& texture : {Texture::fromMemory(garbage), Texture::fromMemory(nullptr, 0),
                              Texture::fromFile("/no/such/picture.png"), Texture::fromSurface(nullptr)}) {
    ASSERT_NE(texture, nullptr);
    EXPECT_FALSE(texture->valid());
    EXPECT_EQ(texture->width(), 0);
  }
}

TEST_F(TextureTest, SurfaceStaysUsableAfterTheCallerFreesItsOwn) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 3, 32, SDL_PIXELFORMAT_ARGB8888);
  auto texture = Texture::fromSurface(surface);
  // Freed before the first check, so the texture must have its own hold on the pixels by then.
  SDL_FreeSurface(surface);
  ASSERT_TRUE(texture->valid());
  EXPECT_EQ(texture->surface()->w, 4);
}

// A picture whose upload cannot fit what the frame has left waits behind the others instead of
// holding them all back.
TEST_F(TextureTest, AnUploadTooLongForTheFrameLetsTheOthersGoFirst) {
  // A source that would fail is enough here: having one lets the pixels go after upload, and
  // nothing in this test asks for them again.
  const PixelSource none = [](SDL_Surface&) { return false; };
  const auto sourced = [&none](int side) {
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
    const auto texture = Texture::fromSurface(pixels, none);
    SDL_FreeSurface(pixels);
    return texture;
  };
  // The large one is made first, so an upload that simply went in order of making would meet it
  // before the small one. It has 2048 * 2048 = 4,194,304 pixels against 256.
  const auto large = sourced(2048), small = sourced(16);
  SoftwareCanvas canvas(8, 8);
  const auto now = std::chrono::steady_clock::now();
  Texture::uploadAhead(canvas.sdlRenderer(), now, now + std::chrono::milliseconds(1));
  EXPECT_EQ(small->surface(), nullptr) << "uploaded, its pixels let go of";
  EXPECT_NE(large->surface(), nullptr) << "four million pixels take longer than a millisecond";
}

// A picture that can be decoded again lets its pixels go once its GPU copy holds them; a frame that
// does not show it yet uploads it in its spare time; another renderer takes the pixels from the
// source again. A picture without a source keeps its pixels.
TEST_F(TextureTest, APictureWithASourceLetsItsPixelsGoOnceUploaded) {
  SourcedPicture picture;
  const auto& sourced = picture.texture;
  const int& decodes = picture.decodes;
  ASSERT_TRUE(sourced->valid()) << "the picture decodes";
  const auto kept = Texture::fromMemory(picture.bytes);
  auto stage = std::make_shared<Stage>(8, 4);
  SoftwareCanvas canvas(8, 4);
  // The stage is still empty, so this upload comes from the frame's spare time and not from a need
  // to draw the picture.
  canvas.draw(*stage);
  EXPECT_EQ(sourced->surface(), nullptr) << "uploaded ahead, its pixels let go of";
  EXPECT_NE(kept->surface(), nullptr);
  EXPECT_EQ(sourced->pictureWidth(), 8);
  stage->addChild(std::make_shared<Image>(sourced));
  // Masks off alpha and compares the colour alone: 10, 20, 30 is 0x0A141E.
  const auto colourAt = [](const SoftwareCanvas& on) {
    return *static_cast<const Uint32*>(on.surface()->pixels) & 0xFFFFFFu;
  };
  canvas.draw(*stage);
  EXPECT_EQ(colourAt(canvas), 0x0A141Eu);
  EXPECT_EQ(decodes, 0);
  // The second canvas has a renderer of its own without a copy of the picture, and the pixels are
  // gone by now, so the source must run exactly once. Up to here the counter was 0, as the first
  // canvas drew from its uploaded copy.
  SoftwareCanvas other(8, 4);
  other.draw(*stage);
  EXPECT_EQ(colourAt(other), 0x0A141Eu);
  EXPECT_EQ(decodes, 1);
}

// A stowed picture holds neither pixels nor GPU copies: they come back from its source at its next
// draw, or ahead of it once it is to be shown again, and only then. One without a source keeps them.
TEST_F(TextureTest, AStowedPictureComesBackFromItsSourceOnlyWhenShownAgain) {
  SourcedPicture picture;
  const auto& sourced = picture.texture;
  const int& decodes = picture.decodes;
  ASSERT_TRUE(sourced->valid()) << "the picture decodes";
  const auto kept = Texture::fromMemory(picture.bytes);
  auto stage = std::make_shared<Stage>(8, 4);
  SoftwareCanvas canvas(8, 4);
  const auto colour = [&canvas] { return *static_cast<const Uint32*>(canvas.surface()->pixels) & 0xFFFFFFu; };
  // Uploads the picture and lets its pixels go, so that stowing afterwards has a GPU copy to give
  // up.
  canvas.draw(*stage);
  sourced->stow();
  kept->stow();
  EXPECT_NE(kept->surface(), nullptr) << "without a source its pixels stay";
  for (int frame = 0; frame < 3; ++frame) canvas.draw(*stage);
  EXPECT_EQ(decodes, 0) << "nothing uploads a stowed picture ahead";

  // Taking up makes the picture eligible for uploading ahead again. The draw that follows decodes
  // it while no image shows it yet, and the later draw with the image reuses that copy, so the
  // count stays at 1.
  sourced->takeUp();
  canvas.draw(*stage);
  EXPECT_EQ(decodes, 1) << "uploaded ahead once it is to be shown";
  const auto image = std::make_shared<Image>(sourced);
  stage->addChild(image);
  canvas.draw(*stage);
  EXPECT_EQ(colour(), 0x0A141Eu);
  EXPECT_EQ(decodes, 1);

  // Stowed again and then shown without takeUp(): the draw itself must fetch the pixels, in the
  // same frame, which brings the count to 2.
  stage->removeChild(image);
  sourced->stow();
  canvas.draw(*stage);
  stage->addChild(image);
  canvas.draw(*stage);
  EXPECT_EQ(colour(), 0x0A141Eu) << "drawn at once from its source";
  EXPECT_EQ(decodes, 2);
}

// Pictures let go of stay uploaded while they fit within the room for them; past it the one let go
// of is stowed. One taken up again leaves its room to the next; one without a source keeps its pixels.
TEST_F(TextureTest, PicturesLetGoOfStayUploadedWithinTheirRoomAndTheRestAreStowed) {
  // SDL_FillRect returns 0 on success, while a pixel source reports success as true.
  const PixelSource solid = [](SDL_Surface& into) { return SDL_FillRect(&into, nullptr, 0xFF0A141Eu) == 0; };
  constexpr int kSide = 1024;  // 4 MiB each, never made: nothing draws them
  // Whole pictures that fit in the room, at 1024 * 1024 * 4 = 4,194,304 bytes apiece. The loop
  // below runs to i <= fitting and so makes one picture too many. They are let go in order, so the
  // last one finds the room taken.
  const std::size_t fitting = Texture::IDLE_UPLOADED_BYTES / (std::size_t{kSide} * kSide * 4);
  std::vector<std::shared_ptr<Texture>> pictures;
  for (std::size_t i = 0; i <= fitting; ++i) pictures.push_back(Texture::fromSource(kSide, kSide, solid));
  for (const auto& picture : pictures) picture->letGo();
  for (std::size_t i = 0; i < fitting; ++i) EXPECT_FALSE(pictures[i]->stowed()) << i;
  EXPECT_TRUE(pictures.back()->stowed()) << "no room left";

  // Room is given back in two ways. First a picture is taken up but stays alive; then the one at
  // index 1, let go and still uploaded, is destroyed, as the vector holds its only reference. Each
  // time exactly one more picture fits.
  pictures.front()->takeUp();
  const auto next = Texture::fromSource(kSide, kSide, solid);
  next->letGo();
  EXPECT_FALSE(next->stowed()) << "in the room the one taken up left";
  pictures.erase(pictures.begin() + 1);
  const auto after = Texture::fromSource(kSide, kSide, solid);
  after->letGo();
  EXPECT_FALSE(after->stowed()) << "in the room of one gone";

  const auto kept = Texture::fromMemory(pictureBytes(8, 4));
  kept->letGo();
  kept->stow();
  EXPECT_FALSE(kept->stowed()) << "without a source nothing gives its pixels back";
}

TEST_F(TextureTest, AtlasRegionsWithFramesAndNameOrder) {
  // The names are listed out of order, so the sorted result has to come from the atlas and not
  // from the XML.
  auto sheet = Texture::empty(64, 32);
  TextureAtlas atlas(sheet, R"(<TextureAtlas imagePath="sheet.png">
      <SubTexture name="walk_10" x="32" y="0" width="16" height="16"/>
      <SubTexture name="walk_02" x="16" y="0" width="16" height="16" frameX="-2" frameY="-3" frameWidth="20" frameHeight="22"/>
      <SubTexture name="walk_01" x="0" y="0" width="16" height="16"/>
      <SubTexture name="idle" x="0" y="16" width="8" height="8"/>
    </TextureAtlas>)");
  EXPECT_EQ(atlas.getNames("walk_"), (std::vector<std::string>{"walk_01", "walk_02", "walk_10"}));
  EXPECT_EQ(atlas.getTextures("walk_").size(), 3U);

  auto trimmed = atlas.getTexture("walk_02");
  ASSERT_NE(trimmed, nullptr);
  // A trimmed region reports the size of its frame, 20 x 22, and not the 16 x 16 it occupies on
  // the sheet. The offset is the negated frame position: frameX -2 places the pixels 2 to the
  // right within the frame.
  EXPECT_EQ(trimmed->width(), 20);
  EXPECT_EQ(trimmed->height(), 22);
  EXPECT_EQ(trimmed->region(), (Rectangle{16, 0, 16, 16}));
  EXPECT_EQ(trimmed->frameOffset().x, 2);
  EXPECT_EQ(trimmed->frameOffset().y, 3);
  EXPECT_EQ(atlas.getTexture("missing"), nullptr);
}

TEST_F(TextureTest, AtlasRegionsThatAreNoUsableNumbersAreSkipped) {
  // Each bad entry fails differently: nan is no number, 1e39 exceeds the largest float (about
  // 3.4e38) and 3e9 the largest 32-bit int, and inf stands in the frame while the region itself is
  // fine. One bad entry must not cost the good one after it.
  TextureAtlas atlas(Texture::empty(64, 64), R"(<TextureAtlas>
      <SubTexture name="nan" x="nan" y="0" width="16" height="16"/>
      <SubTexture name="huge" x="0" y="0" width="1e39" height="3e9"/>
      <SubTexture name="frame" x="0" y="0" width="4" height="4" frameX="inf" frameY="0" frameWidth="4" frameHeight="4"/>
      <SubTexture name="good" x="0" y="0" width="4" height="4"/>
    </TextureAtlas>)");
  EXPECT_EQ(atlas.getNames(), std::vector<std::string>{"good"});
}

TEST_F(TextureTest, BrokenAtlasXmlGivesAnEmptyAtlas) {
  // The XML breaks off inside an attribute; construction must still finish and leave an atlas that
  // can be queried.
  TextureAtlas atlas(Texture::empty(8, 8), "<TextureAtlas><SubTexture name=");
  EXPECT_TRUE(atlas.getNames().empty());
}

}  // namespace
}  // namespace platform
