/*
 * Lists friends who can be sent a friendship box, one row per record. A row fills its labels at
 * once, while its picture may come later from the web; the alive_ token lets that late callback
 * find out whether the row still exists. Button presses reach onControl through the base row,
 * which runs the batch and calls back into markSent.
 */
#include "view/ui/friend/box/SendFriendBoxPopup.h"

#include "batch/friend/FriendGiftBatches.h"
#include "batch/friend/FriendManagementBatches.h"
#include "data/friend/FriendsDataManager.h"
#include "data/friend/KakaoUserVO.h"
#include "platform/display/Image.h"
#include "util/WebPicture.h"
#include "view/ui/UIScrollLister.h"

namespace velku {

namespace {

// Measured in the row's own coordinates, since the picture is added to the row and not to the
// frame.
platform::Rectangle frameBox(const AbstractUIComp& row) {
  const auto frame = row.findChildByID("frame");
  return frame ? frame->getBounds(&row) : platform::Rectangle{};
}

}  // namespace

FriendBoxListDP::FriendBoxListDP(FriendPtr record, Callback onSelected)
    : FriendRowDP(std::move(record), LAYOUT, std::move(onSelected)) {
  showNameAndLevel("nickTf", "lvTf", "Lv. ");
  const auto profile = std::dynamic_pointer_cast<KakaoUserVO>(friendRecord()->playerData());
  if (!profile) {
    showPicture(nullptr);
    return;
  }
  // The token is tested before this is touched. A null picture from the loader falls back to the
  // default one.
  WebPicture::load(profile->profileURL(), [this, alive = std::weak_ptr<bool>(alive_)](std::shared_ptr<platform::Texture> picture) {
    if (alive.lock()) showPicture(picture);
  });
}

void FriendBoxListDP::showPicture(const std::shared_ptr<platform::Texture>& picture) {
  const platform::Rectangle box = frameBox(*this);
  if (!picture) return showDefaultPicture(box.x, box.y, box.width, box.height);
  loaded_ = picture;
  auto image = std::make_shared<platform::Image>(loaded_);
  // Stretches the texture to the frame: 120 wide in a box of 60 gives a scale of 0.5. The check
  // avoids dividing by zero.
  if (loaded_->width() > 0 && loaded_->height() > 0) {
    image->setScaleX(box.width / loaded_->width());
    image->setScaleY(box.height / loaded_->height());
  }
  image->setX(box.x);
  image->setY(box.y);
  image->setTouchable(false);
  addChild(image);
  loadedImage_ = image;
}

void FriendBoxListDP::onControl(const std::string& control) {
  if (control == SEND) {
    // markSent runs whatever the result, as startOnFriend does not tie its last argument to
    // success. The null text keeps a failure silent.
    startOnFriend(std::make_shared<SendFriendBoxBatch>(), SENT_TEXT, nullptr, [this] { markSent(); });
  } else if (control == "byefriend") {
    startOnFriend(std::make_shared<RemoveFriendBatch>(), REMOVED_TEXT, REMOVE_FAILED_TEXT);
  }
}

void FriendBoxListDP::markSent() {
  if (const auto send = findChildByID(SEND)) send->setVisible(false);
  if (const auto sent = findChildByID(SENT)) sent->setVisible(true);
}

// The token goes first, so a picture arriving from here on is dropped. The image leaves the row
// before its texture is let go.
void FriendBoxListDP::onDispose() {
  alive_.reset();
  if (loadedImage_) loadedImage_->removeFromParent();
  loadedImage_.reset();
  loaded_.reset();
  FriendRowDP::onDispose();
}

SendFriendBoxPopup::SendFriendBoxPopup() : AbstractPopup(LAYOUT) { update(); }

// Clears the rows before adding, so a repeated update does not double them, then returns to the
// start of the list.
void SendFriendBoxPopup::update(const std::any&) {
  const auto rows = std::dynamic_pointer_cast<UIScrollLister>(findChildByID("lister"));
  if (isDisposed() || !rows) return;
  rows->removeItems(0, -1);
  FriendsDataManager& friends = FriendsDataManager::getInstance();
  for (const FriendPtr& entry : friends.inGameFriends()) rows->addItem(std::make_shared<FriendBoxListDP>(entry));
  for (const FriendPtr& entry : friends.installedKakaoFriendsWithData()) rows->addItem(std::make_shared<FriendBoxListDP>(entry));
  rows->setCurrentScrollPos(0);
  rows->redrawList();
}

}  // namespace velku
