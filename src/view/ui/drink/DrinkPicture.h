#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/asset/TextureHold.h"

namespace platform {
class DisplayObjectContainer;
class Image;
}  // namespace platform

namespace velku {

// The "shopitem_dp" picture of a drink, base or additive (its code + ".png"), centred in its
// holder. The texture is held until release() or destruction.
class DrinkPicture {
 public:
  DrinkPicture() = default;
  DrinkPicture(const DrinkPicture&) = delete;
  DrinkPicture& operator=(const DrinkPicture&) = delete;
  ~DrinkPicture() { release(); }

  // Replaces the picture; null (logged, nothing shown) when the picture is missing.
  std::shared_ptr<platform::Image> show(platform::DisplayObjectContainer& holder, const std::string& code, bool touchable);
  void release();

 private:
  std::optional<TextureHold> hold_;
  std::shared_ptr<platform::Image> image_;
};

}  // namespace velku
