/*
 * Finds a product's texture, holds it and shows it as a single image in a holder. show() first
 * releases the previous picture, then find() fills hold_, and the image is built from the result.
 */
#include "view/ui/production/ProductPicture.h"

#include <algorithm>

#include "data/asset/SWFDomains.h"
#include "data/vo/BreadGroupVO.h"
#include "platform/core/Logger.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/TextureAtlas.h"
#include "util/LogTag.h"

namespace velku {

std::shared_ptr<platform::Texture> ProductPicture::find(const ItemVO& product) {
  const std::string name = product.code() + ".png";
  // Anything that is not a BreadGroupVO is looked up as a single material picture instead of a
  // frame in a sheet.
  if (dynamic_cast<const BreadGroupVO*>(&product) == nullptr) {
    hold_.emplace(SWFDomains::MATERIAL_DP, name);
    if (const auto texture = hold_->texture()) return texture;
    platform::logWarning(LogTag::USER_INTERFACE, "no picture " + name + " in " + SWFDomains::MATERIAL_DP);
    return nullptr;
  }
  const std::string sheet = product.type() + "_sheet.png";
  hold_.emplace(SWFDomains::BREAD_DP, sheet);
  const auto atlas = hold_->atlas();
  const auto frames = atlas ? atlas->getTextures(name) : std::vector<std::shared_ptr<platform::Texture>>{};
  if (!frames.empty()) return frames.front();
  platform::logWarning(LogTag::USER_INTERFACE, "no picture " + name + " in " + sheet);
  return nullptr;
}

bool ProductPicture::show(platform::DisplayObjectContainer& holder, const ItemVO& product, int index) {
  release();
  const auto texture = find(product);
  if (!texture) {
    // find() leaves its hold in place even when it fails, so it is dropped here.
    hold_.reset();
    return false;
  }
  image_ = std::make_shared<platform::Image>(texture);
  // With the pivot in the middle, an 80 by 60 image is centred on the holder's origin by a pivot
  // of 40, 30.
  image_->setPivotX(image_->width() / 2);
  image_->setPivotY(image_->height() / 2);
  image_->setTouchable(false);
  if (index < 0)
    holder.addChild(image_);
  else
    holder.addChildAt(image_, std::min(index, holder.numChildren()));
  return true;
}

void ProductPicture::release() {
  // The image leaves its parent before the texture hold is dropped. With nothing shown this does
  // nothing, so repeated calls are fine.
  if (image_) image_->removeFromParent();
  image_.reset();
  hold_.reset();
}

}  // namespace velku
