/*
 * Keeps the committed text and the input method's composition as two UTF-8 strings and edits them
 * by code point. Typed text enters through commit(), which filters it by the restriction and the
 * remaining room, while compose() only shows provisional text after the committed part. A change
 * to either string ends in refresh(), which lays out the line and stores the caret and underline
 * positions that render() reads. The focus is held by TextInputFocus, so the editor asks there
 * instead of keeping a flag.
 */
#include "platform/native/NativeTextEditor.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include <SDL_ttf.h>

#include "platform/display/DisplayEvent.h"
#include "platform/display/Painter.h"
#include "platform/display/Touch.h"
#include "platform/native/TextInputFocus.h"

namespace platform {

namespace {

// Lies far above the largest value that four UTF-8 bytes can carry, so no decoded character can
// equal it.
constexpr char32_t kMalformed = std::numeric_limits<char32_t>::max();
// Width of the caret and thickness of the composition's underline.
constexpr float kStroke = 2;

// One character of UTF-8 text: its code point (kMalformed for a stray byte) and its bytes.
struct Character {
  char32_t codePoint;
  std::string_view bytes;
};

// Reads a sequence's length in bytes off its first byte. 0 marks a byte that cannot start one: a
// continuation byte (0x80 to 0xBF) or anything from 0xF8 up.
std::size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xC0) return 0;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  if (lead < 0xF8) return 4;
  return 0;
}

// The returned characters hold views into `text`, so its storage must stay alive and unchanged
// while they are in use.
std::vector<Character> characters(std::string_view text) {
  std::vector<Character> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = sequenceLength(lead);
    bool valid = length > 0 && i + length <= text.size();
    // The mask strips the length bits from the lead byte, and each further byte adds six bits. For
    // ED 95 9C the length is 3 and the mask 0x0F: 0xD, then 0x355, then 0xD55C, which is "한".
    char32_t value = length > 1 ? lead & (0x7F >> length) : lead;
    for (std::size_t k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      valid = (next & 0xC0) == 0x80;
      value = (value << 6) | (next & 0x3F);
    }
    // A malformed sequence uses up one byte only, so the loop still advances and decoding resumes
    // at the very next byte.
    const std::size_t used = valid ? length : 1;
    out.push_back({valid ? value : kMalformed, text.substr(i, used)});
    i += used;
  }
  return out;
}

std::string join(const std::vector<Character>& chars, std::size_t from, std::size_t to) {
  std::string out;
  for (std::size_t i = from; i < to; ++i) out += chars[i].bytes;
  return out;
}

float measure(TTF_Font* font, const std::string& text) {
  int w = 0, h = 0;
  if (font == nullptr || text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return static_cast<float>(w);
}

bool isControl(char32_t codePoint) { return codePoint < 0x20 || codePoint == 0x7F; }

}  // namespace

NativeTextEditor::NativeTextEditor(float width, float height, int fontSize, Color color, std::string fontName)
    : box_{0, 0, width, height}, field_(width, height, "", std::move(fontName), fontSize, color), color_(color) {
  addEventListener(TouchEvent::TOUCH, [this](Event& event) {
    if (static_cast<TouchEvent&>(event).getTouch(this, TouchPhase::BEGAN)) assignFocus();
  });
  addEventListener(DisplayEvent::REMOVED_FROM_STAGE, [this](Event&) {
    if (hasFocus()) TextInputFocus::getInstance().clear();
  });
  refresh();
}

void NativeTextEditor::setText(std::string text) {
  text_ = std::move(text);
  composition_.clear();
  compositionCursor_ = 0;
  refresh();
}

void NativeTextEditor::setRestriction(std::string characterList) {
  restriction_ = std::move(characterList);
  allowed_.clear();
  const std::vector<Character> chars = characters(restriction_);
  for (std::size_t i = 0; i < chars.size();) {
    // A '-' makes a range only between two characters: "a-z" becomes one pair, while "a-" becomes
    // the two single characters 'a' and '-', each stored as a range of one.
    const bool range = i + 2 < chars.size() && chars[i + 1].codePoint == U'-';
    allowed_.emplace_back(chars[i].codePoint, chars[range ? i + 2 : i].codePoint);
    i += range ? 3 : 1;
  }
}

bool NativeTextEditor::hasFocus() const { return TextInputFocus::getInstance().focused() == this; }

void NativeTextEditor::assignFocus() { TextInputFocus::getInstance().focus(*this); }

// Stray bytes and control characters are refused before the ranges are looked at, so they stay out
// even with no restriction set.
bool NativeTextEditor::accepts(char32_t codePoint) const {
  if (codePoint == kMalformed || isControl(codePoint)) return false;
  return allowed_.empty() || std::any_of(allowed_.begin(), allowed_.end(), [codePoint](const CodePointRange& r) {
           return codePoint >= r.first && codePoint <= r.second;
         });
}

std::size_t NativeTextEditor::room() const {
  if (maxChars_ == 0) return std::numeric_limits<std::size_t>::max();
  const std::size_t used = characters(text_).size();
  const auto limit = static_cast<std::size_t>(maxChars_);
  // setText() ignores the limit, so the text may already be longer; the test keeps the unsigned
  // subtraction from wrapping. With a limit of 5, 3 characters leave 2 and 7 leave 0.
  return used < limit ? limit - used : 0;
}

void NativeTextEditor::commit(const std::string& utf8) {
  // This happens before `utf8` is read, so the argument must not be composition_ itself;
  // focusChanged() passes a copy for that reason.
  composition_.clear();
  compositionCursor_ = 0;
  std::size_t left = room();
  bool changed = false;
  for (const Character& c : characters(utf8)) {
    if (left == 0) break;
    // A refused character takes up no room: with room for 2 and the restriction "0-9", typing
    // "1a23" adds "12".
    if (!accepts(c.codePoint)) continue;
    text_ += c.bytes;
    --left;
    changed = true;
  }
  refresh();
  // Sent once per commit and after refresh(), so listeners see the final text and layout.
  if (changed) dispatchEventWith(CHANGE);
}

void NativeTextEditor::compose(std::string text, int cursor) {
  // What could not be committed for lack of room is not shown either.
  const std::vector<Character> chars = characters(text);
  const std::size_t shown = std::min(chars.size(), room());
  composition_ = join(chars, 0, shown);
  // Keeps the cursor within the part that is shown: with 2 characters shown, 3 becomes 2 and a
  // negative cursor becomes 0.
  compositionCursor_ = std::min(static_cast<std::size_t>(std::max(cursor, 0)), shown);
  refresh();
}

void NativeTextEditor::deleteBackward() {
  // While composing, the input method takes Backspace for its own text.
  if (!composition_.empty() || text_.empty()) return;
  // Removes the last code point with all its bytes, three for a Hangul syllable, so that no
  // partial sequence is left behind.
  text_.resize(text_.size() - characters(text_).back().bytes.size());
  refresh();
  dispatchEventWith(CHANGE);
}

void NativeTextEditor::focusChanged(bool focused) {
  // As a phone keyboard does, leaving the field keeps the syllable still being composed.
  if (!focused && !composition_.empty()) commit(std::string(composition_));
  refresh();
  dispatchEventWith(focused ? FOCUS_IN : FOCUS_OUT);
}

void NativeTextEditor::refresh() {
  // These characters are views into text_ and composition_, so neither string may change until the
  // layout is done.
  std::vector<Character> line = characters(text_);
  const std::size_t committed = line.size();
  const std::vector<Character> composing = characters(composition_);
  line.insert(line.end(), composing.begin(), composing.end());

  TTF_Font* font = FontRegistry::getInstance().font(field_.fontName(), field_.fontSize());
  // A line too wide for the box loses characters at its start, so the caret stays in view.
  std::size_t first = 0;
  while (first < line.size() && measure(font, join(line, first, line.size())) > box_.width) ++first;
  const std::string shown = join(line, first, line.size());
  field_.setText(shown);

  // The same centring as the text field's for one line.
  const float left = std::round((box_.width - measure(font, shown)) * 0.5f);
  // The x position after the first `count` characters of the whole line. If the first 4 were cut
  // off, a count of 6 measures characters 4 and 5, and a count of 3 measures nothing and gives the
  // left edge.
  const auto xAfter = [&](std::size_t count) {
    return left + measure(font, join(line, first, std::max(first, count)));
  };
  caretX_ = xAfter(committed + compositionCursor_);
  underlineLeft_ = xAfter(committed);
  underlineRight_ = xAfter(line.size());
  lineHeight_ = font != nullptr ? static_cast<float>(TTF_FontLineSkip(font)) : box_.height;
  lineTop_ = std::round((box_.height - lineHeight_) * 0.5f);
  drawnAreaChanged();
}

Rectangle NativeTextEditor::drawnBounds() const {
  // The composition's underline lies under the text, within the caret's height.
  return field_.drawnBounds().united({caretX_, lineTop_, kStroke, lineHeight_});
}

void NativeTextEditor::render(Painter& painter) {
  field_.render(painter);
  if (!hasFocus()) return;
  painter.fillRect({caretX_, lineTop_, kStroke, lineHeight_}, color_);
  if (!composition_.empty())
    painter.fillRect({underlineLeft_, lineTop_ + lineHeight_ - kStroke, underlineRight_ - underlineLeft_, kStroke},
                     color_);
}

void NativeTextEditor::dispose() {
  // The focus goes while field_ is still usable, since losing it through focusChanged() refreshes
  // the field's text.
  if (hasFocus()) TextInputFocus::getInstance().clear();
  field_.dispose();
  DisplayObject::dispose();
}

}  // namespace platform
