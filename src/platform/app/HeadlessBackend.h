#pragma once

#include <cstdint>
#include <optional>

#include "platform/app/Backend.h"
#include "platform/display/Renderer.h"

namespace platform {

// No window and no video device: SDL's software renderer draws into an offscreen picture, only
// when a screenshot is asked for. Time is simulated in fixed steps of 1/60 s, and the wall clock
// follows it from the moment the backend is made, or from a given start.
class HeadlessBackend : public Backend {
 public:
  static constexpr int kFramesPerSecond = 60;

  HeadlessBackend(int width, int height, std::optional<std::int64_t> clockStartMs = std::nullopt);

  bool valid() const { return canvas_.valid(); }
  int drawableWidth() const override { return width_; }
  int drawableHeight() const override { return height_; }
  void pollEvents(NativeStage&) override {}
  double nextFrame() override;

  void setFullScreen(bool) override {}
  void present(Stage&, std::chrono::steady_clock::time_point) override {}
  bool screenshot(Stage* stage, const std::filesystem::path& file) override;

 private:
  int width_;
  int height_;
  SoftwareCanvas canvas_;
  std::int64_t startMs_;
  std::int64_t frames_ = 0;
};

}  // namespace platform
