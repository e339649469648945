#include "platform/display/Texture.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <unordered_set>

#include <SDL.h>

#include "platform/core/Logger.h"
#include "platform/display/PictureDecoder.h"
#include "platform/storage/FileStorage.h"

namespace platform {

namespace {
constexpr const char* kTag = "texture";
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;  // what PictureDecoder gives
}  // namespace

// The pixels shared by a picture and every region cut from it, with its one GPU copy. Pictures
// may be decoded on worker threads; their GPU copies are made and dropped on the main thread.
class TexturePixels {
 public:
  explicit TexturePixels(SDL_Surface* surface) : surface_(surface) {
    std::lock_guard lock(liveMutex());
    live().insert(this);
  }
  ~TexturePixels() {
    {
      std::lock_guard lock(liveMutex());
      live().erase(this);
    }
    release();
    SDL_FreeSurface(mirrored_);
    SDL_FreeSurface(surface_);
  }
  TexturePixels(const TexturePixels&) = delete;
  TexturePixels& operator=(const TexturePixels&) = delete;

  SDL_Surface* surface() const { return surface_; }
  std::uint64_t id() const { return id_; }

  SDL_Texture* textureFor(SDL_Renderer* renderer, PixelVariant variant) {
    useRenderer(renderer);
    if (variant.tint != PixelVariant::NO_TINT) return tintedFor(variant);
    SDL_Texture*& texture = variant.mirrored ? mirroredTexture_ : texture_;
    if (texture == nullptr) {
      SDL_Surface* pixels = variant.mirrored ? mirroredPixels() : surface_;
      if (pixels != nullptr) texture = gpuCopy(pixels);
    }
    return texture;
  }

  static void releaseAllFor(SDL_Renderer* renderer) {
    std::lock_guard lock(liveMutex());
    for (TexturePixels* p : live())
      if (p->renderer_ == renderer) p->release();
  }

 private:
  static std::mutex& liveMutex() {
    static std::mutex mutex;
    return mutex;
  }
  static std::unordered_set<TexturePixels*>& live() {
    static std::unordered_set<TexturePixels*> set;
    return set;
  }

  void useRenderer(SDL_Renderer* renderer) {
    if (renderer_ == renderer) return;
    release();
    renderer_ = renderer;
  }

  SDL_Texture* gpuCopy(SDL_Surface* pixels) const {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, pixels);
    if (texture == nullptr) {
      logError(kTag, std::string("cannot make a GPU texture: ") + SDL_GetError());
    } else {
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return texture;
  }

  // The pixels mirrored left to right, kept once made.
  SDL_Surface* mirroredPixels() {
    if (mirrored_ == nullptr) mirrored_ = mirror(surface_);
    return mirrored_;
  }

  // Made from the pixels each time the tint changes and not kept on the CPU side.
  SDL_Texture* tintedFor(PixelVariant variant) {
    Tinted& tinted = tinted_[variant.mirrored ? 1 : 0];
    if (tinted.texture != nullptr && tinted.tint == variant.tint) return tinted.texture;
    if (tinted.texture != nullptr) SDL_DestroyTexture(tinted.texture);
    tinted = {};
    SDL_Surface* from = variant.mirrored ? mirroredPixels() : surface_;
    if (from == nullptr) return nullptr;
    SDL_Surface* copy = SDL_ConvertSurface(from, from->format, 0);
    if (copy == nullptr) {
      logError(kTag, std::string("cannot tint a picture: ") + SDL_GetError());
      return nullptr;
    }
    multiply(copy, variant.tint);
    tinted = {gpuCopy(copy), variant.tint};
    SDL_FreeSurface(copy);
    return tinted.texture;
  }

  // Each colour channel times the tint's, as the renderer's colour modulation does (c * m / 255).
  static void multiply(SDL_Surface* surface, Color tint) {
    const Uint32 factors[3] = {tint >> 16 & 0xFF, tint >> 8 & 0xFF, tint & 0xFF};
    for (int y = 0; y < surface->h; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
      for (int x = 0; x < surface->w; ++x) {
        const Uint32 p = row[x];
        Uint32 out = p & 0xFF000000;
        for (int c = 0; c < 3; ++c) {
          const int shift = 16 - 8 * c;
          out |= ((p >> shift & 0xFF) * factors[c] / 255) << shift;
        }
        row[x] = out;
      }
    }
  }

  static SDL_Surface* mirror(SDL_Surface* from) {
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, from->w, from->h, 32, kPixelFormat);
    if (to == nullptr) {
      logError(kTag, std::string("cannot mirror a picture: ") + SDL_GetError());
      return nullptr;
    }
    SDL_LockSurface(from);
    for (int y = 0; y < from->h; ++y) {
      const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(from->pixels) + y * from->pitch);
      auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(to->pixels) + y * to->pitch);
      std::reverse_copy(in, in + from->w, out);
    }
    SDL_UnlockSurface(from);
    return to;
  }

  void release() {
    for (SDL_Texture** texture : {&texture_, &mirroredTexture_, &tinted_[0].texture, &tinted_[1].texture}) {
      if (*texture != nullptr) SDL_DestroyTexture(*texture);
      *texture = nullptr;
    }
    renderer_ = nullptr;
  }

  struct Tinted {
    SDL_Texture* texture = nullptr;
    Color tint = PixelVariant::NO_TINT;
  };

  static std::uint64_t nextId() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
  }

  const std::uint64_t id_ = nextId();
  SDL_Surface* surface_;
  SDL_Surface* mirrored_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_Texture* mirroredTexture_ = nullptr;
  Tinted tinted_[2];  // unmirrored, mirrored
};

Texture::Texture(std::shared_ptr<TexturePixels> pixels, Rectangle region, std::optional<Rectangle> frame)
    : pixels_(std::move(pixels)), region_(region), frame_(frame) {}

std::shared_ptr<Texture> Texture::fromOwnedSurface(SDL_Surface* surface, const std::string& origin) {
  std::string error = SDL_GetError();
  surface = PictureDecoder::toRendererFormat(surface, error);
  if (surface == nullptr) {
    logError(kTag, "cannot read picture " + origin + ": " + error);
    return empty(0, 0);
  }
  const Rectangle whole{0, 0, static_cast<float>(surface->w), static_cast<float>(surface->h)};
  return std::shared_ptr<Texture>(new Texture(std::make_shared<TexturePixels>(surface), whole, std::nullopt));
}

std::shared_ptr<Texture> Texture::decoded(std::span<const std::uint8_t> bytes, const std::string& origin) {
  std::string error;
  SDL_Surface* surface = PictureDecoder::decode(bytes, error);
  if (surface == nullptr) {
    logError(kTag, "cannot read picture " + origin + ": " + error);
    return empty(0, 0);
  }
  return fromOwnedSurface(surface, origin);
}

std::shared_ptr<Texture> Texture::fromFile(const std::string& path) {
  const auto bytes = readFile(path);
  if (!bytes) return decoded({}, path);
  return decoded(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()), path);
}

std::shared_ptr<Texture> Texture::fromMemory(const void* bytes, std::size_t size) {
  return decoded(std::span(static_cast<const std::uint8_t*>(bytes), bytes != nullptr ? size : 0), "from memory");
}

std::shared_ptr<Texture> Texture::fromMemory(const std::vector<std::uint8_t>& bytes) {
  return fromMemory(bytes.data(), bytes.size());
}

std::shared_ptr<Texture> Texture::fromSurface(SDL_Surface* surface) {
  if (surface == nullptr) return fromOwnedSurface(nullptr, "from a null surface");
  ++surface->refcount;  // our reference; SDL_FreeSurface drops one
  return fromOwnedSurface(surface, "from a surface");
}

std::shared_ptr<Texture> Texture::empty(int width, int height) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 0), std::max(height, 0), 32, kPixelFormat);
  if (surface == nullptr) {
    logError(kTag, std::string("cannot make an empty picture: ") + SDL_GetError());
    return std::shared_ptr<Texture>(new Texture(nullptr, {}, std::nullopt));
  }
  SDL_FillRect(surface, nullptr, 0);
  const Rectangle whole{0, 0, static_cast<float>(surface->w), static_cast<float>(surface->h)};
  return std::shared_ptr<Texture>(new Texture(std::make_shared<TexturePixels>(surface), whole, std::nullopt));
}

std::shared_ptr<Texture> Texture::fromTexture(const std::shared_ptr<Texture>& parent, Rectangle region,
                                              std::optional<Rectangle> frame) {
  if (parent == nullptr) return empty(0, 0);
  const Rectangle& outer = parent->region_;
  const Rectangle absolute =
      Rectangle{outer.x + region.x, outer.y + region.y, region.width, region.height}.intersection(outer);
  if (absolute != Rectangle{outer.x + region.x, outer.y + region.y, region.width, region.height})
    logWarning(kTag, "sub-texture region reaches outside its picture; cut to it");
  return std::shared_ptr<Texture>(new Texture(parent->pixels_, absolute, frame));
}

SDL_Surface* Texture::surface() const { return pixels_ ? pixels_->surface() : nullptr; }

std::uint64_t Texture::pixelsId() const { return pixels_ ? pixels_->id() : 0; }

SDL_Texture* Texture::sdlTexture(SDL_Renderer* renderer, PixelVariant variant) const {
  if (!valid() || pixels_ == nullptr) return nullptr;
  return pixels_->textureFor(renderer, variant);
}

void Texture::releaseRendererTextures(SDL_Renderer* renderer) { TexturePixels::releaseAllFor(renderer); }

}  // namespace platform
