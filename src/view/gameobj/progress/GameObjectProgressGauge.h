#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"

namespace platform {
class Image;
class TextField;
class Tween;
}  // namespace platform

namespace velku {

class TextureHold;

// The short bar over a map object that fills from the left in one second while an action runs,
// with a caption across it. It stays full until it is ended.
class GameObjectProgressGauge : public platform::Sprite {
 public:
  static constexpr double PROGRESS_GAUGE_TIME = 1.0;
  static inline const std::string BACKGROUND = "gameObjProgressGaugeBg.png";
  static inline const std::string FILL = "gameObjProgressGauge.png";

  GameObjectProgressGauge();
  ~GameObjectProgressGauge() override;

  void startGauge(const std::string& caption = "");
  // Seconds until the bar is full; 0 once it is, or before it starts.
  double leftTime() const;
  void endupGauge();

  const std::shared_ptr<platform::TextField>& caption() const { return caption_; }
  // The width of the bar that shows, 0 to the background's width.
  float filledWidth() const;

 private:
  void fill(double elapsed);

  std::unique_ptr<TextureHold> background_;
  std::unique_ptr<TextureHold> fill_;
  std::shared_ptr<platform::Image> backgroundImage_;
  std::shared_ptr<platform::Sprite> fillHolder_;
  std::shared_ptr<platform::TextField> caption_;
  std::shared_ptr<platform::Tween> timer_;
};

}  // namespace velku
