/*
 * Shows one friend with a picture that may arrive late, and handles a touch either as choosing or
 * as removing that friend. The constructor puts up a library picture first and then asks for the
 * profile picture, which replaces it if it loads. A small token shared with the loader is cut when
 * the panel is disposed or destroyed, so a late answer is dropped. While the remove button is
 * visible, choosing is off.
 */
#include "view/ui/friend/FriendDP.h"

#include "data/StringFormatter.h"
#include "data/TextDataManager.h"
#include "data/asset/SWFDomains.h"
#include "data/constants/BatchParameterType.h"
#include "data/friend/KakaoUserVO.h"
#include "data/letter/LetterConst.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/display/Touch.h"
#include "util/WebPicture.h"
#include "view/ui/RootUI.h"
#include "view/ui/UIContainers.h"
#include "view/ui/UILabel.h"
#include "view/ui/hud/HudHooks.h"
#include "view/ui/popup/PopupLayerToast.h"

namespace velku {

// Lets a picture that arrives after the panel went find it gone.
struct FriendDP::PendingPicture {
  // Null once the panel is gone; the loader's callback shares this token and checks it before it
  // touches the panel.
  FriendDP* panel;
};

namespace {

void setLabel(const AbstractUIComp& panel, const std::string& id, const std::string& text) {
  if (const auto label = std::dynamic_pointer_cast<UILabel>(panel.findChildByID(id))) label->setText(text);
}

// The picture fills the zone whatever its own size.
void fitInto(platform::DisplayObject& picture, const platform::Rectangle& zone) {
  // Measured in the picture's own coordinates, so an earlier scale does not count. A picture of
  // 160 x 40 in a zone of 80 x 80 gets scales 0.5 and 2, without keeping its proportions.
  const auto bounds = picture.getBounds(&picture);
  // An empty picture would mean dividing by zero.
  if (bounds.width <= 0 || bounds.height <= 0) return;
  picture.setScaleX(zone.width / bounds.width);
  picture.setScaleY(zone.height / bounds.height);
}

}  // namespace

// The chosen callback holds the friend weakly, so it does not keep the record alive and does
// nothing once the record is gone. The record is copied for the base class and moved into the
// member only afterwards.
FriendDP::FriendDP(FriendPtr friendRecord, std::function<void(const FriendPtr&)> onChosen)
    : AbstractDP(friendRecord, LAYOUT, [onChosen = std::move(onChosen), weak = std::weak_ptr<FriendVO>(friendRecord)] {
        if (const auto chosen = weak.lock(); chosen && onChosen) onChosen(chosen);
      }),
      friend_(std::move(friendRecord)),
      pictureHolder_(std::make_shared<platform::Sprite>()) {
  setLabel(*this, "lvTf", "Lv " + std::to_string(friend_->level()));
  setLabel(*this, "helpTf", std::to_string(friend_->helpCnt()));
  setLabel(*this, "nameTf", StringFormatter::shortenName(friend_->nickname(), NAME_LIMIT));
  // Hidden at first; setRemoveBtnVisibility brings it up.
  if (const auto button = findChildByID("removeBtn")) button->setVisible(false);

  const auto zone = std::dynamic_pointer_cast<UIZone>(findChildByID("profileZone"));
  if (zone) {
    pictureHolder_->setX(zone->x());
    pictureHolder_->setY(zone->y());
  }
  // Above the panel's background, below the labels.
  addChildAt(pictureHolder_, zone ? getChildIndex(zone.get()) + 1 : numChildren());
  const auto profile = std::dynamic_pointer_cast<KakaoUserVO>(friend_->playerData());
  // This picture stays for friends without a profile address and covers the wait for the others.
  showPicture(friend_->uid() == LetterConst::MANAGER_UID ? NEIGHBOUR_PICTURE : DEFAULT_PICTURE);
  if (profile && !profile->profileURL().empty()) fetchProfilePicture(profile->profileURL());
}

FriendDP::~FriendDP() {
  if (pending_) pending_->panel = nullptr;
}

void FriendDP::showPicture(const std::string& file) {
  // The old image leaves the holder before its texture is let go.
  pictureHolder_->removeChildren();
  fetchedImage_.reset();
  fetchedTexture_.reset();
  if (!picture_.show(*pictureHolder_, SWFDomains::USER_INTERFACE, file)) return;
  if (const auto zone = std::dynamic_pointer_cast<UIZone>(findChildByID("profileZone")))
    fitInto(*picture_.image(), {0, 0, zone->zoneWidth(), zone->zoneHeight()});
}

void FriendDP::fetchProfilePicture(const std::string& url) {
  pending_ = std::make_shared<PendingPicture>(PendingPicture{this});
  WebPicture::load(url, [pending = pending_](std::shared_ptr<platform::Texture> picture) {
    if (pending->panel) pending->panel->onProfilePicture(std::move(picture));
  });
}

void FriendDP::onProfilePicture(std::shared_ptr<platform::Texture> texture) {
  // A failed load falls back to the default picture.
  if (!texture) return showPicture(DEFAULT_PICTURE);
  // The library picture is released only now that its replacement is there.
  picture_.release();
  pictureHolder_->removeChildren();
  fetchedTexture_ = std::move(texture);
  fetchedImage_ = std::make_shared<platform::Image>(fetchedTexture_);
  if (const auto zone = std::dynamic_pointer_cast<UIZone>(findChildByID("profileZone")))
    fitInto(*fetchedImage_, {0, 0, zone->zoneWidth(), zone->zoneHeight()});
  pictureHolder_->addChild(fetchedImage_);
}

void FriendDP::setRemoveBtnVisibility(bool visible) {
  // A friend with player data never gets the button, so such a friend cannot be removed from here.
  if (friend_->playerData()) return;
  if (const auto button = findChildByID("removeBtn")) button->setVisible(visible);
}

bool FriendDP::removeShown() const {
  const auto button = findChildByID("removeBtn");
  return button && button->visible();
}

void FriendDP::onTouchPhaseEnded(platform::TouchEvent& event) {
  const auto* target = dynamic_cast<const platform::DisplayObject*>(event.target());
  // In remove mode a touch beside the button is swallowed, so that a near miss does not choose the
  // friend.
  if (removeShown()) {
    if (target && target->name() == "removeBtn") remove();
    return;
  }
  AbstractDP::onTouchPhaseEnded(event);
}

void FriendDP::remove() {
  auto param = std::make_shared<BatchParam>();
  param->set(BatchParameterType::FRIEND, friend_);
  // The callback holds the same parameter object the batch was given and reads the result from it;
  // a result that is not set counts as not removed. It does not use the panel, which may be gone
  // by then.
  HudHooks::getInstance().startBatch(REMOVE_BATCH, param, [param] {
    const bool removed = param->getOr(BatchParameterType::RESULT, false);
    PopupLayerToast::show(TextDataManager::getInstance().getText(removed ? REMOVED_TEXT : NOT_REMOVED_TEXT));
    RootUI::getInstance().update();
  });
}

void FriendDP::onDispose() {
  // The token is cut first, so that a picture arriving later cannot fill the panel again.
  if (pending_) pending_->panel = nullptr;
  pending_.reset();
  picture_.release();
  fetchedImage_.reset();
  fetchedTexture_.reset();
  AbstractDP::onDispose();
}

}  // namespace velku
