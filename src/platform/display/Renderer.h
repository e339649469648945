#pragma once

#include <chrono>
#include <memory>
#include <string>

#include <SDL.h>

#include "platform/display/Painter.h"

namespace platform {

class Stage;

// Draws a stage through an SDL_Renderer it does not own. Destroy the Renderer before the
// SDL_Renderer: it drops the GPU copies of textures made for it. Presenting is the caller's.
class Renderer {
 public:
  explicit Renderer(SDL_Renderer* renderer) : painter_(renderer) {}
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  using Clock = std::chrono::steady_clock;

  // Clears to the stage colour and draws the display list; what is left of the frame whose work
  // began at `frameBegan` goes to making pictures' copies ahead.
  void render(Stage& stage, Clock::time_point frameBegan);
  void render(Stage& stage) { render(stage, Clock::now()); }
  Painter& painter() { return painter_; }

  // A lost graphics context needs no handling: textures keep their pixels and are uploaded again
  // on first use. Kept so that start-up can ask for it as the runtime expects.
  static void setHandleLostContext(bool) {}
  // Nothing to reclaim: shared pointers free pixels as soon as their last user lets go.
  static void reclaimMemory() {}

 private:
  Painter painter_;
};

// An offscreen software renderer on a 32-bit surface: headless runs, screenshots and golden
// tests. Needs no video device.
class SoftwareCanvas {
 public:
  SoftwareCanvas(int width, int height);
  ~SoftwareCanvas();
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

  bool valid() const { return sdlRenderer_ != nullptr; }
  SDL_Surface* surface() const { return surface_; }
  SDL_Renderer* sdlRenderer() const { return sdlRenderer_; }
  // Null when the canvas is not valid.
  Renderer* renderer() const { return renderer_.get(); }

  // Renders the stage and finishes every pending draw on the surface.
  void draw(Stage& stage, Renderer::Clock::time_point frameBegan);
  void draw(Stage& stage) { draw(stage, Renderer::Clock::now()); }
  // Writes the surface as PNG; false (logged) on failure.
  bool savePng(const std::string& path) const;

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace platform
