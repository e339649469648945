#pragma once

#include <string>

#include "view/ui/AbstractPopup.h"
#include "view/ui/IndicationExemptPopup.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {

class UIInputLabel;

// The naming of a new bakery: the name typed into "inputTf" (at most 8 characters of Hangul,
// Latin letters, digits and the space) is taken by a tap on "confirm". The popup closes only once
// the bakery is named; it has no other way out.
class OpenBakeryPopup : public AbstractPopup, public IndicationExemptPopup {
 public:
  static constexpr const char* LAYOUT = "open_bakery_config.json";
  static constexpr int MAX_NAME_LENGTH = 8;
  static inline const std::string ALLOWED_CHARACTERS = "ㄱ-힣 A-Z a-z 0-9";
  static constexpr const char* EMPTY_NAME_TEXT = "#UI_TEXT_000098";
  static constexpr const char* LONG_NAME_TEXT = "#UI_TEXT_000099";
  static constexpr const char* INVALID_NAME_TEXT = "#UI_TEXT_000100";
  static constexpr const char* NAMING_FAILED_TEXT = "#UI_TEXT_000101";

  OpenBakeryPopup();

  // The text that "confirm" would take: the typed text with any composition still under way.
  std::string name() const;

 protected:
  void onClick(UICompEvent& event) override;

 private:
  void confirm();
  static void toast(const std::string& textCode);

  std::shared_ptr<UIInputLabel> input_;
  bool naming_ = false;
};

// "빵집 오픈을 축하합니다!": any touch closes it, the backdrop's too.
class BakeryOpenCongratulationPopup : public TapToClosePopup, public IndicationExemptPopup {
 public:
  static constexpr const char* LAYOUT = "bakery_open_congratulation_popup.json";
  BakeryOpenCongratulationPopup();
};

}  // namespace velku
