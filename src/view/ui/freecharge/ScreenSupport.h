#pragma once

namespace velku {

class AbstractPopup;
class UICompEvent;

// What the free-charge, booster and free-experience screens share.
struct ScreenSupport {
  // Plays the screen chime when the popup is shown and asks for the bottom banner again when it
  // leaves the stage.
  static void chimeAndBannerAround(AbstractPopup& popup);
  // Whether the selection is the start of a touch on the popup: these screens act then.
  static bool isTouchBegin(const AbstractPopup& popup, const UICompEvent& event);
};

}  // namespace velku
