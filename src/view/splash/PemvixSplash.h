#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "view/splash/TextureHold.h"

namespace velku {

// The maker's logo over the whole screen.
class PemvixSplash : public platform::Sprite {
 public:
  PemvixSplash();
  void dispose() override;

 private:
  TextureHold picture_;
};

}  // namespace velku
