#pragma once

#include <memory>

#include "platform/app/DisplayList.h"
#include "platform/events/EventDispatcher.h"

namespace platform {

class NativeWindow;

enum class StageDisplayState { Normal, FullScreenInteractive };

// The native stage of the application: the drawable area in pixels, full screen, keyboard focus,
// and the display list it hosts. It is always aligned top left and never scaled: the game scales
// its own root.
class NativeStage : public EventDispatcher {
 public:
  static constexpr const char* RESIZE = "resize";

  NativeStage(NativeWindow& window, int width, int height);

  int stageWidth() const { return width_; }
  int stageHeight() const { return height_; }
  // Takes the new drawable size, passes it to the display list's stage and sends RESIZE.
  void resize(int width, int height);

  void setDisplayState(StageDisplayState state);
  StageDisplayState displayState() const { return displayState_; }

  // Keyboard input goes to the stage (and so to the key-down notices), not to a text field.
  void focus() { focused_ = true; }
  void blur() { focused_ = false; }
  bool hasFocus() const { return focused_; }

  // Creates the display list over the whole stage; there is one per stage.
  DisplayList& createDisplayList(DisplayList::RootFactory makeRoot);
  DisplayList* displayList() const { return displayList_.get(); }
  NativeWindow& window() const { return window_; }

 private:
  NativeWindow& window_;
  int width_;
  int height_;
  StageDisplayState displayState_ = StageDisplayState::Normal;
  bool focused_ = false;
  std::unique_ptr<DisplayList> displayList_;
};

}  // namespace platform
