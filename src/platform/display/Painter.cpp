/*
 * Turns drawing calls in local coordinates into SDL calls, under a stack of states holding matrix,
 * opacity, blend and clip. begin() resets the stack and measures the target; pushState derives a
 * child's state from its parent and needs a matching popState. drawTexture and fillRect first drop
 * what cannot show, then either append to recording_ or draw at once. drawFaded uses the recording
 * to let a DrawingCache compare frames, and replays the kept draws through draw(). clipKnown_
 * tells whether appliedClip_ is what SDL has now, so it must be cleared around a change of target.
 */
#include "platform/display/Painter.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Texture.h"

namespace platform {

namespace {
SDL_Color toSdl(Color color, Uint8 alpha) {
  // The casts keep the low byte of each shift: 0x123456 gives 0x12, 0x34 and 0x56.
  return {static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8), static_cast<Uint8>(color), alpha};
}

bool sameRect(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}

// The four corners of `r` under `m`, in the order top-left, top-right, bottom-left, bottom-right.
void corners(const Matrix& m, const Rectangle& r, SDL_Vertex (&v)[4]) {
  const Point p[4] = {m.transform({r.x, r.y}), m.transform({r.right(), r.y}), m.transform({r.x, r.bottom()}),
                      m.transform({r.right(), r.bottom()})};
  for (int i = 0; i < 4; ++i) v[i].position = {p[i].x, p[i].y};
}

// Two triangles sharing the edge from top-right to bottom-left, matching the order of corners().
constexpr int kQuadIndices[6] = {0, 1, 2, 1, 3, 2};

// Narrows [from, from + length) of the picture, drawn onto [at, at + size), to the source pixels
// that reach [low, high) of the screen, and the destination to exactly where they land.
bool trimSpan(int& from, int& length, float& at, float& size, float low, float high) {
  if (at >= low && at + size <= high) return true;
  const float perPixel = size / static_cast<float>(length);
  // Rounds outwards to whole source pixels, so the scaling stays in step: 10 pixels drawn onto
  // 0..40 and seen in 10..30 keep pixels 2 to 7, landing on 8..32. `length` must be above zero,
  // which trimToSight checks.
  const int first = std::max(0, static_cast<int>(std::floor((low - at) / perPixel)));
  const int last = std::min(length, static_cast<int>(std::ceil((high - at) / perPixel)));
  if (last <= first) return false;
  at += static_cast<float>(first) * perPixel;
  size = static_cast<float>(last - first) * perPixel;
  from += first;
  length = last - first;
  return true;
}
}  // namespace

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer), states_(16) {
  SDL_RendererInfo info;
  // `info` is read only after the query succeeded; a null renderer counts as not software.
  software_ = renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Painter::begin(const Matrix& base) {
  depth_ = 0;
  // The base state at index 0 is never popped.
  states_[0] = PaintState{base};
  // The target in drawing coordinates: a renderer scale shows more or less of them.
  float scaleX = 1, scaleY = 1;
  SDL_GetRendererOutputSize(renderer_, &target_.w, &target_.h);
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  if (scaleX > 0 && scaleY > 0) {
    // An output 801 wide at scale 2 counts as 401 units, so the partly shown last one is not
    // culled.
    target_.w = static_cast<int>(std::ceil(static_cast<float>(target_.w) / scaleX));
    target_.h = static_cast<int>(std::ceil(static_cast<float>(target_.h) / scaleY));
  }
  // The clip may have been changed since the last frame, so the first draw sets it again.
  clipKnown_ = false;
}

PaintState& Painter::enterState() {
  // Growing moves the states, so references taken before this call are no longer valid. The slot
  // returned still holds values from an earlier use, and the caller has to set every field.
  if (depth_ + 1 == states_.size()) states_.resize(states_.size() * 2);
  return states_[++depth_];
}

void Painter::pushState(const DisplayObject& object) {
  PaintState& next = enterState();
  // Fetched after enterState, which may have moved the stack.
  const PaintState& parent = states_[depth_ - 1];
  next.matrix = parent.matrix * object.transformationMatrix();
  next.alpha = parent.alpha * object.alpha();
  // Handed down unchanged, since only drawFaded sets it; the object's own alpha goes into `alpha`
  // alone.
  next.steadyAlpha = parent.steadyAlpha;
  switch (object.blendMode()) {
    case BlendMode::Auto:
      next.blend = parent.blend;
      break;
    case BlendMode::Normal:
      next.blend = SDL_BLENDMODE_BLEND;
      break;
    case BlendMode::None:
      next.blend = SDL_BLENDMODE_NONE;
      break;
  }
  next.clip = parent.clip;
}

void Painter::popState() {
  if (depth_ > 0) --depth_;
}

bool Painter::clipTo(const Rectangle& local) {
  PaintState& s = states_[depth_];
  const Rectangle screen = s.matrix.transformBounds(local);
  // The edges are rounded, not the size, so that adjoining clips meet: 10.4 to 20.6 becomes 10 to
  // 21, and a neighbour starting at 20.6 begins at 21. A rotated rectangle clips to its bounds.
  const int left = static_cast<int>(std::lround(screen.x)), top = static_cast<int>(std::lround(screen.y));
  SDL_Rect rect{left, top, static_cast<int>(std::lround(screen.right())) - left,
                static_cast<int>(std::lround(screen.bottom())) - top};
  if (s.clip) {
    SDL_Rect both;
    // False means nothing can show. The state's clip is left as it was, so the caller has to skip
    // the content itself.
    if (!SDL_IntersectRect(&*s.clip, &rect, &both)) return false;
    rect = both;
  }
  if (rect.w <= 0 || rect.h <= 0) return false;
  s.clip = rect;
  return true;
}

void Painter::applyClip() {
  const std::optional<SDL_Rect>& wanted = state().clip;
  // Siblings often share a clip, so SDL is called only when it differs from the last one applied.
  if (clipKnown_ && sameRect(wanted, appliedClip_)) return;
  SDL_RenderSetClipRect(renderer_, wanted ? &*wanted : nullptr);
  appliedClip_ = wanted;
  clipKnown_ = true;
}

// Rounded to nearest, so 0.5 gives 128, and an opacity below about 0.002 gives 0, at which draws
// are dropped.
Uint8 Painter::alphaByte() const { return static_cast<Uint8>(std::lround(state().alpha * 255)); }

bool Painter::seen(const Rectangle& dest) const {
  // Tests the bounds, so a rotated picture may count as seen when only an empty corner of them is
  // in view. Touching an edge is not enough.
  const Rectangle screen = state().matrix.transformBounds(dest);
  const SDL_Rect& visible = state().clip ? *state().clip : target_;
  return screen.right() > static_cast<float>(visible.x) && screen.bottom() > static_cast<float>(visible.y) &&
         screen.x < static_cast<float>(visible.x + visible.w) && screen.y < static_cast<float>(visible.y + visible.h);
}

bool Painter::trimToSight(SDL_Rect& from, SDL_FRect& dst) const {
  const bool scaled = static_cast<float>(from.w) != dst.w || static_cast<float>(from.h) != dst.h;
  // Trimming matters for scaled copies on the software renderer; others keep their rectangles and
  // return true.
  if (!software_ || !scaled || from.w <= 0 || from.h <= 0) return true;
  SDL_Rect visible = target_;
  // A clip may reach beyond the target, so the two are intersected. False means nothing is left to
  // draw.
  if (state().clip && !SDL_IntersectRect(&*state().clip, &target_, &visible)) return false;
  return trimSpan(from.x, from.w, dst.x, dst.w, static_cast<float>(visible.x), static_cast<float>(visible.x + visible.w)) &&
         trimSpan(from.y, from.h, dst.y, dst.h, static_cast<float>(visible.y), static_cast<float>(visible.y + visible.h));
}

void Painter::drawTexture(const Texture& texture, const Rectangle& source, const Rectangle& dest, Color tint) {
  const Uint8 alpha = alphaByte();
  // An unseen picture is never handed to SDL, so it is not uploaded either.
  if (!texture.valid() || alpha == 0 || source.isEmpty() || outOfSight(dest)) return;
  if (recording_ != nullptr) {
    // The state is copied, as its stack slot is reused after popState. Unseen draws were dropped
    // above, so they cannot make two frames differ.
    recording_->push_back({&texture, texture.pixelsId(), source, dest, tint, state()});
    return;
  }
  SDL_Texture* sdl = texture.sdlTexture(renderer_);
  if (sdl == nullptr) return;
  applyClip();
  const PaintState& s = state();
  SDL_SetTextureBlendMode(sdl, s.blend);
  const SDL_Color color = toSdl(tint, alpha);

  if (s.matrix.isAxisAligned()) {
    const Point p0 = s.matrix.transform({dest.x, dest.y});
    const Point p1 = s.matrix.transform({dest.right(), dest.bottom()});
    const SDL_Rect src{static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(source.width),
                       static_cast<int>(source.height)};
    // Mirroring swaps the corners: with a = -1 and tx = 100, x from 0 to 30 maps to 100 and 70,
    // giving a left edge of 70, a width of 30 and a horizontal flip.
    const SDL_FRect dst{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::abs(p1.x - p0.x), std::abs(p1.y - p0.y)};
    const int flip = (p1.x < p0.x ? SDL_FLIP_HORIZONTAL : 0) | (p1.y < p0.y ? SDL_FLIP_VERTICAL : 0);
    // A left-right mirror copies the same region of the mirrored picture, and on the software
    // renderer a tint or a steady fade draws from a copy with it: both far cheaper there than
    // flipping or modulating. An opaque picture drawn whole is tinted instead by multiplying the
    // pixels it covered (c * m / 255 as well), so it needs no tinted copy of its own.
    const bool tintAfter = software_ && tint != PixelVariant::NO_TINT && alpha == 255 && texture.opaque();
    // Stays 255 outside drawFaded, so no faded copy is asked for there.
    const Uint8 steady = software_ ? static_cast<Uint8>(std::lround(s.steadyAlpha * 255)) : 255;
    // Only a pure left-right flip uses the mirrored picture; an up-down flip, alone or combined,
    // is left to SDL.
    PixelVariant variant{.mirrored = flip == SDL_FLIP_HORIZONTAL,
                         .tint = software_ && !tintAfter ? tint : PixelVariant::NO_TINT,
                         .fade = steady};
    SDL_Texture* prepared = variant.plain() ? nullptr : texture.sdlTexture(renderer_, variant);
    if (prepared == nullptr) variant = {};  // flip and modulate the plain copy instead
    SDL_Texture* drawn = prepared != nullptr ? prepared : sdl;
    // Mirroring moves the region: in a picture 100 wide, 20 columns from 10 are found from 70.
    const SDL_Rect from = variant.mirrored ? SDL_Rect{texture.pictureWidth() - src.x - src.w, src.y, src.w, src.h} : src;
    const int flipLeft = variant.mirrored ? 0 : flip;
    const bool tintByFill = tintAfter && flipLeft == 0;  // a flipped copy lands where SDL rotates it to
    // The tint must be applied exactly once: in the prepared pixels, by the fill afterwards, or by
    // this modulation.
    SDL_Color mod = variant.tint != PixelVariant::NO_TINT || tintByFill ? toSdl(PixelVariant::NO_TINT, alpha) : color;
    // The steady part is already in the pixels, so only the rest is modulated: 0.4 with a steady
    // 0.8 leaves 0.5, or 128.
    if (variant.fade != 255) mod.a = static_cast<Uint8>(std::lround(s.alpha / s.steadyAlpha * 255));
    SDL_SetTextureBlendMode(drawn, s.blend);
    // Geometry calls on the software renderer reset these, so they are set before every copy.
    SDL_SetTextureColorMod(drawn, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(drawn, mod.a);
    SDL_Rect seenFrom = from;
    SDL_FRect seenDst = dst;
    // SDL's flip gets the untrimmed rectangles, because trimSpan pairs the source's left with the
    // screen's left, which a flip reverses.
    if (flipLeft != 0)
      SDL_RenderCopyExF(renderer_, drawn, &from, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flipLeft));
    else if (!culling_ || trimToSight(seenFrom, seenDst))
      SDL_RenderCopyF(renderer_, drawn, &seenFrom, &seenDst);
    else
      return;
    if (tintByFill) {
      // An opaque picture at full alpha lets nothing beneath show, so multiplying the target here
      // tints the picture alone. The fill uses the trimmed rectangle, the part just copied.
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_MOD);
      SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, 255);
      SDL_RenderFillRectF(renderer_, &seenDst);
    }
    return;
  }

  // Texture coordinates are fractions of the whole picture: a region from 50 to 75 in a width of
  // 200 runs from 0.25 to 0.375.
  const float w = static_cast<float>(texture.pictureWidth()), h = static_cast<float>(texture.pictureHeight());
  SDL_Vertex v[4];
  corners(s.matrix, dest, v);
  const float u0 = source.x / w, u1 = source.right() / w, v0 = source.y / h, v1 = source.bottom() / h;
  const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}};
  for (int i = 0; i < 4; ++i) {
    // SDL_RenderGeometry ignores the texture's colour and alpha modulation, so tint and full
    // opacity travel in the vertices.
    v[i].color = color;
    v[i].tex_coord = uv[i];
  }
  SDL_RenderGeometry(renderer_, sdl, v, 4, kQuadIndices, 6);
}

void Painter::fillRect(const Rectangle& dest, Color color) {
  const Uint8 alpha = alphaByte();
  if (alpha == 0 || dest.isEmpty() || outOfSight(dest)) return;
  if (recording_ != nullptr) {
    // The null texture is what tells draw() to replay this as a fill.
    recording_->push_back({nullptr, 0, {}, dest, color, state()});
    return;
  }
  applyClip();
  const PaintState& s = state();
  const SDL_Color c = toSdl(color, alpha);
  SDL_SetRenderDrawBlendMode(renderer_, s.blend);
  if (s.matrix.isAxisAligned()) {
    const Point p0 = s.matrix.transform({dest.x, dest.y});
    const Point p1 = s.matrix.transform({dest.right(), dest.bottom()});
    const SDL_FRect rect{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::abs(p1.x - p0.x), std::abs(p1.y - p0.y)};
    // Translucent fills onto the window itself are done as a copy of a solid texture sized to
    // target_. When that texture cannot be made, the ordinary fill below runs.
    if (software_ && s.blend == SDL_BLENDMODE_BLEND && c.a < 255 && SDL_GetRenderTarget(renderer_) == nullptr &&
        fillBySolidCopy(rect, c))
      return;
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &rect);
    return;
  }
  SDL_Vertex v[4];
  corners(s.matrix, dest, v);
  for (SDL_Vertex& vertex : v) {
    vertex.color = c;
    vertex.tex_coord = {0, 0};
  }
  SDL_RenderGeometry(renderer_, nullptr, v, 4, kQuadIndices, 6);
}

void Painter::drawFaded(DrawingCache& cache, const std::function<void()>& content) {
  const Uint8 alpha = alphaByte();
  // Within another recording the content runs directly, so its draws join the outer list with
  // their opacity multiplied in.
  if (!software_ || recording_ != nullptr || alpha == 255) {
    if (alpha == 255) cache.release();
    content();
    return;
  }
  std::vector<PaintedDraw> draws;
  // Set before the content runs, so that pushState hands it to the children and the recorded
  // states carry it.
  states_[depth_].steadyAlpha = states_[depth_].alpha;
  recording_ = &draws;
  content();
  // Must be cleared before the replay, or drawEach would record the draws again instead of drawing
  // them.
  recording_ = nullptr;
  const auto drawEach = [this, &cache] {
    for (const PaintedDraw& each : cache.draws()) draw(each);
  };
  switch (cache.take(renderer_, std::move(draws))) {
    case DrawingCache::Use::Direct:
      drawEach();
      return;
    case DrawingCache::Use::Redraw:
      // The clip last applied belonged to the other target, so it is forgotten both before and
      // after the switch.
      clipKnown_ = false;
      if (!cache.beginRedraw()) {
        drawEach();
        return;
      }
      drawEach();
      cache.endRedraw();
      clipKnown_ = false;
      break;
    case DrawingCache::Use::Picture:
      break;
  }
  const SDL_Rect& area = cache.area();
  if (SDL_RectEmpty(&area)) return;
  applyClip();
  // The picture has the screen's size, so the same rectangle serves as source and destination.
  const SDL_FRect to{static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.w),
                     static_cast<float>(area.h)};
  SDL_SetTextureColorMod(cache.texture(), 255, 255, 255);
  // The opacity was applied to each draw already; applying it here would fade the content twice.
  SDL_SetTextureAlphaMod(cache.texture(), 255);
  SDL_RenderCopyF(renderer_, cache.texture(), &area, &to);
}

bool Painter::fillBySolidCopy(const SDL_FRect& rect, SDL_Color color) {
  const int width = target_.w, height = target_.h;
  const Uint32 rgb = static_cast<Uint32>(color.r) << 16 | static_cast<Uint32>(color.g) << 8 | color.b;
  const bool resized = solid_ == nullptr || width != solidWidth_ || height != solidHeight_;
  if (resized) {
    if (solid_ != nullptr) SDL_DestroyTexture(solid_);
    solid_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (solid_ == nullptr) return false;
    SDL_SetTextureBlendMode(solid_, SDL_BLENDMODE_BLEND);
    solidWidth_ = width;
    solidHeight_ = height;
  }
  // The texture is refilled only for a new size or colour. Fading one colour in or out changes
  // just the alpha modulation below.
  if (resized || rgb != solidRgb_) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(solid_, nullptr, &pixels, &pitch) != 0) {
      // Dropping the texture makes the next call start afresh, and false sends this fill down the
      // ordinary path.
      SDL_DestroyTexture(solid_);
      solid_ = nullptr;
      return false;
    }
    for (int y = 0; y < height; ++y) std::fill_n(reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch), width, rgb);
    SDL_UnlockTexture(solid_);
    solidRgb_ = rgb;
  }
  // The pixels the software renderer's own fill would cover.
  SDL_Rect area{static_cast<int>(rect.x), static_cast<int>(rect.y), std::max(static_cast<int>(rect.w), 1),
                std::max(static_cast<int>(rect.h), 1)};
  // Nothing lies on the target, so the fill counts as done and needs no fallback.
  if (!SDL_IntersectRect(&area, &target_, &area)) return true;
  SDL_SetTextureAlphaMod(solid_, color.a);
  SDL_RenderCopy(renderer_, solid_, &area, &area);
  return true;
}

Painter::~Painter() {
  // Destroying a renderer frees its textures as well, so the painter has to go first.
  if (solid_ != nullptr) SDL_DestroyTexture(solid_);
}

void Painter::draw(const PaintedDraw& draw) {
  // The recorded state is already the product of its whole stack, so it replaces the slot and is
  // not combined with the current state.
  enterState() = draw.state;
  if (draw.texture != nullptr)
    drawTexture(*draw.texture, draw.source, draw.dest, draw.color);
  else
    fillRect(draw.dest, draw.color);
  popState();
}

}  // namespace platform
