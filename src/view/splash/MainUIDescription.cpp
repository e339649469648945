#include "view/splash/MainUIDescription.h"

#include "data/asset/SWFDomains.h"
#include "data/constants/GameConstants.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"

namespace velku {

MainUIDescription::MainUIDescription() : picture_(SWFDomains::HOW_TO_IMAGE, "ADmain.png") {
  // Shows nothing, but takes every touch on the screen.
  auto hitArea = std::make_shared<platform::Quad>(static_cast<float>(GameConstants::SCREEN_WIDTH),
                                                  static_cast<float>(GameConstants::SCREEN_HEIGHT));
  hitArea->setAlpha(0);
  addChild(hitArea);
  addChild(std::make_shared<platform::Image>(picture_.texture()));

  addEventListener(platform::TouchEvent::TOUCH, [this](platform::Event& event) {
    if (static_cast<platform::TouchEvent&>(event).getTouch(this, platform::TouchPhase::ENDED)) removeFromParent();
  });
  // Registered once on the stage, so that whoever placed it hears of its leaving first.
  addEventListener(platform::DisplayEvent::ADDED_TO_STAGE, [this](platform::Event&) {
    removeEventListeners(platform::DisplayEvent::ADDED_TO_STAGE);
    addEventListener(platform::DisplayEvent::REMOVED_FROM_STAGE, [this](platform::Event&) { dispose(); });
  });
}

void MainUIDescription::dispose() {
  picture_.release();
  platform::Sprite::dispose();
}

}  // namespace velku
