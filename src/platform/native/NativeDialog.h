#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Singleton.h"

namespace platform {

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
// scripts answer dialogs in turn without showing them.
class NativeDialog : public Singleton<NativeDialog> {
 public:
  using Answer = std::function<void(int button)>;
  using Backend = std::function<int(const DialogRequest&)>;

  void show(DialogRequest request, Answer answer);

  // Null puts the system's dialogs back.
  void setBackend(Backend backend) { backend_ = std::move(backend); }

  // The next dialog not yet answered this way gets this button (-1: closed) without being shown;
  // a button the dialog does not have closes it.
  void answerNext(int button) { scriptedAnswers_.push_back(button); }

 private:
  friend class Singleton<NativeDialog>;
  NativeDialog() = default;
  int ask(const DialogRequest& request);

  Backend backend_;
  std::deque<int> scriptedAnswers_;
};

}  // namespace platform
