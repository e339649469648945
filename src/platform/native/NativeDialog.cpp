/*
 * Offers each request to a chain of answerers: a scripted answer first, then the installed backend
 * or the system's message box, and last a dialog drawn on the stage. All of this runs in a task
 * posted to the main-thread queue. Between the steps an empty optional means "no answer here" and
 * passes the request on, while -1 is a real answer: closed.
 */
#include "platform/native/NativeDialog.h"

#include <SDL.h>

#include "platform/core/Logger.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/display/Stage.h"
#include "platform/native/DrawnDialog.h"

namespace platform {

namespace {

constexpr const char* TAG = "native_dialog";

std::optional<int> showMessageBox(const DialogRequest& request) {
  std::vector<SDL_MessageBoxButtonData> buttons;
  for (std::size_t i = 0; i < request.buttons.size(); ++i) {
    const Uint32 flags = i == 0 ? SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT : 0;
    // The button's id is its index, so what SDL reports as pressed is already the answer. The
    // texts are borrowed from `request`, which outlives the blocking call.
    buttons.push_back({flags, static_cast<int>(i), request.buttons[i].c_str()});
  }
  const SDL_MessageBoxData data{SDL_MESSAGEBOX_INFORMATION, nullptr, request.title.c_str(), request.message.c_str(),
                                static_cast<int>(buttons.size()), buttons.data(), nullptr};
  // Stays -1, the answer for a closed box, unless SDL writes a button id.
  int pressed = -1;
  if (SDL_ShowMessageBox(&data, &pressed) != 0) {
    logWarning(TAG, std::string("no message box: ") + SDL_GetError());
    return std::nullopt;
  }
  return pressed;
}

}  // namespace

void NativeDialog::show(DialogRequest request, Answer answer) {
  MainThreadQueue::instance().post([request = std::move(request), answer = std::move(answer)] {
    NativeDialog& dialogs = NativeDialog::getInstance();
    if (const std::optional<int> scripted = dialogs.scriptedAnswer(request)) {
      if (answer) answer(*scripted);
      return;
    }
    if (!dialogs.systemUnavailable_) {
      if (const std::optional<int> pressed = dialogs.ask(request)) {
        if (answer) answer(*pressed);
        return;
      }
      // Nothing resets this, so after one failure later dialogs without a scripted answer go
      // straight to draw().
      dialogs.systemUnavailable_ = true;
    }
    dialogs.draw(request, answer);
  });
}

std::optional<int> NativeDialog::scriptedAnswer(const DialogRequest& request) {
  if (scriptedAnswers_.empty()) return std::nullopt;
  const int button = scriptedAnswers_.front();
  scriptedAnswers_.pop_front();
  // The size is cast to int so that -1 compares as smaller and passes through as "closed". With
  // two buttons, 0 and 1 are kept and 2 becomes -1.
  if (button >= static_cast<int>(request.buttons.size())) {
    logWarning(TAG, "\"" + request.title + "\" has no button " + std::to_string(button) + "; closed");
    return -1;
  }
  logInfo(TAG, "\"" + request.title + "\" answered by the script with button " + std::to_string(button));
  return button;
}

std::optional<int> NativeDialog::ask(const DialogRequest& request) const {
  if (backend_) return backend_(request);
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return showMessageBox(request);
  logInfo(TAG, "\"" + request.title + "\" answered with its first button");
  // A dialog without buttons has no first one to press, so it counts as closed.
  return request.buttons.empty() ? -1 : 0;
}

void NativeDialog::draw(const DialogRequest& request, Answer answer) {
  const std::shared_ptr<Stage> stage = stage_.lock();
  if (!stage) {
    logError(TAG, "\"" + request.title + "\" cannot be shown: no system dialog and no stage");
    return;
  }
  logInfo(TAG, "\"" + request.title + "\" drawn on the stage");
  stage->addChild(std::make_shared<DrawnDialog>(request, static_cast<float>(stage->stageWidth()),
                                                static_cast<float>(stage->stageHeight()), std::move(answer)));
}

}  // namespace platform
