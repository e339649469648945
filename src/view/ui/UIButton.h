#pragma once

#include "view/ui/UIImage.h"

namespace velku {

class UICompEvent;

// A picture that pulses (scale 1 -> 0.8 -> 1 over 0.2 s) when a single touch begins on it and plays
// "effect_sound_1" at each accepted tap end that reaches it. It scales about its centre while its
// top-left corner stays at the node's position.
class UIButton : public UIImage {
 public:
  static constexpr double PRESSED_SCALE = 0.8;
  static constexpr double PULSE_HALF_TIME = 0.1;
  static inline const std::string CLICK_SOUND = "effect_sound_1";

  explicit UIButton(UINode node) : UIButton(std::move(node), Source::TEXTURE) {}

 protected:
  UIButton(UINode node, Source source);

 private:
  void onSelected(UICompEvent& event);
  void pulse();
};

// A button taken from a frame of an atlas sheet of the "ui" domain.
class UISheetButton : public UIButton {
 public:
  explicit UISheetButton(UINode node) : UIButton(std::move(node), Source::SHEET_FRAME) {}
};

}  // namespace velku
