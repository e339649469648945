#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <SDL.h>

#include "platform/display/DisplayObject.h"
#include "platform/display/DrawingCache.h"
#include "platform/display/Geometry.h"

namespace platform {

class Texture;

// Draws through one SDL_Renderer with a stack of render states (transform, alpha, blend mode,
// clip). Axis-aligned quads take SDL's copy and fill paths; rotated or skewed ones go through
// SDL_RenderGeometry with the tint in the vertex colours.
class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  SDL_Renderer* sdlRenderer() const { return renderer_; }

  // On (the default), objects and pictures out of sight are skipped, subtrees included; off,
  // everything is handed to SDL, which clips it.
  void setCulling(bool value) { culling_ = value; }
  // Whether what lies in `local` (current coordinates) can be skipped: nothing of it can be seen.
  bool outOfSight(const Rectangle& local) const { return culling_ && (local.isEmpty() || !seen(local)); }

  // Starts a frame: one state with the given transform and no clip.
  void begin(const Matrix& base = {});
  // Enters an object: its transform, alpha and blend mode combined with the current ones.
  void pushState(const DisplayObject& object);
  void popState();
  // Narrows the clip to a rectangle of the current coordinates (as its screen bounds); false when
  // nothing stays visible.
  bool clipTo(const Rectangle& local);

  // Draws `source` (pixels of the texture's picture) onto `dest` (current coordinates),
  // multiplied by `tint`.
  void drawTexture(const Texture& texture, const Rectangle& source, const Rectangle& dest, Color tint = 0xFFFFFF);
  void fillRect(const Rectangle& dest, Color color);

  // Draws `content` (what a container of steady opacity draws in the current state): on the
  // software renderer each picture from a copy with the opacity in it, through `cache`, redrawn
  // only when the content's draws change; elsewhere, and when nothing is faded, as usual.
  void drawFaded(DrawingCache& cache, const std::function<void()>& content);

 private:
  const PaintState& state() const { return states_[depth_]; }
  // One level deeper, its state left to the caller to fill.
  PaintState& enterState();
  void applyClip();
  Uint8 alphaByte() const;
  // Whether `dest` (current coordinates) reaches the visible part of the target.
  bool seen(const Rectangle& dest) const;
  void draw(const PaintedDraw& draw);
  // Trims a stretched copy to the source pixels that can be seen and where they land: the software
  // renderer otherwise stretches the whole picture into a scratch surface whenever the copy crosses
  // the target's edge. False when none of it can be seen.
  bool trimToSight(SDL_Rect& from, SDL_FRect& dst) const;
  // A translucent fill of the screen (not of a texture target) as a copy of a plain picture of its
  // colour, which the software renderer blends several times faster than a blended fill; false
  // when that picture cannot be had.
  bool fillBySolidCopy(const SDL_FRect& rect, SDL_Color color);

  SDL_Renderer* renderer_;
  std::vector<PaintState> states_;
  std::size_t depth_ = 0;
  SDL_Rect target_{0, 0, 0, 0};  // the target's pixels, the bounds of what can be seen
  std::optional<SDL_Rect> appliedClip_;
  bool clipKnown_ = false;
  bool software_ = false;  // modulates colours and alpha slowly
  bool culling_ = true;
  std::vector<PaintedDraw>* recording_ = nullptr;
  SDL_Texture* solid_ = nullptr;  // the target's size in drawing coordinates, of one colour, no alpha of its own
  Uint32 solidRgb_ = 0;
  int solidWidth_ = 0, solidHeight_ = 0;
};

}  // namespace platform
