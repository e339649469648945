#pragma once

#include "platform/display/Geometry.h"

struct SDL_Surface;

namespace platform {

// A soft coloured halo around a picture's opaque parts, like Flash's glow filter: `blur` is the
// width of the blur in pixels, `strength` multiplies the halo's opacity.
struct GlowFilter {
  Color color = 0x000000;
  float alpha = 1;
  float blur = 2;
  float strength = 1;

  // How far the halo reaches beyond the picture's pixels.
  int reach() const;
  // Puts the halo under the pixels of an ARGB8888 surface, in place. Leave reach() pixels of
  // transparent room at the edges for it.
  void applyTo(SDL_Surface* surface) const;
};

}  // namespace platform
