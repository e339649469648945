#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Singleton.h"

namespace platform {

class Stage;

// A native modal dialog: a title, a message and its buttons, first button first.
struct DialogRequest {
  std::string title;
  std::string message;
  std::vector<std::string> buttons;
};

// Modal dialogs of the system. A dialog comes up on the next frame (the system's box blocks while
// it is open, so whatever the caller does right after asking happens first) and its answer is
// the index of the pressed button, -1 when it was closed another way.
//
// Window runs show SDL_ShowMessageBox; without SDL video (headless runs and tests) a stand-in
// answers that presses the first button. Tests may install their own answers, and input
// scripts answer dialogs in turn without showing them. Once the system cannot show a dialog,
// this one and every later one are drawn on top of the stage instead (DrawnDialog) and
// answered when the player taps a button.
class NativeDialog : public Singleton<NativeDialog> {
 public:
  using Answer = std::function<void(int button)>;
  // The pressed button, or nothing when the dialog could not be shown.
  using Backend = std::function<std::optional<int>(const DialogRequest&)>;

  void show(DialogRequest request, Answer answer);

  // Null puts the system's dialogs back.
  void setBackend(Backend backend) { backend_ = std::move(backend); }
  // The stage that drawn dialogs go on.
  void setStage(std::weak_ptr<Stage> stage) { stage_ = std::move(stage); }

  // The next dialog not yet answered this way gets this button (-1: closed) without being shown;
  // a button the dialog does not have closes it.
  void answerNext(int button) { scriptedAnswers_.push_back(button); }

 private:
  friend class Singleton<NativeDialog>;
  NativeDialog() = default;
  std::optional<int> scriptedAnswer(const DialogRequest& request);
  std::optional<int> ask(const DialogRequest& request) const;
  void draw(const DialogRequest& request, Answer answer);

  Backend backend_;
  std::weak_ptr<Stage> stage_;
  bool systemUnavailable_ = false;
  std::deque<int> scriptedAnswers_;
};

}  // namespace platform
