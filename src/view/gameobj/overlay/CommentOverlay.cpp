/*
 * Builds the whole bubble in the constructor: it holds the picture, wraps it as a nine-slice
 * background, lays the text field over it and then makes both taller if the words need it. The
 * size is settled there once. Disposal gives the texture back before the sprite itself is taken
 * down.
 */
#include "view/gameobj/overlay/CommentOverlay.h"

#include <algorithm>

#include "data/asset/SWFDomains.h"
#include "data/asset/TextureHold.h"
#include "data/constants/GameConstants.h"
#include "platform/display/NineSliceImage.h"
#include "platform/display/TextField.h"
#include "view/ui/TextFieldFactory.h"

namespace velku {

namespace {

// The stretchable centre of the bubble picture.
const platform::Rectangle BUBBLE_CENTRE{9, 8, 191, 12};

// Sizes drawn for an 800-pixel-wide screen, in whole pixels of this one.
int byScreen(int pixels) { return static_cast<int>(pixels * GameConstants::SCREEN_WIDTH / 800); }

}  // namespace

CommentOverlay::CommentOverlay(const std::string& text)
    : texture_(std::make_unique<TextureHold>(SWFDomains::USER_INTERFACE, PICTURE)) {
  // Fallback size for a picture that has no texture: 9 * 2 + 191 = 209 wide and 8 * 2 + 12 = 28
  // high, so the words still get a field.
  float width = BUBBLE_CENTRE.x * 2 + BUBBLE_CENTRE.width, height = BUBBLE_CENTRE.y * 2 + BUBBLE_CENTRE.height;
  if (const auto texture = texture_->texture()) {
    background_ = std::make_shared<platform::NineSliceImage>(texture, BUBBLE_CENTRE);
    width = background_->width();
    height = background_->height();
    addChild(background_);
  }
  const float top = static_cast<float>(byScreen(10));
  field_ = TextFieldFactory::makeTextField(width, height, byScreen(12), 0, [](platform::TextField& field) {
    field.setHAlign(platform::HAlign::Center);
    field.setVAlign(platform::VAlign::Top);
  });
  field_->setText(text);
  field_->setY(top);
  const float textHeight = field_->textBounds().height;
  // The field begins below the top margin. With height 28 and top 10, a text 30 high exceeds the
  // 18 left, so the bubble becomes 30 + 2 * 10 = 50 high.
  if (textHeight > height - top) {
    field_->setSize(width, textHeight);
    if (background_) background_->setSize(width, std::max(height, textHeight + 2 * top));
  }
  addChild(field_);
}

CommentOverlay::~CommentOverlay() = default;

const std::string& CommentOverlay::text() const { return field_->text(); }

void CommentOverlay::dispose() {
  texture_->release();
  platform::Sprite::dispose();
}

}  // namespace velku
