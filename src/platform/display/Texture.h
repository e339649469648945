#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"

struct SDL_Surface;
struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class TexturePixels;

// How a prepared copy of a whole picture differs from it: mirrored left to right, multiplied by a
// tint, faded, or several of these. The software renderer's flipped, colour- and alpha-modulated
// copies are several times slower than a plain one, so it draws such pictures from a copy made once.
struct PixelVariant {
  static constexpr Color NO_TINT = 0xFFFFFF;
  bool mirrored = false;
  Color tint = NO_TINT;
  std::uint8_t fade = 255;  // the copy's alpha multiplied by it (a / 255)
  // The picture as it is: no copy of its own.
  bool plain() const { return !mirrored && tint == NO_TINT && fade == 255; }
  bool operator==(const PixelVariant&) const = default;
};

// Writes a picture's pixels anew into `into`, 32-bit ARGB of the picture's size, or gives false:
// where a picture's pixels come from once they were let go of.
using PixelSource = std::function<bool(SDL_Surface& into)>;
// A new surface of that size holding the source's pixels (the caller frees it), or null.
SDL_Surface* surfaceFromSource(int width, int height, const PixelSource& source);

// A picture, or a region of one. The pixels are a 32-bit ARGB SDL_Surface; the SDL_Texture for a
// renderer is made on first draw or uploaded ahead, so textures load and test without a renderer.
// A picture with a PixelSource lets its pixels go once its plain GPU copy holds them, and takes
// them from the source again only for another renderer; its other variants are drawn from the
// plain GPU copy.
// Loaders never throw and never return null: bad input is logged and gives an empty (0 x 0)
// texture, which draws nothing.
class Texture {
 public:
  static std::shared_ptr<Texture> fromFile(const std::string& path);
  // PNG or JPEG bytes; anything else is refused as a broken picture.
  static std::shared_ptr<Texture> fromMemory(const void* bytes, std::size_t size);
  static std::shared_ptr<Texture> fromMemory(const std::vector<std::uint8_t>& bytes);
  // Shares the surface (or copies it when it is not ARGB8888); the caller still frees its own.
  static std::shared_ptr<Texture> fromSurface(SDL_Surface* surface, PixelSource source = {});
  // A picture whose pixels the source gives when its GPU copy is made: nothing is decoded or
  // unpacked before it is uploaded.
  static std::shared_ptr<Texture> fromSource(int width, int height, PixelSource source);
  // A transparent picture of the given size.
  static std::shared_ptr<Texture> empty(int width, int height);
  // A region of `parent`, in the parent's coordinates, cut to the parent. `frame` places a trimmed
  // region inside its untrimmed picture the way atlas XML does: the region is drawn at
  // (-frame.x, -frame.y) inside a box of frame.width x frame.height.
  static std::shared_ptr<Texture> fromTexture(const std::shared_ptr<Texture>& parent, Rectangle region,
                                              std::optional<Rectangle> frame = std::nullopt);

  // The untrimmed size: the frame's, or the region's when there is no frame.
  float width() const { return frame_ ? frame_->width : region_.width; }
  float height() const { return frame_ ? frame_->height : region_.height; }
  bool valid() const { return !region_.isEmpty(); }

  // The region in the pixels of the whole picture.
  const Rectangle& region() const { return region_; }
  // Where the region's top-left corner is drawn, relative to the untrimmed picture.
  Point frameOffset() const { return frame_ ? Point{-frame_->x, -frame_->y} : Point{}; }

  // The pixels of the whole picture this texture is cut from; null once they were let go of.
  SDL_Surface* surface() const;
  // The size of the whole picture in pixels.
  int pictureWidth() const;
  int pictureHeight() const;
  // Whether the picture has no transparent or translucent pixel; known once its plain GPU copy is
  // made (false till then).
  bool opaque() const;
  // Tells pictures apart for their whole life: never reused, unlike an address (0: no pixels).
  std::uint64_t pixelsId() const;
  // The GPU copy for `renderer` of the whole picture or of one variant of it, made on first use;
  // null when the texture is empty. Each mirror side keeps one tinted copy, of the last tint asked.
  SDL_Texture* sdlTexture(SDL_Renderer* renderer, PixelVariant variant = {}) const;

  // No screen shows the picture any more. It stays uploaded, ready for the next, while the pictures
  // let go of fit within IDLE_UPLOADED_BYTES; past that it is stowed. Regions cut from it share this.
  void letGo() const;
  static constexpr std::size_t IDLE_UPLOADED_BYTES = std::size_t{64} << 20;
  // A screen is to show the picture again: if it was stowed, its GPU copy is made ahead of its next
  // draw when a frame has the time.
  void takeUp() const;
  // Lets the pixels and GPU copies go until the picture is drawn again, which takes the pixels from
  // its source; a picture without a source keeps them.
  void stow() const;
  bool stowed() const;

  // Drops every SDL_Texture made for `renderer`. Call it before destroying that renderer
  // (platform::Renderer does so in its destructor).
  static void releaseRendererTextures(SDL_Renderer* renderer);

  // Makes the mirrored and tinted copies a draw asked for, then the GPU copies for `renderer` of
  // pictures made but not drawn yet, each oldest first, so that a screen built behind another finds
  // them ready: each copy only when it is expected to be done by `deadline`, the first by
  // `lastResort`; one that would not be waits behind the others. Pictures whose every texture is
  // gone are passed over. Call it once a frame.
  static void uploadAhead(SDL_Renderer* renderer, std::chrono::steady_clock::time_point deadline,
                          std::chrono::steady_clock::time_point lastResort);

 private:
  Texture(std::shared_ptr<TexturePixels> pixels, Rectangle region, std::optional<Rectangle> frame);
  static std::shared_ptr<Texture> fromOwnedSurface(SDL_Surface* surface, const std::string& origin,
                                                   PixelSource source = {});
  static std::shared_ptr<Texture> decoded(std::span<const std::uint8_t> bytes, const std::string& origin);

  std::shared_ptr<TexturePixels> pixels_;
  Rectangle region_;
  std::optional<Rectangle> frame_;
};

}  // namespace platform
