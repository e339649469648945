#pragma once

#include <array>
#include <memory>
#include <string>

#include "view/ui/AbstractPopup.h"

namespace velku {

class UIToggle;
class UIInputLabel;

struct ConfigTabConst {
  static constexpr const char* INFO_TAB = "tab1";
  static constexpr const char* CONFIG_TAB = "tab2";
  static constexpr const char* COUPON_TAB = "tab3";
};

// The options screen: the account id and version, the music, effect and bake-notification
// switches (saved under "config" when the screen is closed), the coupon input, log-out, the
// clipboard buttons and the community board.
class ConfigPopup : public AbstractPopup {
 public:
  static constexpr const char* LAYOUT = "config_layout.json";
  static constexpr const char* VERSION = "1.2.10 r1";
  static constexpr const char* BOARD_HOST_SETTING = "community_board_host";
  static constexpr const char* HELP_PATH = "/velkubakery/help";
  static constexpr const char* FRONT_PATH = "/velkubakery";
  static constexpr const char* LOG_OUT_QUESTION = "#UI_TEXT_000062";

  explicit ConfigPopup(const std::string& tab = ConfigTabConst::INFO_TAB);
  ~ConfigPopup() override;

  static std::string versionText();
  // Both save the option flags first.
  void hide() override;
  void back() override;

 protected:
  void onClick(UICompEvent& event) override;

 private:
  std::shared_ptr<AbstractUIComp> face(const std::string& tab) const;
  void buildSwitches();
  void onSwitchChanged(std::size_t row);
  void redeemCoupon();
  static void askToLogOut();
  static void logOut();
  static void saveFlags();

  std::array<std::shared_ptr<UIToggle>, 3> switches_;
  std::shared_ptr<UIInputLabel> couponInput_;
  std::string userId_;
};

}  // namespace velku
