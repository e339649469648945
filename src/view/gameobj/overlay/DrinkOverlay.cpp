/*
 * Lowers the inherited picture by 10 pixels at the 800-pixel asset width, which makes 16 at 1280.
 */
#include "view/gameobj/overlay/DrinkOverlay.h"

#include "data/asset/SWFDomains.h"
#include "platform/display/Image.h"
#include "view/gameobj/progress/AssetScale.h"

namespace velku {

namespace {

constexpr double DROP = 10;

}  // namespace

DrinkOverlay::DrinkOverlay() : GameObjectOverlay(SWFDomains::EFFECTS, PICTURE) {
  overlay()->setY(static_cast<float>(DROP * assetScale()));
}

}  // namespace velku
