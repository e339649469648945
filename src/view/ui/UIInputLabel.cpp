/*
 * Wraps a native text editor as a layout component: the node gives its box, font size, colour and
 * first text, and later calls go straight to the editor.
 */
#include "view/ui/UIInputLabel.h"

#include "data/vo/ValueConversion.h"
#include "view/ui/TextFieldFactory.h"

namespace velku {

UIInputLabel::UIInputLabel(UINode node) : AbstractUIComp(std::move(node)) {
  // The mask on the colour keeps its low 24 bits, so a read value of -1 becomes 0xFFFFFF.
  const auto& config = uiConfig();
  // Unlike a label's, the editor's colour is a plain number.
  textfield_ = TextFieldFactory::makeTextInput(static_cast<float>(ui_node::number(config, "width")),
                                               static_cast<float>(ui_node::number(config, "height")),
                                               vo::readInt(config, "fontsize"),
                                               static_cast<platform::Color>(vo::readInt(config, "color")) & 0xFFFFFF);
  textfield_->setText(ui_node::text(config, "text"));
  addChild(textfield_);
}

void UIInputLabel::setText(std::string text) {
  // After disposal the pointer is null and the new text is dropped.
  if (textfield_) textfield_->setText(std::move(text));
}

void UIInputLabel::onDispose() {
  textfield_.reset();
  AbstractUIComp::onDispose();
}

}  // namespace velku
