/*
 * Fills the title layout with the version and, for the Korean language code, prepares the
 * agreement boxes, hides the login button and runs the callback. The status text comes later: the
 * screen waits for its own ADDED event and then starts a timer on the main juggler.
 */
#include "view/splash/TitleSplash.h"

#include "data/TextDataManager.h"
#include "data/constants/GameConstants.h"
#include "data/constants/LanguageConstants.h"
#include "platform/anim/Juggler.h"
#include "platform/core/Settings.h"
#include "platform/display/DisplayEvent.h"
#include "view/RootStageView.h"
#include "view/ui/UILabel.h"
#include "view/ui/UILayoutParser.h"

namespace velku {

namespace {

// The account host is a setting ("account_host"), empty unless an installation sets it.
std::string accountPage(const char* path) { return platform::Settings::getInstance().get("account_host") + path; }

}  // namespace

TitleSplash::TitleSplash(const std::function<void()>& callback)
    : AbstractUIComp(UILayoutParser::getLayoutJson(UILayoutParser::embeddedFolder() + "title_config.json")) {
  if (auto version = label("versionTf")) version->setText("Ver " + GameConstants::GAME_VERSION());
  if (GameConstants::LANG_CODE == LanguageConstants::KR) {
    // Each tuple points to the member to fill, so one loop serves both boxes; a box that the
    // layout lacks leaves its record null.
    for (auto [record, id, page] : {std::tuple{&rule1_, "rule1", PRIVACY_PAGE}, std::tuple{&rule2_, "rule2", TERMS_PAGE}}) {
      if (auto box = findChildByID(id)) {
        *record = std::make_unique<InGameRuleBox>(box, accountPage(page));
        box->setVisible(false);
      }
    }
    if (auto login = findChildByID("loginBtn")) login->setVisible(false);
    if (auto status = label("logInTf")) status->setText("");
    // This runs inside the constructor, so the caller has no pointer to the screen yet and the
    // callback must not count on one.
    if (callback) callback();
  }
  RootStageView::getInstance().readyToExit();
  addEventListener(platform::DisplayEvent::ADDED, [this](platform::Event& event) { onAdded(event); });
}

std::shared_ptr<UILabel> TitleSplash::label(const std::string& id) const {
  return std::dynamic_pointer_cast<UILabel>(findChildByID(id));
}

void TitleSplash::onAdded(platform::Event& event) {
  // An ADDED event with another target, such as a child, is not the screen's own joining. It is
  // passed over before the listener is removed, so the real one still starts the timer.
  if (event.target() != this) return;
  // Joining a parent a second time does not start another timer.
  removeEventListeners(platform::DisplayEvent::ADDED);
  // The weak pointer lets the timer end without effect when the label is gone by then or was never
  // in the layout.
  std::weak_ptr<UILabel> status = label("logInTf");
  auto self = std::static_pointer_cast<TitleSplash>(sharedFromThis());
  platform::Juggler::main().tween(self, STATUS_DELAY, platform::TweenOptions().onComplete([status] {
    if (auto field = status.lock()) field->setText(TextDataManager::getInstance().getText("로딩 중..."));
  }));
}

}  // namespace velku
