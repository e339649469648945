#pragma once

#include <memory>
#include <vector>

#include "platform/display/IAnimatable.h"
#include "platform/display/Image.h"

namespace platform {

// A frame animation: shows its frames one after another at a fixed rate while the animation
// clock advances it (add it to a juggler). It dispatches DisplayEvent::COMPLETE each time it
// passes its last frame; a clip that does not loop then stops on that frame, and play() starts it
// again from the first.
class MovieClip : public Image, public IAnimatable {
 public:
  // Frames usually come from TextureAtlas::getTextures(prefix), in name order.
  explicit MovieClip(std::vector<std::shared_ptr<Texture>> frames, double fps = 12);

  void play();
  void pause();
  // Pauses and goes back to the first frame.
  void stop();
  bool isPlaying() const { return playing_; }
  bool loop() const { return loop_; }
  void setLoop(bool value) { loop_ = value; }
  double fps() const { return fps_; }
  void setFps(double value);

  int numFrames() const { return static_cast<int>(frames_.size()); }
  int currentFrame() const { return currentFrame_; }
  void setCurrentFrame(int frame);
  double totalTime() const { return fps_ > 0 ? static_cast<double>(frames_.size()) / fps_ : 0; }
  bool isComplete() const { return !loop_ && currentTime_ >= totalTime(); }

  void advanceTime(double seconds) override;

 private:
  void showFrame(int frame);

  std::vector<std::shared_ptr<Texture>> frames_;
  double fps_;
  double currentTime_ = 0;
  int currentFrame_ = 0;
  bool playing_ = true;
  bool loop_ = true;
};

}  // namespace platform
