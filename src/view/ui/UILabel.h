#pragma once

#include <memory>
#include <string>

#include "platform/display/TextField.h"
#include "view/ui/AbstractUIComp.h"

namespace velku {

// Text from a layout node: one text field named "textfield". Touches pass through a label to
// whatever lies beneath it.
class UILabel : public AbstractUIComp {
 public:
  static inline const std::string TEXTFIELD_NAME = "textfield";

  explicit UILabel(UINode node);

  // Layout colours are hexadecimal texts ("ffffff", "0x4a2408", "0"), numbers included:
  // "16777215" is 0x16777215, whose low 24 bits 0x777215 are the colour.
  static platform::Color readColor(const nlohmann::json& value);

  std::string text() const;
  // Ignored once the label is disposed.
  void setText(std::string text);
  int fontSize() const;
  void setFontSize(int size);
  void setColor(platform::Color color);
  const std::shared_ptr<platform::TextField>& textfield() const { return textfield_; }
  float textfieldHeight() const;
  void setTextfieldHeight(float height);

 protected:
  void onDispose() override;

 private:
  std::shared_ptr<platform::TextField> textfield_;
};

}  // namespace velku
