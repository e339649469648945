#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/EventDispatcher.h"

namespace velku {

// A two-state switch over four looks that stay in their own tree: the state's active look and the
// other state's inactive look are shown. A tap on the visible inactive look switches the state and
// dispatches ToggleUIEvent::TOGGLE_CHANGED from the toggle.
class UIToggle : public platform::Sprite {
 public:
  using Look = std::shared_ptr<platform::DisplayObject>;

  UIToggle(Look firstActive, Look firstInactive, Look secondActive, Look secondInactive);
  ~UIToggle() override;

  bool isFirstState() const { return firstActive_->visible(); }
  // Shows the looks of that state without an event.
  void setFirstState(bool first);

  void dispose() override;

 private:
  platform::ListenerId listenForTap(const Look& look, bool first);
  void stopListening();

  Look firstActive_, firstInactive_, secondActive_, secondInactive_;
  platform::ListenerId firstListener_ = 0, secondListener_ = 0;
};

}  // namespace velku
