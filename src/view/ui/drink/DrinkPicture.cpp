/*
 * Shows one centred item picture at a time and ties its texture hold to the time it is on display.
 */
#include "view/ui/drink/DrinkPicture.h"

#include "data/asset/SWFDomains.h"
#include "data/constants/LogTag.h"
#include "platform/core/Logger.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"

namespace velku {

std::shared_ptr<platform::Image> DrinkPicture::show(platform::DisplayObjectContainer& holder, const std::string& code,
                                                    bool touchable) {
  release();
  const std::string name = code + ".png";
  hold_.emplace(SWFDomains::SHOP_ITEM_DP, name);
  const auto texture = hold_->texture();
  if (!texture) {
    platform::logWarning(LogTag::USER_INTERFACE, "no picture " + name + " in " + SWFDomains::SHOP_ITEM_DP);
    // Dropping the hold leaves the same empty state as release().
    hold_.reset();
    return nullptr;
  }
  image_ = std::make_shared<platform::Image>(texture);
  // At 40 wide the pivot is 20, which centres the image on the holder's origin.
  image_->setPivotX(image_->width() / 2);
  image_->setPivotY(image_->height() / 2);
  image_->setTouchable(touchable);
  holder.addChild(image_);
  return image_;
}

void DrinkPicture::release() {
  // The image leaves its parent before the hold on its texture ends. With nothing shown, this does
  // nothing.
  if (image_) image_->removeFromParent();
  image_.reset();
  hold_.reset();
}

}  // namespace velku
