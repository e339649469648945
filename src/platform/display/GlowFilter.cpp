/*
 * Takes a surface's alpha as a float mask, blurs it, and composes the original pixels over the
 * coloured result. The box blur runs along rows and then columns, since two one-dimensional passes
 * equal a square blur at far less cost. Everything is written back into the same surface.
 */
#include "platform/display/GlowFilter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <SDL.h>

namespace platform {

namespace {
constexpr int kPasses = 2;  // two box blurs come close to a Gaussian

// One box blur of radius r along rows (stride 1) or columns (stride = width), in place.
void boxBlur(std::vector<float>& values, int width, int height, int radius, bool alongRows) {
  const int length = alongRows ? width : height, lines = alongRows ? height : width;
  const int step = alongRows ? 1 : width, lineStep = alongRows ? width : 1;
  std::vector<float> line(static_cast<std::size_t>(length));
  const float scale = 1.0f / static_cast<float>(2 * radius + 1);
  for (int l = 0; l < lines; ++l) {
    float* base = values.data() + static_cast<std::ptrdiff_t>(l) * lineStep;
    // Works from a copy of the line, because the results overwrite `values` while later sums still
    // need the old numbers.
    for (int i = 0; i < length; ++i) line[static_cast<std::size_t>(i)] = base[i * step];
    float sum = 0;
    // The window around the first element. Places outside the line count as zero but still share
    // in the divisor, so the blur fades towards the edges.
    for (int i = -radius; i <= radius; ++i)
      if (i >= 0 && i < length) sum += line[static_cast<std::size_t>(i)];
    for (int i = 0; i < length; ++i) {
      base[i * step] = sum * scale;
      // Slides the window by one instead of summing it anew: with radius 1, after writing element
      // 2 the window 1..3 gains element 4 and loses element 1.
      const int enter = i + radius + 1, leave = i - radius;
      if (enter < length) sum += line[static_cast<std::size_t>(enter)];
      if (leave >= 0) sum -= line[static_cast<std::size_t>(leave)];
    }
  }
}
}  // namespace

int GlowFilter::reach() const { return static_cast<int>(std::ceil(std::max(blur, 0.0f))) + 1; }

void GlowFilter::applyTo(SDL_Surface* surface) const {
  if (surface == nullptr || surface->format->format != SDL_PIXELFORMAT_ARGB8888) return;
  const int w = surface->w, h = surface->h;
  // Half the blur width, as two passes each spread by the radius: a blur of 2 gives radius 1 and a
  // spread of 2 pixels, within the 3 that reach() reports.
  const int radius = std::max(1, static_cast<int>(std::lround(blur / 2)));
  SDL_LockSurface(surface);
  auto* pixels = static_cast<Uint32*>(surface->pixels);
  // The pitch counts bytes and may include padding, so rows are stepped by it in pixels, while
  // `halo` is packed by width.
  const int pitch = surface->pitch / 4;

  std::vector<float> halo(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      halo[static_cast<std::size_t>(y * w + x)] = static_cast<float>(pixels[y * pitch + x] >> 24) / 255.0f;
  for (int pass = 0; pass < kPasses; ++pass) {
    boxBlur(halo, w, h, radius, true);
    boxBlur(halo, w, h, radius, false);
  }

  const float gr = static_cast<float>((color >> 16) & 0xFF), gg = static_cast<float>((color >> 8) & 0xFF),
              gb = static_cast<float>(color & 0xFF);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Uint32& p = pixels[y * pitch + x];
      const float sa = static_cast<float>(p >> 24) / 255.0f;
      // Clamped before `alpha` is applied: a high strength can saturate the halo, but never lift
      // it above `alpha`.
      const float ga = std::min(1.0f, halo[static_cast<std::size_t>(y * w + x)] * strength) * alpha;
      // The halo only fills what the picture leaves open: 0.5 over 0.5 gives 0.75, and a fully
      // opaque pixel keeps its colour.
      const float outA = sa + ga * (1 - sa);
      // Also keeps mix() from dividing by zero.
      if (outA <= 0) continue;
      // The picture over its halo, in straight alpha.
      const auto mix = [&](int shift, float glowChannel) {
        const float s = static_cast<float>((p >> shift) & 0xFF);
        return static_cast<Uint32>(std::lround((s * sa + glowChannel * ga * (1 - sa)) / outA));
      };
      p = (static_cast<Uint32>(std::lround(outA * 255)) << 24) | (mix(16, gr) << 16) | (mix(8, gg) << 8) | mix(0, gb);
    }
  SDL_UnlockSurface(surface);
}

}  // namespace platform
