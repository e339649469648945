#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "view/splash/TextureHold.h"

namespace platform {
class Image;
class MovieClip;
class TextField;
}  // namespace platform

namespace velku {

// The loading screen: an animated character, a tip that changes every 3 seconds, a progress
// gauge and a progress text. While the game state is "entry", a tap on it plays the next of four
// voice lines; taps during a line are ignored.
class LoadingSplash : public platform::Sprite {
 public:
  static constexpr double TIP_INTERVAL = 3.0;
  static constexpr double CLIP_FPS = 12;

  // A new screen showing the current tip, its tip rotation started.
  static std::shared_ptr<LoadingSplash> create();
  LoadingSplash();
  void dispose() override;

  int totalTaskCnt() const { return totalTaskCnt_; }
  void setTotalTaskCnt(int count) { totalTaskCnt_ = count; }
  int taskProgressCnt() const { return taskProgressCnt_; }
  void setTaskProgressCnt(int count);
  void setGaugeRatio(double ratio);
  double gaugeRatio() const { return gaugeRatio_; }
  // Replaces the running character by the still loading-end picture.
  void loadingEnd();

  // "45%( 12/42 )": the floor of the ratio in percent, at most 100, and the step counts.
  static std::string progressText(double ratio, int progress, int total);

 private:
  void build();
  std::shared_ptr<platform::Image> picture(const std::string& filename, float x, float y);
  void showTip();
  void updateProgressText();
  void onTouch(platform::Event& event);
  void showClip(const std::string& framePrefix, bool playing);

  TextureHold character_;
  std::vector<std::unique_ptr<TextureHold>> pictures_;
  std::shared_ptr<platform::DisplayObjectContainer> clipHolder_;
  std::shared_ptr<platform::MovieClip> clip_;
  std::shared_ptr<platform::TextField> tipTf_;
  std::shared_ptr<platform::TextField> progressTf_;
  std::shared_ptr<platform::DisplayObjectContainer> gaugeBar_;
  int totalTaskCnt_ = 0;
  int taskProgressCnt_ = 0;
  double gaugeRatio_ = 0;
  std::size_t voiceIndex_ = 0;
  bool voicePlaying_ = false;
};

}  // namespace velku
