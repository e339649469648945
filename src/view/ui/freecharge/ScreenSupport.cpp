/*
 * Hangs the shared sound and banner behaviour on a popup through its stage events, and gives click
 * handlers one test for the start of a touch.
 */
#include "view/ui/freecharge/ScreenSupport.h"

#include "ad/ADMobManager.h"
#include "data/asset/SoundPlayer.h"
#include "data/event/UICompEvent.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Touch.h"
#include "view/ui/AbstractPopup.h"

namespace velku {

namespace {
constexpr const char* CHIME = "effect_sound_4.mp3";
}

void ScreenSupport::chimeAndBannerAround(AbstractPopup& popup) {
  popup.addEventListener(platform::DisplayEvent::ADDED_TO_STAGE, [&popup](platform::Event& event) {
    // Events that came from a child are ignored, so the chime belongs to the popup alone.
    if (event.target() == &popup) SoundPlayer::playSound(CHIME);
  });
  popup.addEventListener(platform::DisplayEvent::REMOVED_FROM_STAGE, [&popup](platform::Event& event) {
    if (event.target() == &popup) ADMobManager::getInstance().showAdBanner();
  });
}

// A selection that carries no touch event counts as no touch.
bool ScreenSupport::isTouchBegin(const AbstractPopup& popup, const UICompEvent& event) {
  const auto* touchEvent = event.touchEvent();
  return touchEvent != nullptr && touchEvent->getTouch(&popup, platform::TouchPhase::BEGAN) != nullptr;
}

}  // namespace velku
