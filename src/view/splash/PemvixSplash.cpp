#include "view/splash/PemvixSplash.h"

#include "data/asset/SWFDomains.h"
#include "platform/display/Image.h"

namespace velku {

PemvixSplash::PemvixSplash() : picture_(SWFDomains::INTRO_SPLASH, "PemvixSplash.jpg") {
  setName("pemvix");
  addChild(std::make_shared<platform::Image>(picture_.texture()));
}

void PemvixSplash::dispose() {
  picture_.release();
  platform::Sprite::dispose();
}

}  // namespace velku
