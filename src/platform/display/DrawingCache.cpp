/*
 * Keeps a list of draws as one picture in a texture, so that an unchanged list need not be drawn
 * again piece by piece. take() compares the new list with the last one: a changed list is answered
 * with Direct, the first repeat with Redraw, and later repeats with Picture once a redraw has
 * finished. For a redraw, beginRedraw() turns rendering to the texture, the caller draws, and
 * endRedraw() converts the pixels and restores the former target. A registry of live caches lets a
 * renderer's textures be released together.
 */
#include "platform/display/DrawingCache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <span>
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

// Compares exactly, without tolerance: the smallest movement makes a different draw.
bool sameMatrix(const Matrix& m, const Matrix& n) {
  return m.a == n.a && m.b == n.b && m.c == n.c && m.d == n.d && m.tx == n.tx && m.ty == n.ty;
}

// Blending onto transparent pixels leaves colours multiplied by their alpha; blending the
// picture wants them straight: c * 255 / a, rounded, looked up by alpha and colour.
void unpremultiply(std::span<Uint32> pixels) {
  static const auto straight = [] {
    auto table = std::make_unique<std::array<Uint8, 256 * 256>>();
    // Alpha 0 is skipped to avoid dividing by zero, and its row stays 0. For alpha 128 and colour
    // 64 the entry is (64 * 255 + 64) / 128 = 128.
    for (Uint32 a = 1; a < 256; ++a)
      for (Uint32 c = 0; c < 256; ++c) (*table)[a << 8 | c] = static_cast<Uint8>(std::min<Uint32>(255, (c * 255 + a / 2) / a));
    return table;
  }();
  const Uint8* const byAlpha = straight->data();
  for (Uint32& p : pixels) {
    const Uint32 a = p >> 24;
    // At full alpha both forms of the colour are equal.
    if (a == 255) continue;
    const Uint8* const row = byAlpha + (a << 8);  // all 0 for a transparent pixel
    p = a << 24 | Uint32{row[p >> 16 & 0xFF]} << 16 | Uint32{row[p >> 8 & 0xFF]} << 8 | row[p & 0xFF];
  }
}

std::unordered_set<DrawingCache*>& live() {
  static std::unordered_set<DrawingCache*> caches;
  return caches;
}

}  // namespace

bool PaintState::operator==(const PaintState& other) const {
  return sameMatrix(matrix, other.matrix) && alpha == other.alpha && steadyAlpha == other.steadyAlpha &&
         blend == other.blend && sameRect(clip, other.clip);
}

SDL_Rect PaintedDraw::reach() const {
  const Rectangle screen = state.matrix.transformBounds(dest);
  // Rounds outwards to whole pixels: a span from 10.2 to 20.5 covers 10 to 21, a width of 11.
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

DrawingCache::Use DrawingCache::take(SDL_Renderer* renderer, std::vector<PaintedDraw> draws) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  if (renderer != renderer_ || w != width_ || h != height_) {
    // The texture has the size of the output, so a new size or renderer makes it useless. The new
    // list then counts as seen for the first time.
    release();
    renderer_ = renderer;
    width_ = w;
    height_ = h;
  } else if (draws == draws_) {
    // Stays at Redraw until endRedraw() has run, so a failed beginRedraw() is tried again with the
    // next equal list.
    return drawn_ ? Use::Picture : Use::Redraw;
  }
  draws_ = std::move(draws);
  drawn_ = false;
  return Use::Direct;
}

bool DrawingCache::beginRedraw() {
  if (texture_ == nullptr) {
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
    if (texture_ == nullptr) {
      logError(kTag, std::string("cannot make a drawing cache: ") + SDL_GetError());
      return false;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  }
  // The part of the screen the draws can touch. Only this part is read back and converted, which
  // saves work when the picture is small.
  area_ = {0, 0, 0, 0};
  const SDL_Rect screen{0, 0, width_, height_};
  for (const PaintedDraw& draw : draws_) {
    SDL_Rect reach = draw.reach();
    if (!SDL_IntersectRect(&reach, &screen, &reach)) continue;
    if (SDL_RectEmpty(&area_))
      area_ = reach;
    else
      SDL_UnionRect(&area_, &reach, &area_);
  }
  // Remembered because the caller may itself be drawing into a texture; endRedraw() goes back to
  // it.
  previousTarget_ = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, texture_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  return true;
}

void DrawingCache::endRedraw() {
  if (!SDL_RectEmpty(&area_)) {
    readBack_.resize(static_cast<std::size_t>(area_.w) * static_cast<std::size_t>(area_.h));
    const int pitch = area_.w * 4;
    // Reads from the current target, so it must come before the target is switched back.
    if (SDL_RenderReadPixels(renderer_, &area_, SDL_PIXELFORMAT_ARGB8888, readBack_.data(), pitch) != 0)
      logError(kTag, std::string("cannot read a drawing cache: ") + SDL_GetError());
    unpremultiply(readBack_);
    SDL_SetRenderTarget(renderer_, previousTarget_);
    SDL_UpdateTexture(texture_, &area_, readBack_.data(), pitch);
  } else {
    SDL_SetRenderTarget(renderer_, previousTarget_);
  }
  drawn_ = true;
}

void DrawingCache::release() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  renderer_ = nullptr;
  // Without the old list, the next take() cannot match it and ask for a picture that is gone.
  draws_.clear();
  drawn_ = false;
  readBack_ = {};
}

void DrawingCache::releaseRendererTextures(SDL_Renderer* renderer) {
  // release() leaves the registry untouched, so the loop may call it. The caches stay registered
  // and can be used again.
  for (DrawingCache* cache : live())
    if (cache->renderer_ == renderer) cache->release();
}

}  // namespace platform
