#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Singleton.h"
#include "platform/native/NativeDialog.h"

namespace platform {

class DrawnDialog;
class Stage;

// The plain panel a stand-in shows in a desktop window where the device's own screen would ask
// the player (the offer wall's exit advert, the store's purchase sheet): drawn on top of the
// stage, answered by a tap on a button, Enter (the first button) or Escape / Back (the panel's
// own Escape button). Headless runs show none: their scripts answer the stand-ins.
class StandInPanel : public Singleton<StandInPanel> {
 public:
  using Answer = std::function<void(int button)>;

  // The window's stage; panels show only once it is set.
  void showOn(std::weak_ptr<Stage> stage) { stage_ = std::move(stage); }

  // A ticket for close(), or 0 when no panel could be shown.
  int show(const DialogRequest& request, int escapeButton, Answer answer);
  // Takes a panel away that was answered another way (a script); its answer is not called.
  void close(int ticket);
  // Enter, Escape and Back answer the topmost panel; false when none is shown.
  bool takeEnter();
  bool takeEscape();

 private:
  friend class Singleton<StandInPanel>;
  StandInPanel() = default;
  struct Shown {
    int ticket;
    int escapeButton;
    std::weak_ptr<DrawnDialog> dialog;
  };
  bool answerTopmost(bool escape);
  void forget(int ticket);

  std::weak_ptr<Stage> stage_;
  std::vector<Shown> shown_;
  int lastTicket_ = 0;
};

}  // namespace platform
