#pragma once

#include <memory>
#include <string>

#include "data/asset/TextureHold.h"
#include "view/ui/AbstractUIComp.h"

namespace platform {
class MovieClip;
}

namespace velku {

class UIGauge;
class UILabel;

// The loading screen, from "loading_splash_config.json": an animated character, a tip that
// changes every 3 seconds, a progress gauge and a progress text. While the game state is "entry",
// a tap on it plays the next of four voice lines; taps during a line are ignored.
class LoadingSplash : public AbstractUIComp {
 public:
  static constexpr double TIP_INTERVAL = 3.0;
  static constexpr double CLIP_FPS = 12;

  // A new screen showing the current tip, its tip rotation started.
  static std::shared_ptr<LoadingSplash> create();
  LoadingSplash();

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

 protected:
  void onDispose() override;

 private:
  void showTip();
  void updateProgressText();
  void onTouch(platform::Event& event);
  void showClip(const std::string& framePrefix, bool playing);

  TextureHold character_;
  std::shared_ptr<AbstractUIComp> clipHolder_;
  std::shared_ptr<platform::MovieClip> clip_;
  std::shared_ptr<UILabel> tipTf_;
  std::shared_ptr<UILabel> progressTf_;
  std::shared_ptr<UIGauge> gauge_;
  int totalTaskCnt_ = 0;
  int taskProgressCnt_ = 0;
  double gaugeRatio_ = 0;
  std::size_t voiceIndex_ = 0;
  bool voicePlaying_ = false;
};

}  // namespace velku
