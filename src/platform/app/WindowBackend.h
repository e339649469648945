#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "platform/app/Backend.h"
#include "platform/display/Renderer.h"

namespace platform {

// A resizable desktop window. The mouse is one finger; Ctrl + drag adds a second finger mirrored
// around the middle of the stage and the wheel pinches, for two-finger gestures. Escape and the
// Back key are the Back key, unless a stand-in's panel is up (it takes them and Enter); losing
// the focus or minimising deactivates the application. The stage is the drawable area the window
// really has, full screen or not.
class WindowBackend : public Backend {
 public:
  // Check valid() afterwards; error() then tells why it is not.
  WindowBackend(int width, int height);
  ~WindowBackend() override;
  WindowBackend(const WindowBackend&) = delete;
  WindowBackend& operator=(const WindowBackend&) = delete;

  bool valid() const { return renderer_ != nullptr; }
  const std::string& error() const { return error_; }

  int drawableWidth() const override;
  int drawableHeight() const override;
  void pollEvents(NativeStage& stage) override;
  double nextFrame() override;

  void setFullScreen(bool fullScreen) override;
  void present(Stage& stage, std::chrono::steady_clock::time_point frameBegan) override;
  bool screenshot(Stage* stage, const std::filesystem::path& file) override;

 private:
  void handleWindowEvent(const SDL_WindowEvent& event);
  void handleKey(const SDL_KeyboardEvent& event);
  // The stage is the drawable area as it is now; a side of 0 (minimised) keeps the last size.
  void followDrawableSize(NativeStage& stage);
  // Takes the window back out of full screen when the request was not granted after a while.
  void checkFullScreenGranted();
  void handleMouse(const SDL_Event& event, NativeStage& stage);
  // Mouse positions are in window points; the stage is in drawable pixels.
  Point toStage(int x, int y) const;
  void draw(Stage* stage, std::chrono::steady_clock::time_point frameBegan);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  std::string error_;
  Uint64 lastFrame_ = 0;
  bool mouseDown_ = false;
  // When full screen was asked for and not yet seen granted; 0 when nothing waits.
  Uint64 fullScreenAskedAt_ = 0;
};

}  // namespace platform
