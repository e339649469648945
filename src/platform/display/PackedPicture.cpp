/*
 * Compresses a surface's pixels into an owned byte vector and restores them on request. Both
 * directions work on rows without padding, so a picture can be unpacked into a surface whose pitch
 * differs from the one it came from. A failure is reported as null or false, without logging.
 */
#include "platform/display/PackedPicture.h"

#include <cstring>

#include <SDL.h>
#include <zstd.h>

#include "platform/display/Texture.h"

namespace platform {

namespace {
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr int kLevel = 1;
constexpr int kBytesPerPixel = 4;

// Each thread keeps its contexts: making one per picture costs more than packing a small picture.
ZSTD_CCtx* packer() {
  // Being per thread, a context is never shared, so pictures can be packed on several threads
  // without a lock. If creating it fails, the thread keeps the null, which callers check.
  thread_local const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), &ZSTD_freeCCtx);
  return context.get();
}
ZSTD_DCtx* unpacker() {
  thread_local const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context(ZSTD_createDCtx(), &ZSTD_freeDCtx);
  return context.get();
}
}  // namespace

std::shared_ptr<const PackedPicture> PackedPicture::pack(const SDL_Surface& surface) {
  if (surface.format == nullptr || surface.format->format != kPixelFormat) return nullptr;
  const std::size_t row = static_cast<std::size_t>(surface.w) * kBytesPerPixel;
  std::vector<std::uint8_t> rows;
  const void* pixels = surface.pixels;
  // Padded rows are gathered first: at width 3 a row is 12 bytes, so with a pitch of 16 the last 4
  // of each are left out.
  if (static_cast<std::size_t>(surface.pitch) != row) {
    rows.resize(row * static_cast<std::size_t>(surface.h));
    for (int y = 0; y < surface.h; ++y)
      std::memcpy(rows.data() + row * static_cast<std::size_t>(y), static_cast<const Uint8*>(surface.pixels) + y * surface.pitch, row);
    pixels = rows.data();
  }
  const std::size_t size = row * static_cast<std::size_t>(surface.h);
  // Left uninitialised: only the few pages the packed bytes reach are ever touched.
  const std::size_t bound = ZSTD_compressBound(size);
  // The bound covers pixels that do not compress at all, so packing cannot run out of room.
  const std::unique_ptr<std::uint8_t[]> scratch(new std::uint8_t[bound]);
  ZSTD_CCtx* context = packer();
  if (context == nullptr) return nullptr;
  const std::size_t packed = ZSTD_compressCCtx(context, scratch.get(), bound, pixels, size, kLevel);
  if (ZSTD_isError(packed)) return nullptr;
  // Copied at its exact size, so the much larger scratch block is freed on return.
  std::vector<std::uint8_t> bytes(scratch.get(), scratch.get() + packed);
  // The constructor is private, which rules out std::make_shared.
  return std::shared_ptr<const PackedPicture>(new PackedPicture(surface.w, surface.h, std::move(bytes)));
}

SDL_Surface* PackedPicture::unpack() const {
  return surfaceFromSource(width_, height_, [this](SDL_Surface& into) { return unpackInto(into); });
}

bool PackedPicture::unpackInto(SDL_Surface& into) const {
  // The stored bytes carry no dimensions of their own, so the surface has to match the size and
  // format recorded at packing.
  if (into.w != width_ || into.h != height_ || into.format->format != kPixelFormat) return false;
  const std::size_t row = static_cast<std::size_t>(width_) * kBytesPerPixel;
  const std::size_t size = row * static_cast<std::size_t>(height_);
  const bool contiguous = static_cast<std::size_t>(into.pitch) == row;
  // Without padding zstd writes straight into the surface, and the extra buffer stays empty.
  std::vector<std::uint8_t> rows(contiguous ? 0 : size);
  void* target = contiguous ? into.pixels : rows.data();
  ZSTD_DCtx* context = unpacker();
  if (context == nullptr) return false;
  const std::size_t unpacked = ZSTD_decompressDCtx(context, target, size, bytes_.data(), bytes_.size());
  // Fewer bytes than expected would leave part of the picture unwritten, so that counts as failure
  // too. The contents of `into` are then not to be relied on.
  if (ZSTD_isError(unpacked) || unpacked != size) return false;
  if (!contiguous)
    for (int y = 0; y < height_; ++y)
      std::memcpy(static_cast<Uint8*>(into.pixels) + y * into.pitch, rows.data() + row * static_cast<std::size_t>(y), row);
  return true;
}

}  // namespace platform
