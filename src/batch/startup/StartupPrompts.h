#pragma once

#include <functional>
#include <string>

#include "platform/core/Singleton.h"

namespace velku {

// How start-up steps put a message on the popup layer. The screens set these when the UI root is
// built; until then a prompt is only logged and a toast counts as closed at once.
class StartupPrompts : public platform::Singleton<StartupPrompts> {
 public:
  using ChoicePresenter = std::function<void(const std::string& text, std::function<void()> onYes)>;
  using ToastPresenter = std::function<void(const std::string& text, std::function<void()> onHidden)>;

  // A yes/no popup with the text; `onYes` runs on the yes button; either button closes it.
  void showChoice(const std::string& text, std::function<void()> onYes) const;
  // A toast with the text; `onHidden` runs once the player has closed it.
  void showToast(const std::string& text, std::function<void()> onHidden) const;

  void setChoicePresenter(ChoicePresenter presenter) { choice_ = std::move(presenter); }
  void setToastPresenter(ToastPresenter presenter) { toast_ = std::move(presenter); }

 private:
  friend class platform::Singleton<StartupPrompts>;
  StartupPrompts() = default;

  ChoicePresenter choice_;
  ToastPresenter toast_;
};

}  // namespace velku
