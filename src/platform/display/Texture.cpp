#include "platform/display/Texture.h"

#include <algorithm>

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

  SDL_Texture* textureFor(SDL_Renderer* renderer) {
    useRenderer(renderer);
    if (texture_ == nullptr) texture_ = gpuCopy(surface_);
    return texture_;
  }

  // The pixels mirrored left to right, made on first use.
  SDL_Texture* mirroredTextureFor(SDL_Renderer* renderer) {
    useRenderer(renderer);
    if (mirroredTexture_ == nullptr) {
      if (mirrored_ == nullptr) mirrored_ = mirror(surface_);
      if (mirrored_ != nullptr) mirroredTexture_ = gpuCopy(mirrored_);
    }
    return mirroredTexture_;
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
    for (SDL_Texture** texture : {&texture_, &mirroredTexture_}) {
      if (*texture != nullptr) SDL_DestroyTexture(*texture);
      *texture = nullptr;
    }
    renderer_ = nullptr;
  }

  SDL_Surface* surface_;
  SDL_Surface* mirrored_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_Texture* mirroredTexture_ = nullptr;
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

SDL_Texture* Texture::sdlTexture(SDL_Renderer* renderer) const {
  if (!valid() || pixels_ == nullptr) return nullptr;
  return pixels_->textureFor(renderer);
}

SDL_Texture* Texture::sdlMirroredTexture(SDL_Renderer* renderer) const {
  if (!valid() || pixels_ == nullptr) return nullptr;
  return pixels_->mirroredTextureFor(renderer);
}

void Texture::releaseRendererTextures(SDL_Renderer* renderer) { TexturePixels::releaseAllFor(renderer); }

}  // namespace platform
