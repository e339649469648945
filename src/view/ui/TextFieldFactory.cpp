/*
 * Builds the platform's text objects with one shared default font, so callers choose only the box,
 * size and colour.
 */
#include "view/ui/TextFieldFactory.h"

#include "platform/display/FontRegistry.h"
#include "platform/display/TextField.h"
#include "platform/native/NativeTextEditor.h"

namespace velku {

std::shared_ptr<platform::TextField> TextFieldFactory::makeTextField(float width, float height, int fontSize,
                                                                     platform::Color color, const Init& init) {
  auto field = std::make_shared<platform::TextField>(width, height, "", platform::FontRegistry::DEFAULT_FONT, fontSize,
                                                     color);
  // An empty std::function converts to false, so a call without an init skips this; invoking it
  // empty would throw std::bad_function_call.
  if (init) init(*field);
  return field;
}

std::shared_ptr<platform::NativeTextEditor> TextFieldFactory::makeTextInput(float width, float height, int fontSize,
                                                                            platform::Color color) {
  return std::make_shared<platform::NativeTextEditor>(width, height, fontSize, color, platform::FontRegistry::DEFAULT_FONT);
}

}  // namespace velku
