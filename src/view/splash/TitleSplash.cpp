#include "view/splash/TitleSplash.h"

#include "data/TextDataManager.h"
#include "data/asset/SWFDomains.h"
#include "data/constants/GameConstants.h"
#include "data/constants/LanguageConstants.h"
#include "platform/anim/Juggler.h"
#include "platform/core/Settings.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Image.h"
#include "view/RootStageView.h"
#include "view/splash/SplashWidgets.h"

namespace velku {

namespace {

constexpr platform::Color BROWN = 0x6B3A1E;

// An agreement box: the frame, its text, the check mark and the view button.
std::shared_ptr<platform::Sprite> ruleBox(const std::string& name, float y, const std::string& text) {
  auto box = std::make_shared<platform::Sprite>();
  box->setName(name);
  box->setX(390);
  box->setY(y);
  box->addChild(std::make_shared<platform::Quad>(500, 56, 0xFFF7E6));
  auto tick = std::make_shared<platform::Quad>(36, 36, 0x5AA843);
  tick->setName("checkBtn");
  tick->setX(10);
  tick->setY(10);
  box->addChild(tick);
  box->addChild(splash::label("ruleTf", {56, 0, 320, 56}, 22, BROWN, text));
  auto view = std::make_shared<platform::Sprite>();
  view->setName("viewBtn");
  view->setX(390);
  view->setY(8);
  view->addChild(std::make_shared<platform::Quad>(100, 40, 0xC8553D));
  view->addChild(splash::label("viewTf", {0, 0, 100, 40}, 20, 0xFFFFFF, "보기"));
  box->addChild(view);
  return box;
}

std::string accountPage(const char* path) { return platform::Settings::getInstance().get("account_host") + path; }

}  // namespace

TitleSplash::TitleSplash(const std::function<void()>& callback) : background_(SWFDomains::INTRO_SPLASH, "title.jpg") {
  build();
  auto versionTf = std::static_pointer_cast<platform::TextField>(getChildByName("versionTf"));
  versionTf->setText("Ver " + GameConstants::GAME_VERSION());
  if (GameConstants::LANG_CODE == LanguageConstants::KR) {
    rule1_ = std::make_unique<InGameRuleBox>(
        std::static_pointer_cast<platform::DisplayObjectContainer>(getChildByName("rule1")), accountPage(PRIVACY_PAGE));
    rule2_ = std::make_unique<InGameRuleBox>(
        std::static_pointer_cast<platform::DisplayObjectContainer>(getChildByName("rule2")), accountPage(TERMS_PAGE));
    rule1_->ruleBox()->setVisible(false);
    rule2_->ruleBox()->setVisible(false);
    getChildByName("loginBtn")->setVisible(false);
    logInTf_->setText("");
    if (callback) callback();
  }
  RootStageView::getInstance().readyToExit();
  addEventListener(platform::DisplayEvent::ADDED, [this](platform::Event& event) { onAdded(event); });
}

void TitleSplash::build() {
  addChild(std::make_shared<platform::Image>(background_.texture()));
  addChild(splash::label("versionTf", {1000, 670, 260, 36}, 22, BROWN));
  logInTf_ = addChild(splash::label("logInTf", {390, 600, 500, 40}, 26, BROWN));
  auto loginBtn = std::make_shared<platform::Sprite>();
  loginBtn->setName("loginBtn");
  loginBtn->setX(540);
  loginBtn->setY(520);
  loginBtn->addChild(std::make_shared<platform::Quad>(200, 64, 0xF4B860));
  addChild(loginBtn);
  addChild(ruleBox("rule1", 440, "개인정보 취급 방침 동의"));
  addChild(ruleBox("rule2", 510, "게임 서비스 이용 약관 동의"));
}

void TitleSplash::onAdded(platform::Event& event) {
  if (event.target() != this) return;
  removeEventListeners(platform::DisplayEvent::ADDED);
  std::weak_ptr<platform::TextField> status = logInTf_;
  auto self = std::static_pointer_cast<TitleSplash>(sharedFromThis());
  platform::Juggler::main().tween(self, STATUS_DELAY, platform::TweenOptions().onComplete([status] {
    if (auto field = status.lock()) field->setText(TextDataManager::getInstance().getText("로딩 중..."));
  }));
}

void TitleSplash::dispose() {
  background_.release();
  platform::Sprite::dispose();
}

}  // namespace velku
