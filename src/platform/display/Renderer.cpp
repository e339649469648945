#include "platform/display/Renderer.h"

#include <chrono>

#include <SDL_image.h>

#include "platform/core/Logger.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"

namespace platform {

namespace {
constexpr const char* kTag = "render";
// How far into a frame copies are made ahead, leaving the rest to showing it; the first copy of a
// frame may run on to the last resort.
constexpr std::chrono::microseconds kCopiesUntil{8000};
constexpr std::chrono::microseconds kCopiesLastResort{10000};
}  // namespace

Renderer::~Renderer() {
  Texture::releaseRendererTextures(painter_.sdlRenderer());
  DrawingCache::releaseRendererTextures(painter_.sdlRenderer());
}

void Renderer::render(Stage& stage, Clock::time_point frameBegan) {
  SDL_Renderer* sdl = painter_.sdlRenderer();
  const Color c = stage.color();
  SDL_RenderSetClipRect(sdl, nullptr);
  SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(sdl, static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8), static_cast<Uint8>(c), 255);
  SDL_RenderClear(sdl);
  if (stage.visible()) {
    painter_.begin();
    stage.render(painter_);
    SDL_RenderSetClipRect(sdl, nullptr);
  }
  // Pictures of screens built behind the one shown (a loading screen, a veil) are uploaded in the
  // time the frame has left, so that no frame uploads a whole screen at once.
  Texture::uploadAhead(sdl, frameBegan + kCopiesUntil, frameBegan + kCopiesLastResort);
}

SoftwareCanvas::SoftwareCanvas(int width, int height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_ != nullptr) sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (sdlRenderer_ == nullptr) {
    logError(kTag, std::string("cannot make a software canvas: ") + SDL_GetError());
    return;
  }
  renderer_ = std::make_unique<Renderer>(sdlRenderer_);
}

SoftwareCanvas::~SoftwareCanvas() {
  renderer_.reset();
  if (sdlRenderer_ != nullptr) SDL_DestroyRenderer(sdlRenderer_);
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

void SoftwareCanvas::draw(Stage& stage, Renderer::Clock::time_point frameBegan) {
  if (!valid()) return;
  renderer_->render(stage, frameBegan);
  SDL_RenderFlush(sdlRenderer_);
}

bool SoftwareCanvas::savePng(const std::string& path) const {
  if (surface_ == nullptr || IMG_SavePNG(surface_, path.c_str()) != 0) {
    logError(kTag, "cannot write " + path + ": " + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace platform
