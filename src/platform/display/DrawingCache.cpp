#include "platform/display/DrawingCache.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>

#include "platform/core/Logger.h"

namespace platform {

namespace {

constexpr const char* kTag = "render";

bool sameRect(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}

bool sameMatrix(const Matrix& m, const Matrix& n) {
  return m.a == n.a && m.b == n.b && m.c == n.c && m.d == n.d && m.tx == n.tx && m.ty == n.ty;
}

// The picture was drawn opaque onto transparent pixels, so its colours carry their alpha
// (premultiplied); blending wants them straight, with the opacity in the alpha.
void bakeOpacity(std::vector<Uint32>& pixels, Uint8 opacity) {
  for (Uint32& p : pixels) {
    const Uint32 a = p >> 24;
    if (a == 0) {
      p = 0;
      continue;
    }
    Uint32 out = ((a * opacity + 127) / 255) << 24;
    for (int shift = 0; shift <= 16; shift += 8) {
      const Uint32 c = p >> shift & 0xFF;
      out |= (a == 255 ? c : std::min<Uint32>(255, (c * 255 + a / 2) / a)) << shift;
    }
    p = out;
  }
}

std::unordered_set<DrawingCache*>& live() {
  static std::unordered_set<DrawingCache*> caches;
  return caches;
}

}  // namespace

bool PaintState::operator==(const PaintState& other) const {
  return sameMatrix(matrix, other.matrix) && alpha == other.alpha && blend == other.blend && sameRect(clip, other.clip);
}

SDL_Rect PaintedDraw::reach() const {
  const Rectangle screen = state.matrix.transformBounds(dest);
  const int left = static_cast<int>(std::floor(screen.x)), top = static_cast<int>(std::floor(screen.y));
  SDL_Rect rect{left, top, static_cast<int>(std::ceil(screen.right())) - left, static_cast<int>(std::ceil(screen.bottom())) - top};
  if (state.clip && !SDL_IntersectRect(&*state.clip, &rect, &rect)) return {0, 0, 0, 0};
  return rect;
}

DrawingCache::DrawingCache() { live().insert(this); }

DrawingCache::~DrawingCache() {
  live().erase(this);
  release();
}

bool DrawingCache::shows(SDL_Renderer* renderer, const std::vector<PaintedDraw>& draws, Uint8 alpha) const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  return texture_ != nullptr && renderer == renderer_ && w == width_ && h == height_ && alpha == alpha_ && draws == draws_;
}

bool DrawingCache::beginRedraw(SDL_Renderer* renderer, std::vector<PaintedDraw> draws, Uint8 alpha) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  if (texture_ == nullptr || renderer != renderer_ || w != width_ || h != height_) {
    release();
    texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (texture_ == nullptr) {
      logError(kTag, std::string("cannot make a drawing cache: ") + SDL_GetError());
      return false;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    renderer_ = renderer;
    width_ = w;
    height_ = h;
  }
  draws_ = std::move(draws);
  alpha_ = alpha;
  area_ = {0, 0, 0, 0};
  const SDL_Rect screen{0, 0, w, h};
  for (const PaintedDraw& draw : draws_) {
    SDL_Rect reach = draw.reach();
    if (!SDL_IntersectRect(&reach, &screen, &reach)) continue;
    if (SDL_RectEmpty(&area_))
      area_ = reach;
    else
      SDL_UnionRect(&area_, &reach, &area_);
  }
  previousTarget_ = SDL_GetRenderTarget(renderer);
  SDL_SetRenderTarget(renderer, texture_);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderClear(renderer);
  return true;
}

void DrawingCache::endRedraw() {
  if (!SDL_RectEmpty(&area_)) {
    std::vector<Uint32> pixels(static_cast<std::size_t>(area_.w) * static_cast<std::size_t>(area_.h));
    const int pitch = area_.w * 4;
    if (SDL_RenderReadPixels(renderer_, &area_, SDL_PIXELFORMAT_ARGB8888, pixels.data(), pitch) != 0)
      logError(kTag, std::string("cannot read a drawing cache: ") + SDL_GetError());
    bakeOpacity(pixels, alpha_);
    SDL_SetRenderTarget(renderer_, previousTarget_);
    SDL_UpdateTexture(texture_, &area_, pixels.data(), pitch);
  } else {
    SDL_SetRenderTarget(renderer_, previousTarget_);
  }
}

void DrawingCache::release() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  renderer_ = nullptr;
  draws_.clear();
}

void DrawingCache::releaseRendererTextures(SDL_Renderer* renderer) {
  for (DrawingCache* cache : live())
    if (cache->renderer_ == renderer) cache->release();
}

}  // namespace platform
