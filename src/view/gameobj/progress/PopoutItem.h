#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"

namespace velku {

class TextureHold;

// The icon of a gained item: it hops out of a map object for a second on the map layer, then
// flies across the screen to the counter of its kind and is gone.
class PopoutItem : public platform::Sprite {
 public:
  static constexpr double HOP_TIME = 1.0;
  static constexpr double FLIGHT_TIME = 0.5;
  static inline const std::string SOUND = "effect_sound_16";

  PopoutItem(std::string code, int cnt);
  ~PopoutItem() override;

  const std::string& code() const { return code_; }
  int cnt() const { return cnt_; }
  // Top right for gold, cash, hearts and event cash; top left for every other item.
  platform::Point destination() const { return destination_; }
  void popout();
  void dispose() override;

 private:
  void hop(double t);
  void fly();

  std::string code_;
  int cnt_;
  std::unique_ptr<TextureHold> texture_;
  platform::Point start_;
  double scale_ = 1;
  platform::Point destination_;
};

}  // namespace velku
