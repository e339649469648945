/*
 * Provides the small dialogs that screens share: toasts, yes/no questions, a purchase question
 * with a picture and a failure message. Two base classes carry the behaviour: one closes on a
 * finished touch anywhere, the other only on its two named buttons, after sending the answer. The
 * constructors that take a text write it through setMessage, and toasts and choices are then
 * placed above the ad banner. The toast and the choice built last stay reachable through
 * instance() until a disposal or their own destruction empties the entry.
 */
#include "view/ui/popup/GenericDialogs.h"

#include "ad/ADMobManager.h"
#include "data/TextDataManager.h"
#include "data/asset/SWFDomains.h"
#include "data/asset/SoundPlayer.h"
#include "data/asset/TextureDataManager.h"
#include "data/asset/TextureValueObject.h"
#include "data/constants/GameConstants.h"
#include "data/event/PopupEvent.h"
#include "data/event/UICompEvent.h"
#include "platform/core/Logger.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Image.h"
#include "util/LogTag.h"
#include "view/ui/RootUI.h"
#include "view/ui/UILabel.h"

namespace velku {

namespace {

// Toasts and questions sit above the bottom banner while banners are in use.
constexpr double ABOVE_BANNER = 0.38;

// These pointers own nothing, so they have to be emptied before the dialog they point to is gone.
ToastPopup* lastToast = nullptr;
ChoiceToastPopup* lastChoice = nullptr;

// The message, with the dialog moved as far as the text needs to keep it on the stage.
void setMessage(AbstractPopup& popup, const std::string& text) {
  if (auto label = std::dynamic_pointer_cast<UILabel>(popup.findChildByID("descTf1"))) label->setText(text);
  popup.keepInsideStage();
}

void placeAboveBanner(AbstractPopup& popup) {
  // Without banners the dialog keeps the height it already has.
  if (!ADMobManager::getInstance().isAd()) return;
  // On a stage 1000 high this puts the dialog at 380. The move can push an edge off the stage,
  // hence the second keepInsideStage.
  popup.setY(static_cast<float>(GameConstants::SCREEN_HEIGHT * ABOVE_BANNER));
  popup.keepInsideStage();
}

// The catalogue picture of an item, or the quest icon of the same code; null when neither exists.
std::shared_ptr<TextureValueObject> itemPicture(const std::string& code) {
  auto& textures = TextureDataManager::getInstance();
  auto record = textures.findTextureByFilename(SWFDomains::SHOP_ITEM_DP, code + "_DP.png");
  // Having a record does not mean that the picture exists, so the asset itself is asked about
  // before the quest icon is tried.
  if (record->doesAssetExist()) return record;
  record = textures.findTextureByFilename(SWFDomains::QUEST_ICON, code + ".png");
  if (record->doesAssetExist()) return record;
  platform::logWarning(LogTag::USER_INTERFACE, "no picture of " + code + " for the purchase question");
  return nullptr;
}

}  // namespace

void TapToClosePopup::onClick(UICompEvent& event) {
  // The target is not looked at, and AbstractPopup::onClick is not run, unlike in AnswerPopup.
  if (isTouchEnd(event)) back();
}

void AnswerPopup::onClick(UICompEvent& event) {
  AbstractPopup::onClick(event);
  if (!isTouchEnd(event)) return;
  const std::string name = targetName(event);
  if (name != "yesbtn" && name != "nobtn") return;
  // Other names have been turned away above, so whatever is not yes is no from here on.
  PopupEvent answer(name == "yesbtn" ? PopupEvent::SELECTED_YES : PopupEvent::SELECTED_NO);
  dispatchEvent(answer);
  back();
}

ToastPopup::ToastPopup(const std::string& text, ToastOptions options)
    : TapToClosePopup(LAYOUT, false, true), id_(std::move(options.id)) {
  lastToast = this;
  setMessage(*this, text);
  placeAboveBanner(*this);
  // The chime waits until the toast is added to a parent, so one that is built but not shown stays
  // silent.
  addEventListener(platform::DisplayEvent::ADDED, [this](platform::Event& event) {
    if (isOwn(event)) SoundPlayer::playSound(SHOW_SOUND);
  });
}

ToastPopup::~ToastPopup() {
  // A newer toast may have taken the entry since, and it must not lose it when this one is
  // destroyed.
  if (lastToast == this) lastToast = nullptr;
}

ToastPopup* ToastPopup::instance() { return lastToast; }

void ToastPopup::showText(const std::string& textKey) {
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER,
                                         std::make_shared<ToastPopup>(TextDataManager::getInstance().getText(textKey)));
}

void ToastPopup::onDispose() {
  lastToast = nullptr;
  // Clearing the key lets a later toast be opened under it again.
  if (!id_.empty()) RootUI::getInstance().clearID(id_);
  TapToClosePopup::onDispose();
}

ChoiceToastPopup::ChoiceToastPopup(const std::string& text) : AnswerPopup(LAYOUT) {
  lastChoice = this;
  setMessage(*this, text);
  placeAboveBanner(*this);
}

ChoiceToastPopup::~ChoiceToastPopup() {
  if (lastChoice == this) lastChoice = nullptr;
}

ChoiceToastPopup* ChoiceToastPopup::instance() { return lastChoice; }

void ChoiceToastPopup::applyUILayout(const std::shared_ptr<platform::DisplayObject>& component) {
  setMessage(*this, "");
  component->setName("layout");
  const platform::Rectangle& panel = layoutBounds();
  const platform::Rectangle size = component->getBounds(component.get());
  // The bounds of the component need not start at 0, so their offset is taken off. With a panel at
  // x 100 and 400 wide, and an unscaled component 200 wide whose bounds start at -20, x becomes
  // 100 + 100 + 20 = 220. Its left edge then lies at 200, leaving 100 free on either side.
  component->setX(panel.x + (panel.width - size.width) / 2 - size.x);
  component->setY(panel.y + (panel.height - size.height) / 2 - size.y);
  addChild(component);
}

void ChoiceToastPopup::onDispose() {
  lastChoice = nullptr;
  AnswerPopup::onDispose();
}

PurchaseConfirmPopup::PurchaseConfirmPopup(const std::string& itemCode, const std::string& text)
    : AnswerPopup(LAYOUT), record_(itemPicture(itemCode)) {
  setMessage(*this, text);
  const auto holder = findChildByID("holder");
  // Without a picture the question still works, as text alone.
  if (!record_ || !holder) return;
  record_->beginUsing();
  auto picture = std::make_shared<platform::Image>(record_->texture());
  picture->setPivotX(picture->width() / 2);
  picture->setPivotY(picture->height() / 2);
  picture->setTouchable(false);
  holder->addChild(picture);
}

void PurchaseConfirmPopup::onDispose() {
  if (record_) record_->endUsing();
  record_.reset();
  AnswerPopup::onDispose();
}

FailPopup::FailPopup(const std::string& text) : TapToClosePopup(LAYOUT, false, true) { setMessage(*this, text); }

}  // namespace velku
