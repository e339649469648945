/*
 * Drives text editors on a small stage the way a player would: taps go through the stage's touch
 * processor, while committed text, compositions and keys go to the shared TextInputFocus, which
 * hands them to the focused editor. Editors built by editorAt append their name and event type to
 * one events list, so a test can check the order of events across two editors as well as the text.
 * The last test draws the stage on a software canvas and looks for dark pixels instead.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "platform/native/NativeTextEditor.h"
#include "platform/native/TextInputFocus.h"
#include "support/TestSupport.h"

namespace platform {
namespace {

class NativeTextEditorTest : public velku::test::CleanStateTest {
 protected:
  // The white background is what lets inkIn treat a dark pixel as something an editor drew.
  std::shared_ptr<Stage> stage = std::make_shared<Stage>(400, 200, 0xFFFFFF);
  static TextInputFocus& input() { return TextInputFocus::getInstance(); }

  // The box is 240 by 45 at x = 80, so it covers x 80 to 320 and y to y + 45; taps at x = 100 land
  // inside it.
  std::shared_ptr<NativeTextEditor> editorAt(float y, const std::string& name) {
    auto editor = stage->addChild(std::make_shared<NativeTextEditor>(240, 45, 24));
    editor->setX(80);
    editor->setY(y);
    editor->setName(name);
    // The listeners outlive this call, so name and type are captured by value.
    for (const char* type :
         {NativeTextEditor::CHANGE, NativeTextEditor::FOCUS_IN, NativeTextEditor::FOCUS_OUT, NativeTextEditor::ENTER})
      editor->addEventListener(type, [this, name, type](Event&) { events.push_back(name + " " + type); });
    return editor;
  }

  // Sends a complete touch, ending where it began, so that no touch 1 is left open when the next
  // tap begins.
  void tap(float x, float y) {
    stage->touchProcessor().onTouch(1, TouchPhase::BEGAN, x, y);
    stage->touchProcessor().onTouch(1, TouchPhase::ENDED, x, y);
  }

  std::vector<std::string> events;
};

// Text being composed is held in composition() and joins text() only when it is committed.
TEST_F(NativeTextEditorTest, KoreanIsComposedThenCommitted) {
  auto editor = editorAt(50, "name");
  tap(100, 60);
  ASSERT_TRUE(editor->hasFocus());

  // A new step replaces the composition before it instead of being appended.
  for (const char* step : {"ㅂ", "빠", "빵"}) {
    input().handleTextEditing(step, 1, 0);
    EXPECT_EQ(editor->composition(), step);
    EXPECT_EQ(editor->text(), "");
  }
  input().handleTextInput("빵");
  input().handleTextEditing("ㅈ", 1, 0);
  EXPECT_EQ(editor->text(), "빵");
  EXPECT_EQ(editor->composition(), "ㅈ");
  input().handleTextInput("집");
  EXPECT_EQ(editor->text(), "빵집");
  EXPECT_EQ(editor->composition(), "");
  // Four composition updates and two commits give two change events: composing alone reports no
  // change.
  EXPECT_EQ(events, (std::vector<std::string>{"name focusIn", "name change", "name change"}));
}

TEST_F(NativeTextEditorTest, BackspaceDeletesOneWholeCharacter) {
  auto editor = editorAt(50, "name");
  tap(100, 60);
  // A Korean syllable takes three bytes in UTF-8 and the emoji four, so deleting a single byte
  // would leave a broken character.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"빵집", "빵"}, {"ab한", "ab"}, {"x😀", "x"}, {"a", ""}, {"", ""}};
  for (const auto& [before, after] : cases) {
    editor->setText(before);
    EXPECT_TRUE(input().handleKey(SDLK_BACKSPACE));
    EXPECT_EQ(editor->text(), after) << before;
  }
  // Five cases give four changes: the empty text has nothing to delete, and setText itself reports
  // no change.
  EXPECT_EQ(std::count(events.begin(), events.end(), "name change"), 4);

  // While composing, Backspace belongs to the input method.
  editor->setText("빵");
  input().handleTextEditing("ㅈ", 1, 0);
  input().handleKey(SDLK_BACKSPACE);
  EXPECT_EQ(editor->text(), "빵");
}

TEST_F(NativeTextEditorTest, TypingStopsAtMaxCharsAndSkipsRestrictedCharacters) {
  auto editor = editorAt(50, "name");
  editor->setMaxChars(8);
  // The space is allowed as well: the one inside the typed text below is kept.
  editor->setRestriction("ㄱ-힣 A-Z a-z 0-9");
  tap(100, 60);

  // The limit counts characters, not bytes: two syllables, a space and five letters make 8, though
  // they take 12 bytes in UTF-8.
  input().handleTextInput("빵집!\n Velku7");  // "!" and the line break are refused, "7" is the ninth
  EXPECT_EQ(editor->text(), "빵집 Velku");
  // Cleared so that the check below proves refused input sends no change event.
  events.clear();
  input().handleTextInput("a");
  input().handleTextEditing("ㅎ", 1, 0);  // no room: nothing is shown being composed
  EXPECT_EQ(editor->text(), "빵집 Velku");
  EXPECT_EQ(editor->composition(), "");
  EXPECT_TRUE(events.empty());

  // Backspace brings the text from 8 characters to 7, so there is room again for one composed
  // syllable, which the commit then makes the eighth character.
  input().handleKey(SDLK_BACKSPACE);
  input().handleTextEditing("ㅎ", 1, 0);
  input().handleTextInput("한");
  EXPECT_EQ(editor->text(), "빵집 Velk한");

  // The limit of 8 binds typing only; this text has 33 characters and stays whole.
  editor->setText("a text set by the game is not cut");
  EXPECT_EQ(editor->text(), "a text set by the game is not cut");
}

// The boxes span y 20 to 65 and y 100 to 145, so the taps at y = 30 and y = 110 each hit one
// editor and (10, 190) hits neither.
TEST_F(NativeTextEditorTest, FocusGoesWithTouchesAndLeavesWithTheStage) {
  auto first = editorAt(20, "first");
  auto second = editorAt(100, "second");

  tap(100, 30);
  EXPECT_EQ(input().focused(), first.get());
  tap(100, 110);
  EXPECT_EQ(input().focused(), second.get());
  tap(10, 190);  // the empty stage
  EXPECT_EQ(input().focused(), nullptr);
  // The editor losing the focus reports focusOut before the next one reports focusIn.
  EXPECT_EQ(events, (std::vector<std::string>{"first focusIn", "first focusOut", "second focusIn", "second focusOut"}));

  // Without a focused editor text is dropped, and handleKey returns false to show that the key was
  // not used.
  input().handleTextInput("x");
  EXPECT_FALSE(input().handleKey(SDLK_BACKSPACE));
  EXPECT_EQ(first->text(), "");
  EXPECT_EQ(second->text(), "");

  // Losing the focus, however it goes, commits the syllable still being composed.
  events.clear();
  tap(100, 30);
  input().handleTextEditing("집", 1, 0);
  tap(100, 110);
  EXPECT_EQ(first->text(), "집");
  EXPECT_EQ(first->composition(), "");
  input().handleTextEditing("빵", 1, 0);
  // Taking the focused editor off the stage ends its focus just as a tap elsewhere does.
  second->removeFromParent();
  EXPECT_EQ(second->text(), "빵");
  // The commit's change comes before focusOut, so a listener waiting for the end of editing has
  // already heard of the last text.
  EXPECT_EQ(events, (std::vector<std::string>{"first focusIn", "first change", "first focusOut", "second focusIn",
                                              "second change", "second focusOut"}));

  tap(100, 30);
  input().handleTextEditing("ㅎ", 1, 0);
  first->removeFromParent();
  EXPECT_EQ(input().focused(), nullptr);
  // The committed syllable is added behind the text from the earlier round: "집" plus "ㅎ".
  EXPECT_EQ(first->text(), "집ㅎ");
  first->assignFocus();  // off the stage: refused
  EXPECT_EQ(input().focused(), nullptr);
}

TEST_F(NativeTextEditorTest, EnterFinishesAndEscapeEndsTheEditing) {
  auto editor = editorAt(50, "name");
  // Both Enter keys report enter while the editor still has the focus and then take it away;
  // Escape takes it away without an enter event.
  const std::vector<std::pair<SDL_Keycode, std::vector<std::string>>> cases{
      {SDLK_RETURN, {"name focusIn", "name enter", "name focusOut"}},
      {SDLK_KP_ENTER, {"name focusIn", "name enter", "name focusOut"}},
      {SDLK_ESCAPE, {"name focusIn", "name focusOut"}},
  };
  for (const auto& [key, expected] : cases) {
    events.clear();
    // The key of the round before ended the focus, so each round has to tap the editor again.
    tap(100, 60);
    EXPECT_TRUE(input().handleKey(key));
    EXPECT_EQ(events, expected) << key;
    EXPECT_FALSE(editor->hasFocus());
    EXPECT_FALSE(input().handleKey(key));  // left to the application once no editor has the focus
  }
}

// Rows and columns of the canvas that hold dark pixels inside the given box.
struct Ink {
  // The start values lie outside any canvas used here, so the first dark pixel replaces all three;
  // right stays at -1 when none is found.
  int left = 1 << 20, right = -1, bottom = -1;
  bool any() const { return right >= 0; }
};

// The box must lie within the surface and the surface must have 32-bit pixels, because rows are
// read straight from memory without a check.
Ink inkIn(SDL_Surface* surface, SDL_Rect box) {
  Ink ink;
  for (int y = box.y; y < box.y + box.h; ++y) {
    // The pitch is in bytes, so the row's offset is added to a byte pointer before the cast to
    // pixels.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = box.x; x < box.x + box.w; ++x) {
      // Only the lowest byte, one colour channel, is compared; that is enough to tell dark ink
      // from a white background.
      if ((row[x] & 0xFF) >= 0x80) continue;  // light: the background
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      ink.bottom = std::max(ink.bottom, y);
    }
  }
  return ink;
}

TEST_F(NativeTextEditorTest, DrawsACaretOnlyWhileFocusedAndUnderlinesTheComposition) {
  auto editor = editorAt(50, "name");
  SoftwareCanvas canvas(400, 200);
  const SDL_Rect box{80, 50, 240, 45};

  canvas.draw(*stage);
  // An empty editor without the focus leaves no dark pixel in its box, so the ink found after the
  // tap is the caret.
  EXPECT_FALSE(inkIn(canvas.surface(), box).any());

  tap(100, 60);
  canvas.draw(*stage);
  const Ink caret = inkIn(canvas.surface(), box);
  ASSERT_TRUE(caret.any());
  // A difference of 2 allows a caret of at most three pixel columns.
  EXPECT_LE(caret.right - caret.left, 2);
  // The box starts at 80 and half its width is 120, so the caret is expected near x = 200.
  EXPECT_NEAR(caret.left, 80 + 120, 2);  // centred in the empty box

  input().handleTextEditing("한", 1, 0);
  canvas.draw(*stage);
  const Ink composing = inkIn(canvas.surface(), box);
  // The underline is the lowest ink and runs under the whole syllable.
  const Ink underline = inkIn(canvas.surface(), {box.x, composing.bottom, box.w, 1});
  // At least 16 columns from end to end, far more than the caret's three, so the caret alone
  // cannot pass for the underline.
  EXPECT_GE(underline.right - underline.left, 15);
}

}  // namespace
}  // namespace platform
