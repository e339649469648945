#pragma once

#include <functional>
#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "view/splash/InGameRuleBox.h"
#include "view/splash/TextureHold.h"

namespace platform {
class TextField;
}

namespace velku {

// The title screen: the game's version, a status label and the two agreement boxes, which stay
// hidden (the terms are accepted through the native dialog). It calls its callback once while it
// is built. Three seconds after it joins a parent its status label takes the text of the key
// "로딩 중...".
class TitleSplash : public platform::Sprite {
 public:
  static constexpr const char* PRIVACY_PAGE = "/kakao_release/infoAgreements.php";
  static constexpr const char* TERMS_PAGE = "/kakao_release/userAgreements.php";
  static constexpr double STATUS_DELAY = 3.0;

  explicit TitleSplash(const std::function<void()>& callback);
  void dispose() override;

  const InGameRuleBox& privacyBox() const { return *rule1_; }
  const InGameRuleBox& termsBox() const { return *rule2_; }

 private:
  void build();
  void onAdded(platform::Event& event);

  TextureHold background_;
  std::shared_ptr<platform::TextField> logInTf_;
  std::unique_ptr<InGameRuleBox> rule1_;
  std::unique_ptr<InGameRuleBox> rule2_;
};

}  // namespace velku
