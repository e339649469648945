#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "data/asset/TextureHold.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Geometry.h"

namespace platform {
class Image;
}

namespace velku {

// The fever announcement: two banners slide in from the bottom corners and the title drops from
// above in 1 s; after 2 s the splash takes itself away and lets its pictures go. `onGone` runs once
// when it leaves its parent, however it is removed.
class FeverSplash : public platform::Sprite {
 public:
  static constexpr double SLIDE_SECONDS = 1;
  static constexpr double LIFE_SECONDS = 2;
  // Where the title's centre stops, as a part of the screen height.
  static constexpr float TITLE_CENTRE = 0.3f;
  static constexpr const char* LEFT = "feverleft.png";
  static constexpr const char* RIGHT = "feverright.png";
  static constexpr const char* TITLE = "feverappear.png";

  explicit FeverSplash(std::function<void()> onGone = {});

  const std::shared_ptr<platform::Image>& left() const { return left_; }
  const std::shared_ptr<platform::Image>& right() const { return right_; }
  const std::shared_ptr<platform::Image>& title() const { return title_; }

 private:
  struct Slide {
    float fromX, fromY, toX, toY;
  };
  // The picture placed at its start and sliding to its end; null when the picture is missing.
  std::shared_ptr<platform::Image> addSliding(const char* file, const std::function<Slide(float w, float h)>& slide);
  void onAdded();
  void onRemoved();

  std::vector<std::unique_ptr<TextureHold>> holds_;
  // Where each picture slides to once the splash is shown.
  std::vector<std::pair<std::shared_ptr<platform::Image>, platform::Point>> slides_;
  std::shared_ptr<platform::Image> left_, right_, title_;
  std::function<void()> onGone_;
};

}  // namespace velku
