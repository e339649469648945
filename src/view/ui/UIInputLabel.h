#pragma once

#include <memory>
#include <string>

#include "platform/native/NativeTextEditor.h"
#include "view/ui/AbstractUIComp.h"

namespace velku {

// The native single-line text editor placed by a layout node; a touch on it gives it the focus.
class UIInputLabel : public AbstractUIComp {
 public:
  explicit UIInputLabel(UINode node);

  std::string text() const { return textfield_ ? textfield_->text() : std::string(); }
  void setText(std::string text);
  const std::shared_ptr<platform::NativeTextEditor>& textfield() const { return textfield_; }

 protected:
  void onDispose() override;

 private:
  std::shared_ptr<platform::NativeTextEditor> textfield_;
};

}  // namespace velku
