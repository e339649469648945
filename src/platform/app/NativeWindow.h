#pragma once

#include <chrono>
#include <filesystem>

namespace platform {

class Stage;

// What the stage and the display list need of the backend that shows them.
class NativeWindow {
 public:
  virtual ~NativeWindow() = default;
  virtual void setFullScreen(bool fullScreen) = 0;
  // Draws the stage and shows it now (the headless backend draws only for screenshots), as the end
  // of a frame whose work began at `frameBegan`.
  virtual void present(Stage& stage, std::chrono::steady_clock::time_point frameBegan) = 0;
  // Draws the stage (or black, without one) and writes the picture as PNG.
  virtual bool screenshot(Stage* stage, const std::filesystem::path& file) = 0;
};

}  // namespace platform
