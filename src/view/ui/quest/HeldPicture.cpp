/*
 * Shows pictures from asset domains and keeps their textures held for as long as they are on
 * display. HeldPicture pairs an image with its texture hold, and QuestStandingFigure adds the
 * loading and unloading of the library the picture comes from. Library loading reports through a
 * callback, so the figure hands it a weak token that release() invalidates. Both classes release
 * what they had before showing something new.
 */
#include "view/ui/quest/HeldPicture.h"

#include "data/asset/GameAssetManager.h"
#include "data/constants/PathManager.h"
#include "platform/core/Logger.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "util/LogTag.h"
#include "util/PlainFileName.h"

namespace velku {

bool HeldPicture::show(platform::DisplayObjectContainer& holder, const std::string& domain, const std::string& filename,
                       Pivot pivot) {
  // The old picture goes first, so a failed lookup leaves the holder without a picture rather than
  // with the previous one.
  release();
  auto hold = std::make_unique<TextureHold>(domain, filename);
  if (!hold->texture()) {
    platform::logWarning(LogTag::USER_INTERFACE, "no picture " + filename + " in " + domain);
    return false;
  }
  image_ = std::make_shared<platform::Image>(hold->texture());
  const bool centred = pivot == Pivot::Centre;
  // Centre puts the pivot of a 100 by 60 picture at 50, 30; Origin takes the offset kept with the
  // texture.
  image_->setPivotX(centred ? image_->width() / 2 : hold->offset().x);
  image_->setPivotY(centred ? image_->height() / 2 : hold->offset().y);
  hold_ = std::move(hold);
  holder.addChild(image_);
  return true;
}

void HeldPicture::placeAcross(const platform::Rectangle& panel, float heightShare, float lift, int childIndex) const {
  platform::DisplayObjectContainer* holder = image_ ? image_->parent() : nullptr;
  if (!holder) return;
  holder->setChildIndex(image_.get(), childIndex);
  image_->setTouchable(false);
  // Bounds in the picture's own space, so the sums below assume it is shown at scale 1.
  const platform::Rectangle own = image_->getBounds(image_.get());
  image_->setX(panel.x + panel.width / 2 - (own.x + own.width / 2) + image_->pivotX());
  // Adding the pivot back makes the result independent of where it lies. With a panel at y 0 and
  // 300 high, share 0.5, lift 20 and a picture 100 high with pivot 0, y is 150 - 20 - 50 = 80 and
  // the middle sits at 130.
  image_->setY(panel.y + panel.height * heightShare - lift - (own.y + own.height / 2) + image_->pivotY());
}

void HeldPicture::release() {
  if (image_) image_->removeFromParent();
  image_.reset();
  hold_.reset();
}

std::string QuestStandingFigure::figureName(const std::string& file, std::size_t suffixLength) {
  // A file name no longer than the suffix gives an empty name, which show() takes as no figure.
  return file.size() > suffixLength ? file.substr(0, file.size() - suffixLength) : std::string();
}

void QuestStandingFigure::show(platform::DisplayObjectContainer& holder, const std::string& file,
                               std::size_t suffixLength) {
  release();
  const std::string name = figureName(file, suffixLength);
  if (name.empty()) return;
  // The name becomes part of a library path and the file a texture lookup, so both must be plain
  // file names before either is used.
  if (!isPlainFileName(name) || !isPlainFileName(file)) {
    platform::logWarning(LogTag::USER_INTERFACE, "figure name " + file + " is not a plain file name; no figure");
    return;
  }
  show(holder, "QuestStanding_" + name, "QuestStanding_" + name, file);
}

void QuestStandingFigure::show(platform::DisplayObjectContainer& holder, const std::string& domain,
                               const std::string& library, const std::string& file) {
  release();
  domain_ = domain;
  // A fresh token for each show: a callback from an earlier call finds its own token expired and
  // adds nothing.
  self_ = std::make_shared<QuestStandingFigure*>(this);
  // The holder lives as long as the screen that owns this figure.
  GameAssetManager::getInstance().loadSwf(
      domain_, PathManager::DOWNLOAD_ASSET_PATH + "swf/" + library + ".vlib",
      [self = std::weak_ptr<QuestStandingFigure*>(self_), holder = &holder, domain = domain_, file] {
        // A tap on the figure is a tap on the panel beneath it.
        if (const auto figure = self.lock(); figure && (*figure)->picture_.show(*holder, domain, file))
          (*figure)->picture_.image()->setTouchable(false);
      });
}

void QuestStandingFigure::release() {
  // The token goes first so that a pending load does nothing, and the picture leaves before its
  // domain is disposed. An empty domain_ means no library was asked for, so repeated calls are
  // harmless.
  self_.reset();
  picture_.release();
  if (domain_.empty()) return;
  GameAssetManager::getInstance().disposeSwf(domain_);
  domain_.clear();
}

}  // namespace velku
