/*
 * Gives friend rows their shared parts: labels, a default picture, tap routing and a way to run a
 * batch on the row's friend. A finished tap goes from onClick to the subclass's onControl, which
 * may call startOnFriend.
 */
#include "view/ui/friend/manage/FriendRowDP.h"

#include "data/TextDataManager.h"
#include "data/asset/SWFDomains.h"
#include "data/constants/BatchParameterType.h"
#include "data/event/UICompEvent.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "view/ui/UILabel.h"
#include "view/ui/UINode.h"
#include "view/ui/popup/PopupLayerToast.h"

namespace velku {

// The base takes a copy before friend_ takes the record by move. The transparent quad behind the
// other children makes the row's bounds span the full layout size.
FriendRowDP::FriendRowDP(FriendPtr friendRecord, const std::string& layoutFile, Callback onSelected)
    : AbstractDP(friendRecord, layoutFile, std::move(onSelected)), friend_(std::move(friendRecord)) {
  auto area = std::make_shared<platform::Quad>(static_cast<float>(ui_node::number(uiConfig(), "width")),
                                               static_cast<float>(ui_node::number(uiConfig(), "height")), 0x000000);
  area->setAlpha(0);
  addChildAt(area, 0);
}

void FriendRowDP::showNameAndLevel(const std::string& nameId, const std::string& levelId, const std::string& levelPrefix) {
  if (const auto label = std::dynamic_pointer_cast<UILabel>(findChildByID(nameId))) label->setText(friend_->nickname());
  if (const auto label = std::dynamic_pointer_cast<UILabel>(findChildByID(levelId)))
    label->setText(levelPrefix + std::to_string(friend_->level()));
}

void FriendRowDP::showDefaultPicture(float x, float y, float width, float height) {
  if (!picture_.show(*this, SWFDomains::USER_INTERFACE, DEFAULT_PICTURE)) return;
  const std::shared_ptr<platform::Image>& image = picture_.image();
  const platform::Rectangle own = image->getBounds(image.get());
  if (own.width > 0 && own.height > 0) {
    image->setScaleX(width / own.width);
    image->setScaleY(height / own.height);
  }
  // Scale is set first because the offset uses it. An image 100 wide shown at 50 has scale 0.5, so
  // a pivot of 20 shifts it by 10.
  image->setX(x + image->pivotX() * image->scaleX());
  image->setY(y + image->pivotY() * image->scaleY());
  image->setTouchable(false);
}

// A null text shows nothing, and a missing result counts as failure. The texts are kept as raw
// pointers, so they must outlive the batch, as literals do. The message appears even if the row is
// gone, but "then" runs, after success or failure, only while the row exists and is not disposed.
// The weak pointer is tested before isDisposed because that call needs a living row.
void FriendRowDP::startOnFriend(const BatchPtr& batch, const char* success, const char* failure, std::function<void()> then) {
  auto param = std::make_shared<BatchParam>();
  param->set(BatchParameterType::FRIEND, friend_);
  const std::weak_ptr<platform::DisplayObject> row = sharedFromThis();
  batch->startBatch(param, [success, failure, then = std::move(then), row, this](BatchParamPtr done) {
    const char* shown = done->get<bool>(BatchParameterType::RESULT) == true ? success : failure;
    if (shown != nullptr) PopupLayerToast::show(TextDataManager::getInstance().getText(shown));
    if (then && row.lock() && !isDisposed()) then();
  });
}

void FriendRowDP::onClick(UICompEvent& event) {
  const auto* target = dynamic_cast<const platform::DisplayObject*>(event.target());
  const platform::TouchEvent* touches = event.touchEvent();
  if (!target || !touches || !touches->getTouch(this, platform::TouchPhase::ENDED)) return;
  // Passes on any target's name, so subclasses must ignore names they do not know.
  onControl(target->name());
}

void FriendRowDP::onDispose() {
  picture_.release();
  AbstractDP::onDispose();
}

}  // namespace velku
