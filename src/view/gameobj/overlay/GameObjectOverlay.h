#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"

namespace platform {
class Image;
class MovieClip;
}  // namespace platform

namespace velku {

class TextureHold;

// The small picture above a piece or a figure that tells its state: a still picture, or a clip
// at 16 frames a second when its texture carries an atlas. Its texture is taken into use once,
// when it is built, and given back once, when it is disposed.
class GameObjectOverlay : public platform::Sprite {
 public:
  GameObjectOverlay(const std::string& domain, const std::string& filename);
  ~GameObjectOverlay() override;

  void notIndicated();
  void removeNotIndicatedEffect();
  const std::shared_ptr<platform::Image>& overlay() const { return picture_; }
  void dispose() override;

 private:
  std::unique_ptr<TextureHold> texture_;
  std::shared_ptr<platform::Image> picture_;
  std::shared_ptr<platform::MovieClip> clip_;
};

// A sparkle or drop played on a piece at 12 frames a second: looping, or once, after which it
// removes and disposes itself.
class GameObjectEffect : public platform::Sprite {
 public:
  GameObjectEffect(const std::string& domain, const std::string& filename, bool loop = true);
  ~GameObjectEffect() override;

  const std::shared_ptr<platform::MovieClip>& clip() const { return clip_; }
  void dispose() override;

 private:
  std::unique_ptr<TextureHold> texture_;
  std::shared_ptr<platform::MovieClip> clip_;
  bool loop_;
};

}  // namespace velku
