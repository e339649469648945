#pragma once

#include <memory>

#include "data/asset/TextureHold.h"
#include "platform/display/DisplayObjectContainer.h"

namespace velku {

// A whole number as a row of digit pictures from the "Number.png" atlas, left to right without
// gaps; 0 and below show no digit. Holds the atlas until it is removed from the display.
class NumberComponent : public platform::Sprite {
 public:
  static constexpr const char* ATLAS = "Number.png";

  static std::shared_ptr<NumberComponent> create(int number);

  int number() const { return number_; }

 private:
  explicit NumberComponent(int number);
  void addDigits();

  int number_;
  TextureHold atlas_;
};

}  // namespace velku
