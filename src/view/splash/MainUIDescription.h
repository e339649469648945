#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "data/asset/TextureHold.h"

namespace velku {

// A full-screen explanation picture of the main screen. A touch that ends on it removes it; once
// off the stage it disposes itself and lets go of its picture.
class MainUIDescription : public platform::Sprite {
 public:
  MainUIDescription();
  void dispose() override;

 private:
  TextureHold picture_;
};

}  // namespace velku
