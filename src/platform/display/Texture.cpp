#include "platform/display/Texture.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>
#include <utility>
#include <unordered_set>

#include <SDL.h>

#include "platform/core/Logger.h"
#include "platform/display/PictureDecoder.h"
#include "platform/storage/FileStorage.h"

namespace platform {

namespace {
constexpr const char* kTag = "texture";
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;  // what PictureDecoder gives
using Clock = std::chrono::steady_clock;
}  // namespace

// The pixels shared by a picture and every region cut from it, with its GPU copies for one
// renderer. Pictures may be decoded on worker threads; their GPU copies are made and dropped on the
// main thread.
class TexturePixels : public std::enable_shared_from_this<TexturePixels> {
 public:
  TexturePixels(SDL_Surface* surface, PixelSource source = {})
      : TexturePixels(surface->w, surface->h, surface, std::move(source)) {}
  // Its pixels come from the source when its GPU copy is made.
  TexturePixels(int width, int height, PixelSource source) : TexturePixels(width, height, nullptr, std::move(source)) {}
  ~TexturePixels() {
    leaveIdle();
    {
      std::lock_guard lock(liveMutex());
      live().erase(this);
    }
    release();
    SDL_FreeSurface(surface_);
  }
  TexturePixels(const TexturePixels&) = delete;
  TexturePixels& operator=(const TexturePixels&) = delete;

  SDL_Surface* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }
  std::uint64_t id() const { return id_; }
  int pixelCount() const { return width_ * height_; }
  // Whether every pixel was opaque when the plain copy was made.
  bool opaque() const { return opaque_; }

  // The plain copy is made at once; a variant only by prepare(), null till then.
  SDL_Texture* textureFor(SDL_Renderer* renderer, PixelVariant variant);
  void prepare(SDL_Renderer* renderer, PixelVariant variant);
  // Whether that copy exists for the renderer.
  bool hasCopy(SDL_Renderer* renderer, PixelVariant variant) {
    if (renderer_ != renderer) return false;
    if (variant.plain()) return texture_ != nullptr;
    const Prepared& slot = slotFor(variant);
    return slot.texture != nullptr && slot.variant == variant;
  }

  // While no one shows the picture: its pixels and GPU copies go, and its next draw, or an upload
  // ahead asked by takeUp(), takes the pixels from the source again.
  void stow() {
    if (!source_) return;
    leaveIdle();
    release();
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
    mirrored_.queued = varied_[0].queued = varied_[1].queued = false;
    stowed_ = true;
  }
  bool stowed() const { return stowed_; }

  void letGo() {
    if (idle_ || stowed_ || !source_) return;
    {
      std::lock_guard lock(liveMutex());
      if (idleBytes() + bytes() <= Texture::IDLE_UPLOADED_BYTES) {
        idleBytes() += bytes();
        idle_ = true;
        return;
      }
    }
    stow();
  }

  void takeUp() {
    leaveIdle();
    restoreAhead();
  }

  static void releaseAllFor(SDL_Renderer* renderer) {
    std::lock_guard lock(liveMutex());
    for (TexturePixels* p : live())
      if (p->renderer_ == renderer) p->release();
  }

 private:
  struct Prepared {
    SDL_Texture* texture = nullptr;
    PixelVariant variant;
    bool queued = false;  // waiting to be made at the end of a frame
  };

  TexturePixels(int width, int height, SDL_Surface* surface, PixelSource source)
      : width_(width), height_(height), surface_(surface), source_(std::move(source)) {
    std::lock_guard lock(liveMutex());
    live().insert(this);
  }

  static std::mutex& liveMutex() {
    static std::mutex mutex;
    return mutex;
  }
  static std::unordered_set<TexturePixels*>& live() {
    static std::unordered_set<TexturePixels*> set;
    return set;
  }
  // What the pictures let go of and kept uploaded hold (under the live lock).
  static std::size_t& idleBytes() {
    static std::size_t bytes = 0;
    return bytes;
  }
  std::size_t bytes() const { return static_cast<std::size_t>(pixelCount()) * 4; }
  void leaveIdle() {
    if (!idle_) return;
    std::lock_guard lock(liveMutex());
    idleBytes() -= bytes();
    idle_ = false;
  }
  void restoreAhead();

  void useRenderer(SDL_Renderer* renderer) {
    if (renderer_ == renderer) return;
    release();
    renderer_ = renderer;
  }

  // The mirrored copy, and for each mirror side one copy of the last tint and fade asked (the
  // unmirrored one without either is the plain copy).
  Prepared& slotFor(PixelVariant variant) {
    if (variant.tint == PixelVariant::NO_TINT && variant.fade == 255) return mirrored_;
    return varied_[variant.mirrored ? 1 : 0];
  }

  SDL_Texture* plainTexture() {
    if (texture_ != nullptr) return texture_;
    texture_ = surface_ != nullptr ? copyOfSurface() : restoredFromSource();
    if (texture_ == nullptr) return nullptr;
    drawable(texture_);
    // The GPU copy holds them now, and the source gives them again should another renderer ask.
    if (source_) {
      SDL_FreeSurface(surface_);
      surface_ = nullptr;
    }
    return texture_;
  }

  SDL_Texture* copyOfSurface() {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface_);
    if (texture == nullptr) logError(kTag, std::string("cannot make a GPU texture: ") + SDL_GetError());
    else opaque_ = everyPixelOpaque(*surface_);
    return texture;
  }

  // On the software renderer the source writes straight into the texture's own pixels; elsewhere
  // into a surface that is uploaded and let go of.
  SDL_Texture* restoredFromSource() {
    if (!source_) return nullptr;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0) {
      surface_ = surfaceFromSource(width_, height_, source_);
      if (surface_ != nullptr) return copyOfSurface();
      logError(kTag, "cannot decode a picture again");
      return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer_, kPixelFormat, SDL_TEXTUREACCESS_STREAMING, width_, height_);
    void* pixels = nullptr;
    int pitch = 0;
    SDL_Surface* into = texture != nullptr && SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0
                            ? SDL_CreateRGBSurfaceWithFormatFrom(pixels, width_, height_, 32, pitch, kPixelFormat)
                            : nullptr;
    const bool written = into != nullptr && source_(*into);
    if (written) opaque_ = everyPixelOpaque(*into);
    SDL_FreeSurface(into);
    if (pixels != nullptr) SDL_UnlockTexture(texture);
    if (written) return texture;
    if (texture != nullptr) SDL_DestroyTexture(texture);
    logError(kTag, "cannot decode a picture again");
    return nullptr;
  }

  static bool everyPixelOpaque(const SDL_Surface& surface) {
    for (int y = 0; y < surface.h; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
      if (!std::all_of(row, row + surface.w, [](Uint32 p) { return p >> 24 == 0xFF; })) return false;
    }
    return true;
  }

  static void drawable(SDL_Texture* texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }

  // The plain copy drawn mirrored, tinted and faded into a texture of its own, by the renderer's
  // own modulation (c * m / 255, alpha included).
  SDL_Texture* drawnVariant(SDL_Texture* plain, PixelVariant variant) const {
    SDL_Texture* copy = SDL_CreateTexture(renderer_, kPixelFormat, SDL_TEXTUREACCESS_TARGET, width_, height_);
    if (copy == nullptr) {
      logError(kTag, std::string("cannot make a prepared copy of a picture: ") + SDL_GetError());
      return nullptr;
    }
    SDL_Texture* const target = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, copy);
    SDL_SetTextureBlendMode(plain, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(plain, static_cast<Uint8>(variant.tint >> 16), static_cast<Uint8>(variant.tint >> 8),
                           static_cast<Uint8>(variant.tint));
    SDL_SetTextureAlphaMod(plain, variant.fade);
    SDL_RenderCopyEx(renderer_, plain, nullptr, nullptr, 0, nullptr,
                     variant.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetTextureColorMod(plain, 255, 255, 255);
    SDL_SetTextureAlphaMod(plain, 255);
    drawable(plain);
    drawable(copy);
    return copy;
  }

  void release() {
    for (SDL_Texture** texture : {&texture_, &mirrored_.texture, &varied_[0].texture, &varied_[1].texture}) {
      if (*texture != nullptr) SDL_DestroyTexture(*texture);
      *texture = nullptr;
    }
    renderer_ = nullptr;
  }

  static std::uint64_t nextId() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
  }

  const std::uint64_t id_ = nextId();
  const int width_, height_;
  SDL_Surface* surface_;
  const PixelSource source_;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool opaque_ = false;
  bool stowed_ = false;
  bool idle_ = false;  // let go of, kept uploaded
  Prepared mirrored_;
  Prepared varied_[2];  // unmirrored, mirrored
};

namespace {

// Copies to make for the renderer in the time a frame has left: first the variant
// copies a frame drew without, then pictures made and not drawn yet, each oldest first.
class PendingUploads {
 public:
  static PendingUploads& instance() {
    static PendingUploads pending;
    return pending;
  }

  // A picture made, to upload ahead of its first draw (any thread).
  void add(const std::shared_ptr<TexturePixels>& pixels) {
    std::lock_guard lock(mutex_);
    // Without a renderer nothing is uploaded: pictures gone since are dropped from time to time.
    if (ahead_.size() >= pruneAt_) {
      std::erase_if(ahead_, [](const Waiting& each) { return each.pixels.expired(); });
      pruneAt_ = std::max(kFirstPrune, 2 * ahead_.size());
    }
    ahead_.push_back({pixels, {}});
  }

  // A copy a frame drew without (main thread).
  void want(const std::shared_ptr<TexturePixels>& pixels, PixelVariant variant) {
    std::lock_guard lock(mutex_);
    wanted_.push_back({pixels, variant});
  }

  // Whether a copy of a picture this size may be made during the frame's drawing (main thread):
  // a small one costs less than drawing its picture modulated once or twice.
  bool makeNow(int pixels) {
    if (pixels > kLargestMadeNow || pixels > madeNowLeft_) return false;
    madeNowLeft_ -= pixels;
    return true;
  }

  // Makes copies while each is expected to end by `deadline`; the first may run to `lastResort`,
  // so that copies come even while drawing is slow. One expected to take longer than is left goes
  // behind the others: a later frame with the time makes it, or its first draw.
  void upload(SDL_Renderer* renderer, Clock::time_point deadline, Clock::time_point lastResort) {
    madeNowLeft_ = kMadeNowPerFrame;
    std::unique_lock lock(mutex_);
    bool madeOne = false;
    for (std::deque<Waiting>* queue : {&wanted_, &ahead_}) {
      Cost& cost = costs_[queue == &wanted_ ? 1 : 0];
      for (std::size_t tries = queue->size(); tries > 0 && !queue->empty(); --tries) {
        const Waiting next = queue->front();
        queue->pop_front();
        const std::shared_ptr<TexturePixels> pixels = next.pixels.lock();
        if (!pixels || pixels->stowed()) continue;
        const bool made = pixels->hasCopy(renderer, next.variant);
        const auto start = Clock::now();
        if (!made && start + cost.of(pixels->pixelCount()) > (madeOne ? deadline : lastResort)) {
          if (madeOne && start >= deadline) {
            queue->push_front(next);
            return;
          }
          queue->push_back(next);
          continue;
        }
        lock.unlock();
        pixels->prepare(renderer, next.variant);
        if (!made) cost.learn(pixels->pixelCount(), Clock::now() - start);
        lock.lock();
        madeOne = madeOne || !made;
      }
    }
  }

 private:
  struct Waiting {
    std::weak_ptr<TexturePixels> pixels;
    PixelVariant variant;
  };

  // What making a copy is expected to take, learnt from the copies made: the slower of the last
  // one and the average, so one quick copy does not invite a long one, within bounds, so one copy
  // slowed by the machine does not stop the rest.
  struct Cost {
    double nanosPerPixel = 4;
    Clock::duration of(int pixels) const {
      return std::chrono::nanoseconds(static_cast<std::int64_t>(nanosPerPixel * pixels)) + kEachCopy;
    }
    void learn(int pixels, Clock::duration took) {
      if (pixels <= 0) return;
      const double last = static_cast<double>(std::chrono::nanoseconds(took - std::min(took, Clock::duration(kEachCopy))).count()) / pixels;
      nanosPerPixel = std::clamp(std::max(last, (nanosPerPixel + last) / 2), kFastest, kSlowest);
    }
  };
  static constexpr std::size_t kFirstPrune = 256;
  static constexpr std::chrono::microseconds kEachCopy{20};
  static constexpr double kFastest = 0.5, kSlowest = 8;  // nanoseconds a pixel
  static constexpr int kLargestMadeNow = 128 * 1024;
  static constexpr int kMadeNowPerFrame = 512 * 1024;
  std::mutex mutex_;
  std::deque<Waiting> wanted_, ahead_;
  std::size_t pruneAt_ = kFirstPrune;
  Cost costs_[2];  // uploads ahead, copies wanted
  int madeNowLeft_ = kMadeNowPerFrame;
};

}  // namespace

void TexturePixels::restoreAhead() {
  if (!std::exchange(stowed_, false)) return;
  PendingUploads::instance().add(shared_from_this());
}

SDL_Texture* TexturePixels::textureFor(SDL_Renderer* renderer, PixelVariant variant) {
  stowed_ = false;
  useRenderer(renderer);
  if (variant.plain()) return plainTexture();
  Prepared& slot = slotFor(variant);
  if (hasCopy(renderer, variant)) return slot.texture;
  if (!SDL_RenderTargetSupported(renderer_)) return nullptr;  // drawn flipped and modulated always
  if (PendingUploads::instance().makeNow(pixelCount())) {
    prepare(renderer, variant);
    return slot.texture;
  }
  // A larger one is made at the end of the frame, so a frame that first shows many variants stays
  // in its budget; the plain copy is flipped and modulated meanwhile, to the same picture.
  if (!slot.queued) {
    slot.queued = true;
    PendingUploads::instance().want(shared_from_this(), variant);
  }
  return nullptr;
}

void TexturePixels::prepare(SDL_Renderer* renderer, PixelVariant variant) {
  useRenderer(renderer);
  SDL_Texture* plain = plainTexture();
  if (plain == nullptr || variant.plain()) return;
  Prepared& slot = slotFor(variant);
  slot.queued = false;
  if (hasCopy(renderer, variant)) return;
  if (slot.texture != nullptr) SDL_DestroyTexture(slot.texture);
  slot = {drawnVariant(plain, variant), variant};
}

SDL_Surface* surfaceFromSource(int width, int height, const PixelSource& source) {
  SDL_Surface* surface = source ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kPixelFormat) : nullptr;
  if (surface != nullptr && !source(*surface)) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return surface;
}

Texture::Texture(std::shared_ptr<TexturePixels> pixels, Rectangle region, std::optional<Rectangle> frame)
    : pixels_(std::move(pixels)), region_(region), frame_(frame) {}

std::shared_ptr<Texture> Texture::fromOwnedSurface(SDL_Surface* surface, const std::string& origin,
                                                   PixelSource source) {
  std::string error = SDL_GetError();
  surface = PictureDecoder::toRendererFormat(surface, error);
  if (surface == nullptr) {
    logError(kTag, "cannot read picture " + origin + ": " + error);
    return empty(0, 0);
  }
  const Rectangle whole{0, 0, static_cast<float>(surface->w), static_cast<float>(surface->h)};
  auto pixels = std::make_shared<TexturePixels>(surface, std::move(source));
  PendingUploads::instance().add(pixels);
  return std::shared_ptr<Texture>(new Texture(std::move(pixels), whole, std::nullopt));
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

std::shared_ptr<Texture> Texture::fromSurface(SDL_Surface* surface, PixelSource source) {
  if (surface == nullptr) return fromOwnedSurface(nullptr, "from a null surface");
  ++surface->refcount;  // our reference; SDL_FreeSurface drops one
  return fromOwnedSurface(surface, "from a surface", std::move(source));
}

std::shared_ptr<Texture> Texture::fromSource(int width, int height, PixelSource source) {
  if (width <= 0 || height <= 0 || !source) return empty(0, 0);
  auto pixels = std::make_shared<TexturePixels>(width, height, std::move(source));
  PendingUploads::instance().add(pixels);
  const Rectangle whole{0, 0, static_cast<float>(width), static_cast<float>(height)};
  return std::shared_ptr<Texture>(new Texture(std::move(pixels), whole, std::nullopt));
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

int Texture::pictureWidth() const { return pixels_ ? pixels_->width() : 0; }
int Texture::pictureHeight() const { return pixels_ ? pixels_->height() : 0; }
bool Texture::opaque() const { return pixels_ && pixels_->opaque(); }

std::uint64_t Texture::pixelsId() const { return pixels_ ? pixels_->id() : 0; }

SDL_Texture* Texture::sdlTexture(SDL_Renderer* renderer, PixelVariant variant) const {
  if (!valid() || pixels_ == nullptr) return nullptr;
  return pixels_->textureFor(renderer, variant);
}

void Texture::letGo() const {
  if (pixels_) pixels_->letGo();
}

void Texture::takeUp() const {
  if (pixels_) pixels_->takeUp();
}

void Texture::stow() const {
  if (pixels_) pixels_->stow();
}

bool Texture::stowed() const { return pixels_ && pixels_->stowed(); }

void Texture::releaseRendererTextures(SDL_Renderer* renderer) { TexturePixels::releaseAllFor(renderer); }

void Texture::uploadAhead(SDL_Renderer* renderer, Clock::time_point deadline, Clock::time_point lastResort) {
  PendingUploads::instance().upload(renderer, deadline, lastResort);
}

}  // namespace platform
