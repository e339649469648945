#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"

namespace platform {
class Image;
class MovieClip;
class Texture;
}  // namespace platform

namespace velku {

class BreadVO;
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

// The bread of a recipe on a table or a stand: the recipe group's "_TABLE" picture, lowered by half
// its height so that it lies on the top.
class BreadTableOverlay : public GameObjectOverlay {
 public:
  explicit BreadTableOverlay(const BreadVO& bread);
};
using OvenBakedBreadOverlay = BreadTableOverlay;
using StandSellingBreadOverlay = BreadTableOverlay;

// The icon over a customer that offers a take-out, a little lower than its box.
class TakeoutOverlay : public GameObjectOverlay {
 public:
  static inline const std::string PICTURE = "takeout_ani.png";
  TakeoutOverlay();
};

// The speech box with a picture inside, centred at half its width and 42 % of its height.
class SymbolBoxOverlay : public GameObjectOverlay {
 public:
  SymbolBoxOverlay();
  ~SymbolBoxOverlay() override;
  void dispose() override;

 protected:
  // Replaces the inner picture; `side` > 0 shows it as a square of that side.
  void showInner(const std::shared_ptr<platform::Texture>& texture, float side = 0);
  float boxWidth() const;

 private:
  std::shared_ptr<platform::Image> inner_;
};

// A friend's oven that can be helped: a heart in the box.
class OvenHelpOverlay : public SymbolBoxOverlay {
 public:
  OvenHelpOverlay();
  ~OvenHelpOverlay() override;
  void dispose() override;

 private:
  std::unique_ptr<TextureHold> heart_;
};

// A friend's picture in the box, loaded from the friend's profile address; without one, or when
// the address is not http/https, the load fails or the bytes are too many or no picture, the
// player's own costume picture.
class FriendProfileImgOverlay : public SymbolBoxOverlay {
 public:
  explicit FriendProfileImgOverlay(const std::string& profileUrl);
  ~FriendProfileImgOverlay() override;
  void dispose() override;

 private:
  void showCostumePicture();
  void releaseInner();

  std::unique_ptr<TextureHold> costume_;
  std::shared_ptr<platform::Texture> downloaded_;
  std::shared_ptr<bool> alive_;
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
