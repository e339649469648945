#pragma once

#include <memory>

#include "data/asset/TextureHold.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Geometry.h"

namespace platform {
class MovieClip;
}

namespace velku {

// One sparkle of the level-up notice: fades in while it drifts in a straight line to its
// destination, fades out there and removes itself, giving back the "levelup.png" atlas.
class LevelUpEffect : public platform::Sprite {
 public:
  static constexpr const char* ATLAS = "levelup.png";
  static constexpr double FADE_TIME = 0.5;

  // The travel time for a random draw r in [0, 1]: 2.5 to 4.5 s.
  static double travelTime(double r) { return 3.5 + 2 * r - 1; }

  // travelDraw is the random draw r of the travel time.
  static std::shared_ptr<LevelUpEffect> create(platform::Point destination, double travelDraw);

  const platform::Point& destination() const { return destination_; }
  double travel() const { return travel_; }

 private:
  LevelUpEffect(platform::Point destination, double travel);
  void start();
  void arrive();
  void release();

  platform::Point destination_;
  double travel_;
  TextureHold atlas_;
  std::shared_ptr<platform::MovieClip> clip_;
};

}  // namespace velku
