#include "platform/app/HeadlessBackend.h"

#include <chrono>
#include <cmath>
#include <string>

#include "platform/core/Logger.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/WallClock.h"
#include "platform/display/Stage.h"

namespace platform {
namespace {

constexpr std::string_view kTag = "headless";
// Longer than any web request may take, so only a stuck worker trips it.
constexpr std::chrono::milliseconds kBackgroundWorkLimit{20'000};

std::int64_t frameStartMs(std::int64_t frames) {
  return std::llround(static_cast<double>(frames) * 1000.0 / HeadlessBackend::kFramesPerSecond);
}

}  // namespace

HeadlessBackend::HeadlessBackend(int width, int height, std::optional<std::int64_t> clockStartMs)
    : width_(width), height_(height), canvas_(width, height), startMs_(clockStartMs.value_or(wallClock().nowMs())) {
  wallClock().setNowMs(startMs_);
}

double HeadlessBackend::nextFrame() {
  // Background work (file writes, web requests) takes no simulated time: its notices are in
  // the queue before the frame runs.
  if (!MainThreadQueue::instance().waitForBackgroundJobs(kBackgroundWorkLimit))
    logWarning(kTag, "background work still running after " + std::to_string(kBackgroundWorkLimit.count()) + " ms");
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
