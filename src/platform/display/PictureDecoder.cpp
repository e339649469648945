#include "platform/display/PictureDecoder.h"

#include <climits>
#include <csetjmp>
#include <cstdio>

#include <SDL.h>
#include <jpeglib.h>
#include <png.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

namespace {

#if defined(__GLIBC__)
// Pictures come and go as screens show them: a picture given its own mapping is paged in afresh
// each time (a millisecond for every 2 MiB, the bulk of restoring one), where the heap hands the
// next picture pages that are already there. So pictures come from the heap, which keeps up to
// kKeptFree of what they freed at its top for those that follow and gives the rest back.
constexpr int kOwnMappingFrom = 32 * 1024 * 1024;
constexpr int kKeptFree = 32 * 1024 * 1024;
[[maybe_unused]] const bool kPicturesFromTheHeap =
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom) == 1 && mallopt(M_TRIM_THRESHOLD, kKeptFree) == 1;
// Smaller pictures are decoded on the workers and let go of on the main thread: in one heap for all
// threads, the memory one frees serves the next picture, where a worker's own heap would keep it.
[[maybe_unused]] const bool kOneHeap = mallopt(M_ARENA_MAX, 1) == 1;
#endif

constexpr Uint32 kRendererFormat = SDL_PIXELFORMAT_ARGB8888;
// ARGB8888 as bytes in memory.
constexpr bool kLittleEndian = SDL_BYTEORDER == SDL_LIL_ENDIAN;
constexpr png_uint_32 kPngLayout = kLittleEndian ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
constexpr J_COLOR_SPACE kJpegLayout = kLittleEndian ? JCS_EXT_BGRA : JCS_EXT_ARGB;

bool isPng(std::span<const std::uint8_t> bytes) { return bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0; }
bool isJpeg(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

// Far above any picture of the game, far below what a forged header asks for: a few bytes of a
// header must not make us allocate gigabytes before the pixels turn out to be missing.
constexpr unsigned kMaxSide = 8192;

SDL_Surface* newPicture(unsigned width, unsigned height) {
  if (width > kMaxSide || height > kMaxSide) {
    SDL_SetError("%u x %u pixels, more than %u on a side", width, height, kMaxSide);
    return nullptr;
  }
  return SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(width), static_cast<int>(height), 32, kRendererFormat);
}

SDL_Surface* decodePng(std::span<const std::uint8_t> bytes, std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  SDL_Surface* surface = nullptr;
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) != 0) {
    image.format = kPngLayout;
    surface = newPicture(image.width, image.height);
    if (surface == nullptr) error = std::string("cannot make the picture: ") + SDL_GetError();
    if (surface != nullptr &&
        png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr) == 0) {
      SDL_FreeSurface(surface);
      surface = nullptr;
    }
  }
  if (surface == nullptr && error.empty()) error = std::string("broken picture: ") + image.message;
  png_image_free(&image);
  return surface;
}

// libjpeg reports a fatal fault by calling error_exit, which must not return: it jumps back.
struct JpegFault {
  jpeg_error_mgr manager;
  std::jmp_buf back;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void jumpBack(j_common_ptr info) {
  auto* fault = reinterpret_cast<JpegFault*>(info->err);
  info->err->format_message(info, fault->message);
  std::longjmp(fault->back, 1);
}

void ignoreWarning(j_common_ptr, int) {}

// No C++ object with a destructor lives in this frame: longjmp would skip it.
SDL_Surface* decodeJpegInto(jpeg_decompress_struct& info, JpegFault& fault, std::span<const std::uint8_t> bytes,
                            SDL_Surface*& surface) {
  if (setjmp(fault.back) != 0) return nullptr;
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  info.out_color_space = kJpegLayout;
  surface = newPicture(info.image_width, info.image_height);
  if (surface == nullptr) {
    std::snprintf(fault.message, sizeof fault.message, "cannot make the picture: %s", SDL_GetError());
    return nullptr;
  }
  jpeg_start_decompress(&info);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = static_cast<JSAMPROW>(surface->pixels) + static_cast<std::ptrdiff_t>(info.output_scanline) * surface->pitch;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  return surface;
}

SDL_Surface* decodeJpeg(std::span<const std::uint8_t> bytes, std::string& error) {
  jpeg_decompress_struct info{};
  JpegFault fault{};
  info.err = jpeg_std_error(&fault.manager);
  fault.manager.error_exit = jumpBack;
  fault.manager.emit_message = ignoreWarning;
  SDL_Surface* surface = nullptr;
  SDL_Surface* decoded = decodeJpegInto(info, fault, bytes, surface);
  jpeg_destroy_decompress(&info);
  if (decoded == nullptr) {
    SDL_FreeSurface(surface);
    error = std::string("broken picture: ") + fault.message;
  }
  return decoded;
}

}  // namespace

SDL_Surface* PictureDecoder::decode(std::span<const std::uint8_t> bytes, std::string& error) {
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    error = bytes.empty() ? "no bytes" : "too many bytes";
    return nullptr;
  }
  if (isPng(bytes)) return decodePng(bytes, error);
  if (isJpeg(bytes)) return decodeJpeg(bytes, error);
  error = "broken picture: neither PNG nor JPEG";
  return nullptr;
}

bool PictureDecoder::decodeInto(std::span<const std::uint8_t> bytes, SDL_Surface& into, std::string& error) {
  SDL_Surface* decoded = decode(bytes, error);
  if (decoded == nullptr) return false;
  const bool fits = decoded->w == into.w && decoded->h == into.h && into.format->format == kRendererFormat;
  if (!fits) error = "the picture is not of the size asked";
  const bool copied = fits && SDL_ConvertPixels(decoded->w, decoded->h, kRendererFormat, decoded->pixels, decoded->pitch,
                                                kRendererFormat, into.pixels, into.pitch) == 0;
  SDL_FreeSurface(decoded);
  return copied;
}

SDL_Surface* PictureDecoder::toRendererFormat(SDL_Surface* surface, std::string& error) {
  if (surface == nullptr || surface->format->format == kRendererFormat) return surface;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, kRendererFormat, 0);
  SDL_FreeSurface(surface);
  if (converted == nullptr) error = std::string("cannot convert the picture: ") + SDL_GetError();
  return converted;
}

}  // namespace platform
