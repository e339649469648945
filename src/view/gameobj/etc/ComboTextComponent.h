#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Geometry.h"

namespace platform {
class TextField;
}  // namespace platform

namespace velku {

// The floating "N Combo!" of a take-out collected in fever. The count is the fever combo at the
// moment the label is made, before that take-out is counted.
class ComboTextComponent : public platform::Sprite {
 public:
  static constexpr float WIDTH = 100;
  static constexpr float HEIGHT = 30;
  static constexpr int FONT_SIZE = 18;
  static constexpr double RISE_SECONDS = 2;
  static constexpr float RISE = 100;

  ComboTextComponent();
  const std::string& text() const;

  // A new label on the UI root at that stage point; it rises and fades away, then goes.
  static std::shared_ptr<ComboTextComponent> showAt(platform::Point stagePoint);

 private:
  std::shared_ptr<platform::TextField> field_;
};

}  // namespace velku
