#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"

namespace platform {
class NineSliceImage;
class TextField;
}  // namespace platform

namespace velku {

class TextureHold;

// The speech bubble over a customer: the stretchable "drink_comment" picture with the words on
// it; a longer text makes the bubble taller.
class CommentOverlay : public platform::Sprite {
 public:
  static inline const std::string PICTURE = "drink_comment.png";

  explicit CommentOverlay(const std::string& text);
  ~CommentOverlay() override;

  const std::string& text() const;
  void dispose() override;

 private:
  std::unique_ptr<TextureHold> texture_;
  std::shared_ptr<platform::NineSliceImage> background_;
  std::shared_ptr<platform::TextField> field_;
};

}  // namespace velku
