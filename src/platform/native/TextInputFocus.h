#pragma once

#include <memory>
#include <string>

#include <SDL_keycode.h>

#include "platform/core/Singleton.h"
#include "platform/events/EventDispatcher.h"

namespace platform {

class NativeTextEditor;
class Stage;

// The one text editor that has the input focus, and the way the system's text input reaches it.
// While an editor has the focus, SDL's text input runs (the input method and its window are
// placed over the editor, from the stage's drawable pixels to the window's points); otherwise it
// is off. A touch that begins anywhere but on the focused
// editor takes the focus away.
//
// The event loop forwards to it:
//   SDL_TEXTINPUT    handleTextInput(event.text.text)
//   SDL_TEXTEDITING  handleTextEditing(event.edit.text, event.edit.start, event.edit.length)
//   SDL_KEYDOWN      handleKey(event.key.keysym.sym); true means the key was used here
class TextInputFocus : public Singleton<TextInputFocus> {
 public:
  ~TextInputFocus();

  // The focused editor, or null.
  NativeTextEditor* focused() const { return editor_.lock().get(); }
  void focus(NativeTextEditor& editor);
  // The focused editor, if any, loses the focus.
  void clear();

  void handleTextInput(const std::string& utf8);
  // `start` is the input method's cursor in the composition, in characters; the length of its
  // selection is not shown.
  void handleTextEditing(const std::string& text, int start, int length);
  // Backspace deletes, Enter and Return finish the editing, Escape and Back end it. Other keys,
  // and every key while no editor has the focus, are left to the caller.
  bool handleKey(SDL_Keycode key);

 private:
  friend class Singleton<TextInputFocus>;
  TextInputFocus();

  // The focused editor, kept alive for the call.
  std::shared_ptr<NativeTextEditor> current() const { return editor_.lock(); }
  void placeInputWindow(const NativeTextEditor& editor) const;
  void watchTouches(Stage* stage);
  void stopWatchingTouches();

  std::weak_ptr<NativeTextEditor> editor_;
  std::weak_ptr<EventDispatcher> watchedStage_;
  ListenerId touchListener_ = 0;
};

}  // namespace platform
