#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/TextField.h"

namespace platform {

// The native single-line text editor: one line of text in a box, centred, that takes the input
// focus when a touch begins on it. While it has the focus it shows a caret and takes the typed
// text from TextInputFocus: committed text, the input method's composition (shown underlined at
// the caret, so Hangul can be composed) and Backspace. Enter finishes the editing; Escape or a
// touch elsewhere takes the focus away, and losing the focus commits what is being composed.
// A text too wide for the box shows its end.
//
// The typing limits (maxChars, restriction) apply to typed text only; `setText` is taken as is.
class NativeTextEditor : public DisplayObject {
 public:
  // The player changed the text (not sent for setText).
  static constexpr const char* CHANGE = "change";
  static constexpr const char* FOCUS_IN = "focusIn";
  static constexpr const char* FOCUS_OUT = "focusOut";
  // Enter or Return finished the editing; the focus goes right after.
  static constexpr const char* ENTER = "enter";

  NativeTextEditor(float width, float height, int fontSize, Color color = 0x000000,
                   std::string fontName = FontRegistry::DEFAULT_FONT);

  const std::string& text() const { return text_; }
  void setText(std::string text);
  // The input method's text not yet committed; empty when nothing is being composed.
  const std::string& composition() const { return composition_; }

  // At most this many characters (code points) can be typed; 0 for no limit.
  int maxChars() const { return maxChars_; }
  void setMaxChars(int count) { maxChars_ = count < 0 ? 0 : count; }
  // The characters that can be typed, as single characters and ranges ("a-z"), e.g. "ㄱ-힣 A-Z";
  // empty for every character.
  const std::string& restriction() const { return restriction_; }
  void setRestriction(std::string characterList);

  bool hasFocus() const;
  // Takes the input focus; only an editor on the stage can.
  void assignFocus();

  void render(Painter& painter) override;
  // The text and the caret.
  Rectangle drawnBounds() const override;
  void dispose() override;

 protected:
  Rectangle localBounds() const override { return box_; }

 private:
  friend class TextInputFocus;
  using CodePointRange = std::pair<char32_t, char32_t>;

  // Called by TextInputFocus for the focused editor.
  void commit(const std::string& utf8);
  void compose(std::string text, int cursor);
  void deleteBackward();
  void focusChanged(bool focused);

  bool accepts(char32_t codePoint) const;
  // Code points that can still be typed.
  std::size_t room() const;
  void refresh();

  Rectangle box_;
  TextField field_;
  Color color_;
  std::string text_;
  std::string composition_;
  std::size_t compositionCursor_ = 0;  // in code points
  // Where the line, the caret and the composition's underline lie, in local coordinates.
  float lineTop_ = 0, lineHeight_ = 0;
  float caretX_ = 0;
  float underlineLeft_ = 0, underlineRight_ = 0;
  int maxChars_ = 0;
  std::string restriction_;
  std::vector<CodePointRange> allowed_;
};

}  // namespace platform
