#include "platform/app/HeadlessBackend.h"

#include <cmath>

#include "platform/core/WallClock.h"
#include "platform/display/Stage.h"

namespace platform {
namespace {

std::int64_t frameStartMs(std::int64_t frames) {
  return std::llround(static_cast<double>(frames) * 1000.0 / HeadlessBackend::kFramesPerSecond);
}

}  // namespace

HeadlessBackend::HeadlessBackend(int width, int height)
    : width_(width), height_(height), canvas_(width, height), startMs_(wallClock().nowMs()) {
  wallClock().setNowMs(startMs_);
}

double HeadlessBackend::nextFrame() {
  ++frames_;
  // Whole milliseconds that never drift: frame n starts at round(n * 1000 / 60) ms.
  wallClock().setNowMs(startMs_ + frameStartMs(frames_));
  return 1.0 / kFramesPerSecond;
}

bool HeadlessBackend::screenshot(Stage* stage, const std::filesystem::path& file) {
  if (stage) {
    canvas_.draw(*stage);
  } else {
    Stage black(width_, height_);
    canvas_.draw(black);
  }
  return canvas_.savePng(file.string());
}

}  // namespace platform
