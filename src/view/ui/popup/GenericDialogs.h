#pragma once

#include <memory>
#include <string>

#include "view/ui/AbstractPopup.h"
#include "view/ui/IndicationExemptPopup.h"

namespace platform {
class Image;
}

namespace velku {

class TextureValueObject;

// A dialog that any tap closes: on its button, its panel or the backdrop outside it.
class TapToClosePopup : public AbstractPopup {
 public:
  using AbstractPopup::AbstractPopup;

 protected:
  void onClick(UICompEvent& event) override;
};

// A dialog that answers: "yesbtn" sends SELECTED_YES and "nobtn" SELECTED_NO, then either closes it,
// so the opener hears the answer before HIDE_POPUP. Taps elsewhere do nothing.
class AnswerPopup : public AbstractPopup {
 public:
  using AbstractPopup::AbstractPopup;

 protected:
  void onClick(UICompEvent& event) override;
};

struct ToastOptions {
  // The key under which the opener added the toast; cleared in the UI root when the toast goes.
  std::string id;
};

// A message with one confirm button, placed above the bottom banner; it plays a chime when shown.
class ToastPopup : public TapToClosePopup, public IndicationExemptPopup {
 public:
  static constexpr const char* LAYOUT = "toast_popup_config.json";
  static constexpr const char* SHOW_SOUND = "effect_sound_4.mp3";

  explicit ToastPopup(const std::string& text = "", ToastOptions options = {});
  ~ToastPopup() override;

  // The toast built last; the disposal of any toast empties it.
  static ToastPopup* instance();
  // Puts a toast of the text under that key on the popup layer.
  static void showText(const std::string& textKey);

 protected:
  void onDispose() override;

 private:
  std::string id_;
};

// A question with yes and no buttons, placed above the bottom banner.
class ChoiceToastPopup : public AnswerPopup, public IndicationExemptPopup {
 public:
  static constexpr const char* LAYOUT = "yes_no_popup_config.json";

  explicit ChoiceToastPopup(const std::string& text = "");
  ~ChoiceToastPopup() override;

  // The yes/no dialog built last; the disposal of any of them empties it.
  static ChoiceToastPopup* instance();
  // Shows the component, named "layout", centred in the dialog in place of the text.
  void applyUILayout(const std::shared_ptr<platform::DisplayObject>& component);

 protected:
  void onDispose() override;
};

// A yes/no question beside the picture of the item it is about.
class PurchaseConfirmPopup : public AnswerPopup {
 public:
  static constexpr const char* LAYOUT = "purchase_confirm_popup.json";

  PurchaseConfirmPopup(const std::string& itemCode, const std::string& text);

 protected:
  void onDispose() override;

 private:
  std::shared_ptr<TextureValueObject> record_;
};

// "Not enough cash; go and charge?" with yes and no.
class NotEnoughCashPopup : public AnswerPopup {
 public:
  static constexpr const char* LAYOUT = "not_enough_cash_popup_config.json";
  NotEnoughCashPopup() : AnswerPopup(LAYOUT) {}
};

// "Not enough hearts; help friends to get some."
class NotEnoughHeartPopup : public TapToClosePopup {
 public:
  static constexpr const char* LAYOUT = "not_enough_heart_popup.json";
  NotEnoughHeartPopup() : TapToClosePopup(LAYOUT) {}
};

// A failure message under the failure icon.
class FailPopup : public TapToClosePopup {
 public:
  static constexpr const char* LAYOUT = "fail_popup.json";
  explicit FailPopup(const std::string& text);
};

}  // namespace velku
