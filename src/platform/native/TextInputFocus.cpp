#include "platform/native/TextInputFocus.h"

#include <cmath>

#include <SDL.h>

#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "platform/native/NativeTextEditor.h"

namespace platform {

namespace {
// Without a video system (headless runs, tests) there is no text input to switch.
bool textInputAvailable() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

// The stage spans the drawable pixels of the window; the input method's window is placed in the
// window's points, fewer on a high-density screen.
Rectangle toWindowPoints(const Rectangle& area) {
  SDL_Window* window = SDL_GetKeyboardFocus();
  SDL_Renderer* renderer = window != nullptr ? SDL_GetRenderer(window) : nullptr;
  int pointsWide = 0, pointsHigh = 0, pixelsWide = 0, pixelsHigh = 0;
  if (renderer == nullptr || SDL_GetRendererOutputSize(renderer, &pixelsWide, &pixelsHigh) != 0 || pixelsWide <= 0 ||
      pixelsHigh <= 0)
    return area;
  SDL_GetWindowSize(window, &pointsWide, &pointsHigh);
  const float sx = static_cast<float>(pointsWide) / static_cast<float>(pixelsWide);
  const float sy = static_cast<float>(pointsHigh) / static_cast<float>(pixelsHigh);
  return {area.x * sx, area.y * sy, area.width * sx, area.height * sy};
}
}  // namespace

TextInputFocus::TextInputFocus() {
  // SDL starts with text input on; it should run only while an editor has the focus.
  if (textInputAvailable()) SDL_StopTextInput();
}

TextInputFocus::~TextInputFocus() { stopWatchingTouches(); }

void TextInputFocus::focus(NativeTextEditor& editor) {
  auto next = std::static_pointer_cast<NativeTextEditor>(editor.sharedFromThis());
  if (!next || editor.stage() == nullptr) return;
  auto previous = current();
  if (previous == next) return;

  editor_ = next;
  watchTouches(editor.stage());
  if (previous) {
    previous->focusChanged(false);
    if (current() != next) return;  // a handler moved the focus on
  } else if (textInputAvailable()) {
    SDL_StartTextInput();
  }
  placeInputWindow(*next);
  next->focusChanged(true);
}

void TextInputFocus::clear() {
  auto previous = current();
  editor_.reset();
  stopWatchingTouches();
  if (textInputAvailable()) SDL_StopTextInput();
  if (previous) previous->focusChanged(false);
}

void TextInputFocus::handleTextInput(const std::string& utf8) {
  if (auto editor = current()) editor->commit(utf8);
}

void TextInputFocus::handleTextEditing(const std::string& text, int start, int /*length*/) {
  auto editor = current();
  if (!editor) return;
  editor->compose(text, start);
  // The editor may have moved since it took the focus (a popup popping in).
  placeInputWindow(*editor);
}

bool TextInputFocus::handleKey(SDL_Keycode key) {
  auto editor = current();
  if (!editor) return false;
  switch (key) {
    case SDLK_BACKSPACE:
      editor->deleteBackward();
      return true;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER:
      editor->dispatchEventWith(NativeTextEditor::ENTER);
      if (current() == editor) clear();
      return true;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      clear();
      return true;
    default:
      return false;
  }
}

void TextInputFocus::placeInputWindow(const NativeTextEditor& editor) const {
  if (!textInputAvailable()) return;
  const Rectangle area = toWindowPoints(editor.getBounds(nullptr));  // on the stage: stage coordinates
  SDL_Rect rect{static_cast<int>(std::lround(area.x)), static_cast<int>(std::lround(area.y)),
                static_cast<int>(std::lround(area.width)), static_cast<int>(std::lround(area.height))};
  SDL_SetTextInputRect(&rect);
}

void TextInputFocus::watchTouches(Stage* stage) {
  stopWatchingTouches();
  auto shared = stage->sharedFromThis();
  if (!shared) return;
  watchedStage_ = shared;
  // Every touch bubbles up to the stage; one that began outside the focused editor ends the editing.
  touchListener_ = stage->addEventListener(TouchEvent::TOUCH, [this](Event& event) {
    auto editor = current();
    if (!editor) return;
    for (const Touch* touch : static_cast<TouchEvent&>(event).getTouches(nullptr, TouchPhase::BEGAN)) {
      if (!editor->isAncestorOf(touch->target())) {
        clear();
        return;
      }
    }
  });
}

void TextInputFocus::stopWatchingTouches() {
  if (auto stage = watchedStage_.lock()) stage->removeEventListener(touchListener_);
  watchedStage_.reset();
}

}  // namespace platform
