#pragma once

#include <functional>
#include <memory>

#include "view/splash/InGameRuleBox.h"
#include "view/ui/AbstractUIComp.h"

namespace velku {

class UILabel;

// The title screen, from "title_config.json": the game's version, a status label and the two
// agreement boxes, which stay hidden (the terms are accepted through the native notice). It calls
// its callback once while it is built. Three seconds after it joins a parent its status label
// takes the text of the key "로딩 중...".
class TitleSplash : public AbstractUIComp {
 public:
  static constexpr const char* PRIVACY_PAGE = "/kakao_release/infoAgreements.php";
  static constexpr const char* TERMS_PAGE = "/kakao_release/userAgreements.php";
  static constexpr double STATUS_DELAY = 3.0;

  explicit TitleSplash(const std::function<void()>& callback);

  // Null until the boxes are set up (only for the Korean build).
  const InGameRuleBox* privacyBox() const { return rule1_.get(); }
  const InGameRuleBox* termsBox() const { return rule2_.get(); }

 private:
  void onAdded(platform::Event& event);
  std::shared_ptr<UILabel> label(const std::string& id) const;

  std::unique_ptr<InGameRuleBox> rule1_;
  std::unique_ptr<InGameRuleBox> rule2_;
};

}  // namespace velku
