#pragma once

#include <functional>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/native/NativeDialog.h"

namespace platform {

// Our own drawing of a modal dialog, for when the system cannot show one: a dimmed backdrop over
// the whole stage that takes every touch, and a panel with the title, the message and a row of
// buttons. A tap on a button removes the dialog and answers with the button's index.
class DrawnDialog : public Sprite {
 public:
  static constexpr const char* NAME = "drawn_dialog";

  DrawnDialog(const DialogRequest& request, float stageWidth, float stageHeight, NativeDialog::Answer answer);

 // Removes the dialog and answers with that button.
  void press(int button);

 private:
  void addButtons(const DialogRequest& request, float panelX, float panelY);

  NativeDialog::Answer answer_;
};

}  // namespace platform
