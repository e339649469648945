#pragma once

#include <optional>
#include <vector>

#include <SDL.h>

#include "platform/display/DisplayObject.h"
#include "platform/display/Geometry.h"

namespace platform {

class Texture;

// Draws through one SDL_Renderer with a stack of render states (transform, alpha, blend mode,
// clip). Axis-aligned quads take SDL's copy and fill paths; rotated or skewed ones go through
// SDL_RenderGeometry with the tint in the vertex colours.
class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer);

  SDL_Renderer* sdlRenderer() const { return renderer_; }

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

 private:
  struct State {
    Matrix matrix;
    float alpha = 1;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    std::optional<SDL_Rect> clip;
  };

  const State& state() const { return states_[depth_]; }
  void applyClip();
  Uint8 alphaByte() const;

  SDL_Renderer* renderer_;
  std::vector<State> states_;
  std::size_t depth_ = 0;
  std::optional<SDL_Rect> appliedClip_;
  bool clipKnown_ = false;
  bool tintsFromCopies_ = false;  // the software renderer modulates colours slowly
};

}  // namespace platform
