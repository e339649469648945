/*
 * Builds a named text field from one rectangle: its width and height size the field, its x and y
 * place it. The caller adds it to a parent.
 */
#include "view/splash/SplashWidgets.h"

namespace velku::splash {

std::shared_ptr<platform::TextField> label(const std::string& name, platform::Rectangle box, int fontSize,
                                           platform::Color color, std::string text) {
  auto field = std::make_shared<platform::TextField>(box.width, box.height, std::move(text),
                                                     platform::FontRegistry::DEFAULT_FONT, fontSize, color);
  field->setName(name);
  field->setX(box.x);
  field->setY(box.y);
  return field;
}

}  // namespace velku::splash
