/*
 * Builds one text field from a layout node and forwards later changes to it. The helpers turn
 * alignment words and colour texts into platform values, and a word they do not know gives
 * centring instead of an error. Once onDispose() has dropped the field, the setters do nothing and
 * text() is empty.
 */
#include "view/ui/UILabel.h"

#include <cstdlib>
#include <map>

#include "data/vo/ValueConversion.h"
#include "view/ui/TextFieldFactory.h"

namespace velku {

namespace {

constexpr unsigned long RGB_MASK = 0xFFFFFF;

platform::HAlign hAlignOf(const std::string& text) {
  static const std::map<std::string, platform::HAlign> aligns = {{"left", platform::HAlign::Left},
                                                                 {"right", platform::HAlign::Right}};
  // Matching is exact, so a missing key, "center" and "Left" each end as Center.
  const auto found = aligns.find(text);
  return found != aligns.end() ? found->second : platform::HAlign::Center;
}

platform::VAlign vAlignOf(const std::string& text) {
  static const std::map<std::string, platform::VAlign> aligns = {{"top", platform::VAlign::Top},
                                                                 {"bottom", platform::VAlign::Bottom}};
  const auto found = aligns.find(text);
  return found != aligns.end() ? found->second : platform::VAlign::Center;
}

}  // namespace

platform::Color UILabel::readColor(const nlohmann::json& value) {
  // A number becomes its decimal digits, to be read as hexadecimal like a string: 123456 gives
  // 0x123456. Null, booleans, arrays and objects give 0.
  const std::string text = value.is_string() ? value.get<std::string>() : (value.is_number() ? value.dump() : "0");
  // Parsing stops at the first character that is not a hexadecimal digit, so "#ffffff" gives 0. A
  // value too large for the type saturates to all ones, which the mask turns into 0xFFFFFF. An
  // eight-digit "ff336699" keeps only 0x336699.
  const unsigned long long hex = std::strtoull(text.c_str(), nullptr, 16);
  return static_cast<platform::Color>(hex & RGB_MASK);
}

UILabel::UILabel(UINode node) : AbstractUIComp(std::move(node)) {
  const auto& config = uiConfig();
  textfield_ = TextFieldFactory::makeTextField(static_cast<float>(ui_node::number(config, "width")),
                                               static_cast<float>(ui_node::number(config, "height")),
                                               vo::readInt(config, "fontsize"), readColor(vo::field(config, "color")));
  textfield_->setName(TEXTFIELD_NAME);
  textfield_->setHAlign(hAlignOf(ui_node::text(config, "hAlign")));
  textfield_->setText(ui_node::text(config, "text"));
  // An unreadable size falls back to 0, which means no glow, as does a negative size or a missing
  // key.
  const double glowSize = ui_node::number(config, "glowSize");
  if (ui_node::has(config, "glowColor") && ui_node::has(config, "glowSize") && glowSize > 0)
    textfield_->setGlow(platform::GlowFilter{readColor(vo::field(config, "glowColor")), 1, static_cast<float>(glowSize), 10});
  addChildAt(textfield_, 0);  // below the node's children
  textfield_->setVAlign(vAlignOf(ui_node::text(config, "vAlign")));
  setTouchable(false);
}

std::string UILabel::text() const { return textfield_ ? textfield_->text() : std::string(); }

void UILabel::setText(std::string text) {
  if (textfield_) textfield_->setText(std::move(text));
}

int UILabel::fontSize() const { return textfield_ ? textfield_->fontSize() : 0; }

void UILabel::setFontSize(int size) {
  if (textfield_) textfield_->setFontSize(size);
}

void UILabel::setColor(platform::Color color) {
  if (textfield_) textfield_->setColor(color);
}

float UILabel::textfieldHeight() const { return textfield_ ? textfield_->height() : 0; }

void UILabel::setTextfieldHeight(float height) {
  if (textfield_) textfield_->setHeight(height);
}

void UILabel::onDispose() {
  textfield_.reset();
  AbstractUIComp::onDispose();
}

}  // namespace velku
