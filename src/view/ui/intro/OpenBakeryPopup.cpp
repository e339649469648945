/*
 * Asks for the name of a new bakery, checks it and starts the batch that creates the shop; a plain
 * congratulation popup stands beside it. A tap on "confirm" leads through name() and two local
 * checks to the batch, whose result either closes the popup or brings up a toast. The naming_ flag
 * spans the time from the start of the batch to its answer.
 */
#include "view/ui/intro/OpenBakeryPopup.h"

#include <algorithm>

#include "batch/startup/NewUserSteps.h"
#include "data/TextDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/GameErrorCode.h"
#include "data/constants/GameErrorVO.h"
#include "data/event/UICompEvent.h"
#include "platform/native/NativeTextEditor.h"
#include "view/ui/RootUI.h"
#include "view/ui/UIInputLabel.h"
#include "view/ui/UILabel.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {

namespace {

// Counts characters, not bytes, by skipping UTF-8 continuation bytes, whose top two bits are 10.
// "가a" takes four bytes, but two of them are continuation bytes, so the result is 2.
std::size_t codePoints(const std::string& utf8) {
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

}  // namespace

OpenBakeryPopup::OpenBakeryPopup() : AbstractPopup(LAYOUT) {
  input_ = std::dynamic_pointer_cast<UIInputLabel>(findChildByID("inputTf"));
  if (input_ && input_->textfield()) {
    input_->setText("");
    input_->textfield()->setMaxChars(MAX_NAME_LENGTH);
    input_->textfield()->setRestriction(ALLOWED_CHARACTERS);
  }
}

std::string OpenBakeryPopup::name() const {
  if (!input_ || !input_->textfield()) return {};
  // A Hangul syllable still being composed is not yet part of text(), so it is joined on; without
  // it a tap on "confirm" would lose the last syllable.
  return input_->textfield()->text() + input_->textfield()->composition();
}

void OpenBakeryPopup::onClick(UICompEvent& event) {
  if (isTouchEnd(event) && targetName(event) == "confirm") confirm();
}

void OpenBakeryPopup::toast(const std::string& textCode) {
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER,
                                         std::make_shared<ToastPopup>(TextDataManager::getInstance().getText(textCode)));
}

void OpenBakeryPopup::confirm() {
  // Further taps are ignored until the running batch answers, so one name is not submitted twice.
  if (naming_) return;
  const std::string typed = name();
  if (typed.empty()) return toast(EMPTY_NAME_TEXT);
  // The field's own limit is set on the text field, but the name checked here also includes the
  // composition, so the length of the sum is tested again. Eight characters pass, nine do not.
  if (codePoints(typed) > MAX_NAME_LENGTH) return toast(LONG_NAME_TEXT);
  naming_ = true;
  auto param = std::make_shared<BatchParam>();
  param->set(BatchParameterType::SHOP_NAME, typed);
  // The callback holds this strong pointer, so the popup object outlives the batch even if it is
  // taken off the screen meanwhile.
  auto self = std::static_pointer_cast<OpenBakeryPopup>(sharedFromThis());
  std::make_shared<OpenNewUserBatch>()->startBatch(param, [self](BatchParamPtr result) {
    // Cleared before any return below, so that after a failure the player can try another name.
    self->naming_ = false;
    if (self->isDisposed()) return;
    if (result && result->getOr<bool>(BatchParameterType::RESULT, false)) return self->back();
    const auto error = result ? result->get<GameErrorVO>(BatchParameterType::ERROR) : nullptr;
    // An invalid name gets its own text, any other error the general one. A failure without an
    // error object shows no toast.
    if (error) toast(error->code() == GameErrorCode::PARAM_INVALID_ERROR ? INVALID_NAME_TEXT : NAMING_FAILED_TEXT);
  });
}

BakeryOpenCongratulationPopup::BakeryOpenCongratulationPopup() : TapToClosePopup(LAYOUT) {
  if (const auto label = std::dynamic_pointer_cast<UILabel>(findChildByID("descTf1"))) label->setText("빵집 오픈을 축하합니다!");
}

}  // namespace velku
