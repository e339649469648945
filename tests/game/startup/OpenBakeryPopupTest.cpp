/*
 * Types into and confirms the popup that names the bakery, checking the name rules at both places
 * they apply. Typed text goes through the input focus, where disallowed and surplus characters are
 * dropped; text set directly skips that and meets the check on confirm. SetUp writes the layout
 * and texts before it opens the popup, since the popup is built from them. Results show in the
 * user's nickname, the toasts on the popup layer and the popup's recorded events.
 */
#include <gtest/gtest.h>

#include "data/TextDataManager.h"
#include "data/UserDataManager.h"
#include "data/storage/DataLinkageManager.h"
#include "game/popup/PopupFixture.h"
#include "platform/native/NativeTextEditor.h"
#include "platform/native/TextInputFocus.h"
#include "view/ui/UIInputLabel.h"
#include "view/ui/UILabel.h"
#include "view/ui/intro/OpenBakeryPopup.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku::test {
namespace {

// The naming popup on a small layout: the text field at the top, "confirm" below it.
class OpenBakeryPopupTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    const nlohmann::json layout = {
        {"type", "head"},
        {"id", "head"},
        {"children",
         {{{"type", "textinput"}, {"id", "inputTf"}, {"x", 0}, {"y", 0}, {"width", 300}, {"height", 40}, {"fontsize", 25}},
          picture("confirm", 0, 60)}}};
    writeText(UILayoutParser::embeddedFolder() + OpenBakeryPopup::LAYOUT, layout.dump());
    // Each text contains its own code, so a toast's wording tells which of the two refusals was
    // shown.
    for (const char* code : {OpenBakeryPopup::EMPTY_NAME_TEXT, OpenBakeryPopup::LONG_NAME_TEXT})
      TextDataManager::getInstance().setText(code, std::string("text of ") + code);
    DataLinkageManager::getInstance().init();
    popup = open(std::make_shared<OpenBakeryPopup>());
    record(*popup, seen);
  }
  platform::NativeTextEditor& editor() {
    return *std::dynamic_pointer_cast<UIInputLabel>(popup->findChildByID("inputTf"))->textfield();
  }
  void type(const std::string& text) {
    // Text input goes to whichever editor has the focus, so the field has to take it first.
    editor().assignFocus();
    platform::TextInputFocus::getInstance().handleTextInput(text);
  }
  // The point lies 20 below the top of "confirm" at y = 60 and clear of the text field, which ends
  // at 40.
  void tapConfirm() { tapAt(popup->localToGlobal({50, 80})); }
  // Collects texts in the layer's child order; the naming popup itself and toasts without the
  // label are passed over.
  static std::vector<std::string> toasts() {
    std::vector<std::string> texts;
    for (int i = 0; i < popups()->numChildren(); ++i) {
      const auto toast = std::dynamic_pointer_cast<ToastPopup>(popups()->getChildAt(i));
      if (const auto label = toast ? std::dynamic_pointer_cast<UILabel>(toast->findChildByID("descTf1")) : nullptr)
        texts.push_back(label->text());
    }
    return texts;
  }

  std::shared_ptr<OpenBakeryPopup> popup;
  std::vector<std::string> seen;
};

TEST_F(OpenBakeryPopupTest, OnlyAllowedCharactersUpToEightCanBeTyped) {
  struct Case {
    const char* typed;
    const char* kept;
  };
  // The limit counts characters, not bytes: four Hangul syllables and ABCDE make nine, so E is
  // dropped. Spaces and single Korean letters such as ㄱ are kept, while punctuation and symbols go
  // without using up a place.
  for (const Case& c : {Case{"벨쿠빵집 A1z", "벨쿠빵집 A1z"}, Case{"벨쿠빵집ABCDE", "벨쿠빵집ABCD"}, Case{"빵!집?ㄱ_", "빵집ㄱ"},
                        Case{"✿한글", "한글"}}) {
    editor().setText("");
    type(c.typed);
    EXPECT_EQ(popup->name(), c.kept) << c.typed;
  }
}

TEST_F(OpenBakeryPopupTest, AnEmptyOrTooLongNameIsRefusedWithAToastAndThePopupStays) {
  tapConfirm();
  // Ten characters with its two spaces but eight without them, so the refusal also shows that
  // spaces count towards the limit.
  editor().setText("아홉 글자 이름이다");  // set, not typed: the limit does not hold it back
  tapConfirm();
  EXPECT_EQ(toasts(), (std::vector<std::string>{"text of #UI_TEXT_000098", "text of #UI_TEXT_000099"}));
  EXPECT_TRUE(seen.empty());
  EXPECT_NE(popup->parent(), nullptr);
  EXPECT_EQ(UserDataManager::getInstance().user()->nickname(), "");
}

TEST_F(OpenBakeryPopupTest, EightCharactersNameTheBakeryAndClose) {
  // Six letters and digits plus two spaces: exactly the limit of eight.
  type("벨쿠 빵집 12");
  tapConfirm();
  EXPECT_EQ(UserDataManager::getInstance().user()->nickname(), "벨쿠 빵집 12") << "spaces kept as typed";
  EXPECT_EQ(seen, std::vector<std::string>{"hide"});
  EXPECT_TRUE(toasts().empty());
}

}  // namespace
}  // namespace velku::test
