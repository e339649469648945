#pragma once

#include <memory>

#include "view/gameobj/GameObject.h"

namespace platform {
class Image;
class MovieClip;
class TouchEvent;
}  // namespace platform

namespace velku {

// A fever sticker dropped on the street: a twinkling picture that blocks nothing. A tap collects
// it once (one sticker into the stock); when the pick-up is done it leaves the map.
class FeverStickerObject : public GameObject {
 public:
  static inline const std::string PICTURE = "STICKER0001.png";
  static inline const std::string TWINKLE = "endtwinkle.png";
  static constexpr double TWINKLE_FPS = 12;

  FeverStickerObject();
  ~FeverStickerObject() override;

  bool isGrid() const override { return false; }
  // Off the map, textures given back, disposed.
  void afterGetSticker();
  bool collecting() const { return collecting_; }

 private:
  void onTap(platform::TouchEvent& event);
  void release();

  std::unique_ptr<TextureHold> picture_;
  std::unique_ptr<TextureHold> twinkle_;
  std::shared_ptr<platform::MovieClip> twinkleClip_;
  bool collecting_ = false;
};

}  // namespace velku
