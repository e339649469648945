/*
 * Builds the options screen from the pages of one tab menu and routes button taps by the name of
 * their target. The constructor fills the pages and then selects the requested tab. Switch changes
 * go to their managers at once, but the music and effect flags are written out by saveConfig()
 * when hide() or back() runs. Coupon and log-out requests run as batches, and log-out starts only
 * after the player says yes.
 */
#include "view/ui/config/ConfigPopup.h"

#include "ad/IgawManager.h"
#include "batch/coupon/CouponSteps.h"
#include "batch/logout/LogoutSteps.h"
#include "data/ConfigConstant.h"
#include "data/ConfigurationDataManager.h"
#include "data/TextDataManager.h"
#include "data/UserDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/event/PopupEvent.h"
#include "data/event/ToggleUIEvent.h"
#include "data/event/UICompEvent.h"
#include "data/vo/UserVO.h"
#include "platform/app/NativeApplication.h"
#include "platform/core/Settings.h"
#include "platform/display/Touch.h"
#include "platform/native/Clipboard.h"
#include "platform/native/SystemBrowser.h"
#include "service/LocalNotificationManager.h"
#include "view/ui/RootUI.h"
#include "view/ui/UIInputLabel.h"
#include "view/ui/UILabel.h"
#include "view/ui/UITabMenu.h"
#include "view/ui/UIToggle.h"
#include "view/ui/popup/GenericDialogs.h"
#include "view/ui/popup/PopupLayerToast.h"

namespace velku {

namespace {

// The flag of each switch row, top to bottom.
constexpr std::array<const char*, 3> SWITCH_FLAGS = {ConfigConstant::BACKGROUND_MUSIC, ConfigConstant::SOUND_EFFECT,
                                                     ConfigConstant::BAKE_PUSH_NOTIFICATION};

std::string text(const std::string& key) { return TextDataManager::getInstance().getText(key); }

// A null holder, a missing child or a child that is no label leaves the screen unchanged, so
// callers can pass the result of face() unchecked.
void setLabel(const std::shared_ptr<AbstractUIComp>& holder, const std::string& id, const std::string& value) {
  if (!holder) return;
  if (const auto label = std::dynamic_pointer_cast<UILabel>(holder->findChildByID(id))) label->setText(value);
}

void openBoard(const char* path) {
  platform::SystemBrowser::getInstance().open(platform::Settings::getInstance().get(ConfigPopup::BOARD_HOST_SETTING) + path);
}

}  // namespace

// The base class is given the layout first, because the lookups below search its children. The
// coupon input is kept for redeemCoupon() and stays null when the page or the field is absent. A
// tab id that the menu does not know leaves the menu's own selection.
ConfigPopup::ConfigPopup(const std::string& tab) : AbstractPopup(LAYOUT) {
  buildSwitches();
  if (const auto coupon = face(ConfigTabConst::COUPON_TAB))
    couponInput_ = std::dynamic_pointer_cast<UIInputLabel>(coupon->findChildByID("inputTf"));
  userId_ = UserDataManager::getInstance().user()->uid();
  setLabel(face(ConfigTabConst::INFO_TAB), "kakaoIdTf", userId_);
  setLabel(face(ConfigTabConst::INFO_TAB), "versionTf", versionText());
  if (const auto tabs = std::dynamic_pointer_cast<UITabMenu>(findChildByID("tabmenu")))
    if (const auto first = tabs->findTabByID(tab)) tabs->setCurrentActive(first);
}

ConfigPopup::~ConfigPopup() = default;

// Gives "1.2.10 r1". VERSION in the header spells the same text separately, so the two have to be
// changed together.
std::string ConfigPopup::versionText() {
  constexpr int MAJOR = 1, MINOR = 2, REVISION = 10, SUB_REVISION = 1;
  return std::to_string(MAJOR) + "." + std::to_string(MINOR) + "." + std::to_string(REVISION) + " r" +
         std::to_string(SUB_REVISION);
}

// Looks in the active sprite of the named tab, whichever tab is selected at the moment, so the
// constructor can fill several pages before it picks one. For "tab2" the page id is "tab2_page". A
// missing menu, tab, sprite or page gives null.
std::shared_ptr<AbstractUIComp> ConfigPopup::face(const std::string& tab) const {
  const auto tabs = std::dynamic_pointer_cast<UITabMenu>(findChildByID("tabmenu"));
  const auto found = tabs ? tabs->findTabByID(tab) : nullptr;
  const auto look = found ? found->activeSprite() : nullptr;
  return look ? look->findChildByID(tab + "_page") : nullptr;
}

void ConfigPopup::buildSwitches() {
  const auto page = face(ConfigTabConst::CONFIG_TAB);
  if (!page) return;
  const ConfigurationDataManager& config = ConfigurationDataManager::getInstance();
  for (std::size_t row = 0; row < SWITCH_FLAGS.size(); ++row) {
    // Rows count from 0 but the layout ids from 1: row 0 uses "ONbtn_act1" and flag
    // BACKGROUND_MUSIC. The order of SWITCH_FLAGS must therefore match the layout.
    const std::string n = std::to_string(row + 1);
    const auto onActive = page->findChildByID("ONbtn_act" + n), onInactive = page->findChildByID("ONbtn_inact" + n);
    const auto offActive = page->findChildByID("OFFbtn_act" + n), offInactive = page->findChildByID("OFFbtn_inact" + n);
    // A row that lacks one of its four parts gets no toggle, and its entry in switches_ stays
    // null.
    if (!onActive || !onInactive || !offActive || !offInactive) continue;
    auto toggle = std::make_shared<UIToggle>(onActive, onInactive, offActive, offInactive);
    // The stored flag is applied before the listener is added, so an event raised by this call
    // would not reach onSwitchChanged().
    toggle->setFirstState(config.getConfigFlag(SWITCH_FLAGS[row]));
    toggle->addEventListener(ToggleUIEvent::TOGGLE_CHANGED, [this, row](platform::Event&) { onSwitchChanged(row); });
    switches_[row] = std::move(toggle);
  }
}

// Runs from a toggle's own listener, so switches_[row] is set by then. The first state means on.
void ConfigPopup::onSwitchChanged(std::size_t row) {
  const bool on = switches_[row]->isFirstState();
  // This compares pointers, not text; it works because the array entry was initialised from this
  // same constant.
  if (SWITCH_FLAGS[row] == ConfigConstant::BAKE_PUSH_NOTIFICATION) {
    LocalNotificationManager::getInstance().setNotificationSwitch(on);
    if (!on) IgawManager::getInstance().opsLiveOff();
  } else {
    ConfigurationDataManager::getInstance().setConfigFlag(SWITCH_FLAGS[row], on);
  }
}

void ConfigPopup::onClick(UICompEvent& event) {
  const platform::TouchEvent* touches = event.touchEvent();
  // Acts when a lone touch ends; other phases and touches with several fingers are dropped before
  // the base class sees them.
  if (!isTouchEnd(event) || !touches || touches->touches().size() != 1) return;
  AbstractPopup::onClick(event);
  const std::string name = targetName(event);
  if (name == "cuponbtn") {
    redeemCoupon();
  } else if (name == "logoutBtn") {
    askToLogOut();
  } else if (name == "quitbtn") {
    RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, std::make_shared<ChoiceToastPopup>(text("#UI_TEXT_000061")));
  } else if (name == "copybtn") {
    platform::Clipboard::getInstance().setText(userId_);
  } else if (name == "copyTicketCodebtn") {
    platform::Clipboard::getInstance().setText(UserDataManager::getInstance().user()->ticketCode());
  } else if (name == "reportBtn") {
    openBoard(HELP_PATH);
  } else if (name == "communityBtn") {
    openBoard(FRONT_PATH);
  }
}

void ConfigPopup::redeemCoupon() {
  // A missing input field counts as an empty coupon, and an empty coupon sends no request.
  const std::string coupon = couponInput_ ? couponInput_->text() : std::string();
  if (coupon.empty()) return;
  auto param = std::make_shared<BatchParam>();
  param->set(BatchParameterType::COUPON, coupon);
  std::make_shared<RequestCouponBatch>()->startBatch(param);
}

// Log-out wipes the only save, so it is asked first.
void ConfigPopup::askToLogOut() {
  auto question = std::make_shared<ChoiceToastPopup>(text(LOG_OUT_QUESTION));
  question->addEventListener(PopupEvent::SELECTED_YES, [](platform::Event&) { logOut(); });
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, question);
}

// Static, and its callbacks capture nothing, so the batch can finish after the options screen has
// gone.
void ConfigPopup::logOut() {
  std::make_shared<KakaoLogoutBatch>()->startBatch(std::make_shared<BatchParam>(), [](BatchParamPtr done) {
    // Anything but a true result shows the failure toast and leaves the game running.
    if (done->get<bool>(BatchParameterType::RESULT) != true) {
      PopupLayerToast::show(text("#UI_TEXT_000060"));
      return;
    }
    const auto toast = PopupLayerToast::show(text("#UI_TEXT_000059"));
    // The exit hangs on the toast's HIDE_POPUP event, so that the player can read the message
    // before the application ends.
    toast->addEventListener(PopupEvent::HIDE_POPUP, [](platform::Event&) { platform::NativeApplication::getInstance().exit(); });
  });
}

void ConfigPopup::saveFlags() { ConfigurationDataManager::getInstance().saveConfig(); }

void ConfigPopup::hide() {
  // Saving comes before the base class closes the screen; back() keeps the same order, so both
  // ways out store the flags.
  saveFlags();
  AbstractPopup::hide();
}

void ConfigPopup::back() {
  saveFlags();
  AbstractPopup::back();
}

}  // namespace velku
