/*
 * Turns elapsed seconds into a frame index and hands that frame's texture to Image. currentTime_
 * is the position that advances, and currentFrame_ follows from it through showFrame.
 */
#include "platform/display/MovieClip.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Logger.h"
#include "platform/display/DisplayEvent.h"

namespace platform {

MovieClip::MovieClip(std::vector<std::shared_ptr<Texture>> frames, double fps) : frames_(std::move(frames)), fps_(0) {
  setFps(fps);
  if (frames_.empty()) logWarning("display", "movie clip without frames");
  showFrame(0);
}

void MovieClip::play() {
  if (isComplete()) setCurrentFrame(0);
  playing_ = true;
}

void MovieClip::pause() { playing_ = false; }

void MovieClip::stop() {
  playing_ = false;
  setCurrentFrame(0);
}

void MovieClip::setFps(double value) {
  const double previousTotal = totalTime();
  fps_ = value > 0 ? value : 0;
  // With 10 frames, going from 10 to 20 fps at 0.5 s moves the time to 0.25 s, still frame 5. In
  // the constructor the previous total is 0, which skips the division.
  if (previousTotal > 0) currentTime_ *= totalTime() / previousTotal;  // keep the place in the animation
}

void MovieClip::setCurrentFrame(int frame) {
  if (frames_.empty()) return;
  frame = std::clamp(frame, 0, numFrames() - 1);
  currentTime_ = fps_ > 0 ? frame / fps_ : 0;
  showFrame(frame);
}

void MovieClip::advanceTime(double seconds) {
  if (!playing_ || seconds <= 0 || frames_.empty() || fps_ <= 0) return;
  const double total = totalTime();
  currentTime_ += seconds;
  bool completed = false;
  if (currentTime_ >= total) {
    completed = true;
    if (loop_) {
      // A step longer than the clip wraps to the remainder and completes once: a 1 s clip at 0.9 s
      // advanced by 2.3 s lands at 0.2 s.
      currentTime_ = std::fmod(currentTime_, total);
    } else {
      currentTime_ = total;
      playing_ = false;
    }
  }
  // A clip that has just ended has currentTime_ equal to the total, which would index one past the
  // last frame.
  showFrame(std::min(static_cast<int>(currentTime_ * fps_), numFrames() - 1));
  // Dispatched last, so what a listener sets through play() or setCurrentFrame() is not
  // overwritten here.
  if (completed) dispatchEventWith(DisplayEvent::COMPLETE);
}

void MovieClip::showFrame(int frame) {
  if (frames_.empty()) return;
  currentFrame_ = frame;
  setTexture(frames_[static_cast<std::size_t>(frame)]);
}

}  // namespace platform
