/*
 * Fills a confirmation panel with one furniture record and starts the sending batch when the
 * player agrees. The batch gets the friend, the cost and a one-piece copy of the record in a
 * BatchParam, and its result is read back from that same object. The popup closes without waiting,
 * so the completion callback holds the parameter object and not the popup.
 */
#include "view/ui/shop/PresentCountSelectPopup.h"

#include "batch/BatchParam.h"
#include "data/TextDataManager.h"
#include "data/asset/SWFDomains.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/ItemCode.h"
#include "data/event/UICompEvent.h"
#include "data/vo/UserVO.h"
#include "platform/display/Image.h"
#include "view/gameobj/GameMap.h"
#include "view/gameobj/UserMap.h"
#include "view/ui/RootUI.h"
#include "view/ui/UILabel.h"
#include "view/ui/hud/HudHooks.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {

namespace {

void setText(const AbstractUIComp& popup, const std::string& id, const std::string& text) {
  // A child that is absent or is no label is passed over, so a layout may leave it out.
  if (const auto label = std::dynamic_pointer_cast<UILabel>(popup.findChildByID(id))) label->setText(text);
}

const UserVO* visitedFriend() {
  const auto& world = GameMap::getInstance();
  const UserMap* map = world ? world->userMap().get() : nullptr;
  return map != nullptr ? map->owner() : nullptr;
}

}  // namespace

PresentCountSelectPopup::PresentCountSelectPopup(GameObjectPtr record) : AbstractPopup(LAYOUT), record_(std::move(record)) {
  const std::shared_ptr<AbstractUIComp> panel = findChildByID(PANEL);
  if (!panel) return;
  const ItemPtr price = record_->price();
  setText(*panel, "senditemtext", record_->name());
  setText(*panel, "senditemnum", "1");
  // A record without a price shows 0, the same amount costOf charges for it.
  setText(*panel, "senditemcash", price ? std::to_string(price->cnt()) : "0");
  const auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(panel->findChildByID("senditemdp"));
  if (holder && picture_.show(*holder, SWFDomains::SHOP_ITEM_DP, record_->code() + "_DP.png")) {
    const std::shared_ptr<platform::Image>& image = picture_.image();
    const platform::Rectangle own = image->getBounds(image.get());
    // Centres the picture on the holder's origin. With a width of 80 and a pivot of 10, x becomes
    // -30 and the left edge lies at -40.
    image->setX(image->pivotX() - own.width / 2);
    image->setY(image->pivotY() - own.height / 2);
    image->setTouchable(false);
  }
}

ItemPtr PresentCountSelectPopup::costOf(const GameObjectVO& record) {
  const ItemPtr price = record.price();
  // Keeps the amount but replaces the currency: a price of 5 event cash costs 5 cash.
  return ItemVO::makeAmount(ItemCode::CASH, price ? price->cnt() : 0);
}

void PresentCountSelectPopup::onClick(UICompEvent& event) {
  if (!isTouchEnd(event)) return;
  const std::string name = targetName(event);
  if (name == "yesBtn") return send();
  if (name == "noBtn") return back();
  AbstractPopup::onClick(event);
}

void PresentCountSelectPopup::send() {
  // The count is set on a clone, because the record itself is shared with the list that offered
  // it.
  const ItemPtr present = std::static_pointer_cast<ItemVO>(record_->clone());
  present->setCnt(1);
  auto param = std::make_shared<BatchParam>();
  param->set(BatchParameterType::FRIEND, visitedFriend());
  param->set(BatchParameterType::COST, costOf(*record_));
  param->set(BatchParameterType::FURNITURE, present);
  // Only a present that surely went through is announced; a batch that reports nothing sent nothing.
  HudHooks::getInstance().startBatch(BATCH, param, [param] {
    if (param->get<bool>(BatchParameterType::RESULT) != true) return;
    RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER,
                                           std::make_shared<ToastPopup>(TextDataManager::getInstance().getText(SENT_TEXT)));
  });
  back();
}

void PresentCountSelectPopup::onDispose() {
  picture_.release();
  AbstractPopup::onDispose();
}

}  // namespace velku
