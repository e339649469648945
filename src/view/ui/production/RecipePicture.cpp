/*
 * Places a recipe's frame in a holder while keeping its sheet held. Only the holder keeps the
 * image: release() drops the sheet and removes no picture, and each successful show() adds
 * another.
 */
#include "view/ui/production/RecipePicture.h"

#include "data/asset/SWFDomains.h"
#include "data/constants/LogTag.h"
#include "data/vo/BreadGroupVO.h"
#include "platform/core/Logger.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/TextureAtlas.h"

namespace velku {

bool RecipePicture::show(platform::DisplayObjectContainer& holder, const BreadGroupVO& recipe) {
  // The first call picks the sheet and later calls reuse it, so recipes shown before a release()
  // must share one type.
  if (!sheet_) sheet_.emplace(SWFDomains::BREAD_DP, recipe.type() + "_sheet.png");
  const auto atlas = sheet_->atlas();
  const auto frames = atlas ? atlas->getTextures(recipe.code() + ".png") : std::vector<std::shared_ptr<platform::Texture>>{};
  if (frames.empty()) {
    platform::logWarning(LogTag::USER_INTERFACE, "no picture of " + recipe.code() + " in " + recipe.type() + "_sheet.png");
    return false;
  }
  auto image = std::make_shared<platform::Image>(frames.front());
  image->setPivotX(image->width() / 2);
  image->setPivotY(image->height() / 2);
  image->setTouchable(false);
  holder.addChild(image);
  return true;
}

}  // namespace velku
