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
  // The part of `alpha` given by a container whose opacity seldom changes: on the software
  // renderer pictures under it are drawn from copies with it in their pixels.
  float steadyAlpha = 1;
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

// What a faded container drew, each child faded, kept as one picture of the screen's size. The
// software renderer blends overlapping faded children several times slower than one picture
// carrying its own alpha; so once the content's draws stay the same from one frame to the next
// they are drawn into this picture, and each frame after costs one plain blend of it. While they
// change (a camera panning) they are drawn as they are, which costs less than a picture redrawn
// every frame.
class DrawingCache {
 public:
  enum class Use {
    Picture,  // the picture shows this frame's draws: blend it
    Redraw,   // the same draws as the frame before: draw them into the picture, then blend it
    Direct,   // draws that changed: draw them as they are
  };

  DrawingCache();
  ~DrawingCache();
  DrawingCache(const DrawingCache&) = delete;
  DrawingCache& operator=(const DrawingCache&) = delete;

  // Keeps this frame's draws (see draws()) and tells how to show them.
  Use take(SDL_Renderer* renderer, std::vector<PaintedDraw> draws);
  // Makes the picture ready for the kept draws: clears it and sets it as the target. False
  // (logged) when the renderer cannot draw into a texture.
  bool beginRedraw();
  // Makes what was drawn since beginRedraw ready to blend and gives the target back.
  void endRedraw();
  // Lets the picture go (the content is drawn at full opacity again).
  void release();

  const std::vector<PaintedDraw>& draws() const { return draws_; }
  SDL_Texture* texture() const { return texture_; }
  // The part of the picture that holds anything.
  const SDL_Rect& area() const { return area_; }

  // Drops every picture made for `renderer` (before it is destroyed).
  static void releaseRendererTextures(SDL_Renderer* renderer);

 private:
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_Texture* previousTarget_ = nullptr;
  int width_ = 0, height_ = 0;
  std::vector<PaintedDraw> draws_;
  bool drawn_ = false;  // the picture shows draws_
  std::vector<Uint32> readBack_;  // the picture's pixels between drawing and blending, kept for the next redraw
  SDL_Rect area_{0, 0, 0, 0};
};

}  // namespace platform
