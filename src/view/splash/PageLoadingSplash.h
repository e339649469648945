#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "data/asset/TextureHold.h"

namespace platform {
class MovieClip;
}

namespace velku {

// The page-loading overlay: the screen dimmed to 0.6 black and a spinning animation in its middle.
class PageLoadingSplash : public platform::Sprite {
 public:
  static constexpr double CLIP_FPS = 12;

  PageLoadingSplash();
  void dispose() override;

 private:
  TextureHold spinner_;
  std::shared_ptr<platform::MovieClip> clip_;
};

}  // namespace velku
