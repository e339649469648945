#pragma once

#include <memory>
#include <string>

#include "platform/display/Geometry.h"
#include "view/ui/AbstractUIComp.h"

namespace platform {
class Quad;
class Event;
}  // namespace platform

namespace velku {

class UICompEvent;

// The base of every popup. Built from its layout file (read afresh), centred on the screen, with a
// dimmed backdrop of its own. When added it blocks the "voice" sound key and, unless built with
// noEffect, pops in from scale 0.5 to 1 in 0.5 s without taking touches. Whoever removes it closes
// it: the voice block is lifted, HIDE_POPUP is sent and the popup disposes itself, so a popup is
// shown once.
class AbstractPopup : public AbstractUIComp {
 public:
  static constexpr double POP_IN_TIME = 0.5;
  static constexpr float POP_IN_SCALE = 0.5f;
  static constexpr float BACKDROP_ALPHA = 0.6f;

  explicit AbstractPopup(const std::string& layoutFile, bool noEffect = false, bool embeddedOnly = false);

  virtual std::shared_ptr<platform::DisplayObject> title() const { return nullptr; }
  // Both close the popup by removing it from its parent.
  virtual void back();
  virtual void hide();

  // Moves the popup up or down only as far as its panel needs to lie on the stage (top first when
  // it is taller than the stage). The panel is measured as it stands, its texts included.
  void keepInsideStage();

  // Whether the popup has finished its pop-in and reacts to taps.
  bool isInteractive() const { return interactive_; }
  bool noEffect() const { return noEffect_; }

 protected:
  // Taps on the popup: "cancle" hides it, "backbtn" goes back.
  virtual void onClick(UICompEvent& event);
  virtual void onRemoved(platform::Event& event);
  void onDispose() override;

  const std::shared_ptr<platform::Quad>& modal() const { return modal_; }
  // The layout's bounds in the popup's own coordinates, as built.
  const platform::Rectangle& layoutBounds() const { return layoutBounds_; }
  // Whether the selection is the end of a touch on this popup.
  bool isTouchEnd(const UICompEvent& event) const;
  // The display name of the selected control (empty for the backdrop).
  static std::string targetName(const UICompEvent& event);
  // Whether a display event was sent to this popup itself (not bubbled up from a child).
  bool isOwn(const platform::Event& event) const;

 private:
  void onAdded();
  void becomeInteractive();
  void onBackdropTouch(platform::Event& event);

  bool noEffect_;
  bool interactive_ = false;
  platform::Rectangle layoutBounds_;
  std::shared_ptr<platform::Quad> modal_;
};

}  // namespace velku
