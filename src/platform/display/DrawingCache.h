#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <SDL.h>

#include "platform/display/Geometry.h"

namespace platform {

class Texture;

// A render state of the painter: where and how a draw lands on the target.
struct PaintState {
  Matrix matrix;
  float alpha = 1;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  std::optional<SDL_Rect> clip;

  bool operator==(const PaintState& other) const;
};

// One drawing call as the painter took it: a picture region (or, without a texture, a filled
// rectangle) with the state it was made in. Draws of different frames compare by the pixels' id,
// so a texture freed since is never looked at.
struct PaintedDraw {
  const Texture* texture = nullptr;
  std::uint64_t pixelsId = 0;
  Rectangle source;
  Rectangle dest;
  Color color = 0;
  PaintState state;

  bool operator==(const PaintedDraw& other) const {
    return pixelsId == other.pixelsId && source == other.source && dest == other.dest && color == other.color &&
           state == other.state;
  }
  // The pixels of the target it can touch (its screen bounds within its clip).
  SDL_Rect reach() const;
};

// What a faded container drew at full opacity, kept as one picture of the screen's size with the
// fade already in its pixels. The software renderer blends a picture carrying its own alpha on a
// fast path, while a faded copy of each child takes several times longer; so the content is drawn
// into this picture only when its draws change, and each frame costs one plain blend of it.
class DrawingCache {
 public:
  DrawingCache();
  ~DrawingCache();
  DrawingCache(const DrawingCache&) = delete;
  DrawingCache& operator=(const DrawingCache&) = delete;

  // Whether the picture already shows these draws at this opacity on this renderer.
  bool shows(SDL_Renderer* renderer, const std::vector<PaintedDraw>& draws, Uint8 alpha) const;
  // Keeps the draws and makes the picture ready for them: clears it and sets it as the target.
  // False (logged) when the renderer cannot draw into a texture.
  bool beginRedraw(SDL_Renderer* renderer, std::vector<PaintedDraw> draws, Uint8 alpha);
  // Bakes the opacity into what was drawn since beginRedraw and gives the target back.
  void endRedraw();

  const std::vector<PaintedDraw>& draws() const { return draws_; }
  SDL_Texture* texture() const { return texture_; }
  // The part of the picture that holds anything.
  const SDL_Rect& area() const { return area_; }

  // Drops every picture made for `renderer` (before it is destroyed).
  static void releaseRendererTextures(SDL_Renderer* renderer);

 private:
  void release();

  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_Texture* previousTarget_ = nullptr;
  int width_ = 0, height_ = 0;
  std::vector<PaintedDraw> draws_;
  Uint8 alpha_ = 0;
  SDL_Rect area_{0, 0, 0, 0};
};

}  // namespace platform
