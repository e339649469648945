#pragma once

#include <functional>
#include <memory>

#include "platform/display/Geometry.h"

namespace platform {
class NativeTextEditor;
class TextField;
}  // namespace platform

namespace velku {

// Text objects in the game's bold font "JejuGothic".
class TextFieldFactory {
 public:
  using Init = std::function<void(platform::TextField&)>;

  // An empty text field of that box, size and RGB colour; `init`, when given, sees it first.
  static std::shared_ptr<platform::TextField> makeTextField(float width, float height, int fontSize,
                                                            platform::Color color = 0, const Init& init = {});
  // The native single-line text editor, text centred.
  static std::shared_ptr<platform::NativeTextEditor> makeTextInput(float width, float height, int fontSize,
                                                                   platform::Color color = 0);
};

}  // namespace velku
