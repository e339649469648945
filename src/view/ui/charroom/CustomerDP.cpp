/*
 * Shows a regular customer with price and cooldown, and lets a tap through only when the customer
 * can be called. The constructor fills the fixed texts and starts the countdown, a juggler tween
 * that calls showCooldown() as it runs and hides the cooldown box at its end. The remaining time
 * is read from the record, not from the tween, so the label, the gauge and the tap test agree.
 */
#include "view/ui/charroom/CustomerDP.h"

#include "data/StringFormatter.h"
#include "data/TextDataManager.h"
#include "data/asset/SWFDomains.h"
#include "data/constants/ItemCode.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Image.h"
#include "view/ui/RootUI.h"
#include "view/ui/UIGauge.h"
#include "view/ui/UILabel.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {

CustomerDP::CustomerDP(const RegularCustomerPtr& regular, Callback onSelected)
    : AbstractDP(regular, LAYOUT, std::move(onSelected)) {
  setText("nameTf", regular->name());
  setText("skillTf", regular->desc());
  setText("royaltyLvTf", "Lv" + std::to_string(regular->favorLevel()));
  const ItemPtr cost = regular->cost();
  setText("payTf", cost ? std::to_string(cost->cnt()) : std::string());
  // Without a cost the currency is empty and the price text blank. A currency other than gold or
  // hearts leaves both icons hidden.
  const std::string currency = cost ? cost->code() : std::string();
  if (const auto gold = findChildByID("pay_gold")) gold->setVisible(currency == ItemCode::GOLD);
  if (const auto heart = findChildByID("pay_heart")) heart->setVisible(currency == ItemCode::HEART);
  if (const auto block = findChildByID("blockImg")) block->setVisible(false);
  if (const auto holder = findChildByID("dpHolder");
      holder && picture_.show(*holder, SWFDomains::REGULAR_CUSTOMER_DP, regular->code() + ".png", HeldPicture::Pivot::Centre))
    picture_.image()->setTouchable(false);
  startCountdown();
}

void CustomerDP::setText(const std::string& id, const std::string& text) const {
  if (const auto label = std::dynamic_pointer_cast<UILabel>(findChildByID(id))) label->setText(text);
}

bool CustomerDP::isCooldownShown() const {
  const auto box = findChildByID("calltimebox");
  return box && box->visible();
}

void CustomerDP::startCountdown() {
  // An earlier tween is removed first, so that two never drive the same box.
  stopCountdown();
  const auto box = findChildByID("calltimebox");
  const double left = regular()->cooltime();
  if (box) box->setVisible(left > 0);
  if (left <= 0) return;
  showCooldown();
  // The tween lasts as long as the cooldown: with 90 seconds left it runs for 90 and then hides
  // the box. Its callbacks hold a bare `this`, so it must be removed before the panel goes.
  countdown_ = platform::Juggler::main().tween(countdownTarget_, left,
                                               platform::TweenOptions().onUpdate([this] { showCooldown(); }).onComplete([this] {
                                                 if (const auto done = findChildByID("calltimebox")) done->setVisible(false);
                                               }));
}

void CustomerDP::showCooldown() {
  const RegularCustomerPtr record = regular();
  const auto box = findChildByID("calltimebox");
  if (!record || !box) return;
  const auto& parts = static_cast<const AbstractUIComp&>(*box);
  if (const auto label = std::dynamic_pointer_cast<UILabel>(parts.findChildByID("calltimeTf")))
    label->setText(StringFormatter::formatTimeStringWithKorUnit(record->cooltime()));
  if (const auto gauge = std::dynamic_pointer_cast<UIGauge>(parts.findChildByID("callgaugebar")))
    gauge->setRatio(record->cooltimeRatio());
}

// May be called with no tween running; the pointer is then empty and nothing is removed.
void CustomerDP::stopCountdown() {
  if (countdown_) platform::Juggler::main().remove(countdown_.get());
  countdown_.reset();
}

void CustomerDP::onTouchPhaseEnded(platform::TouchEvent& event) {
  // A tap is ignored while a toast is up, so repeated taps do not pile up messages.
  if (ToastPopup::instance()) return;
  if (regular()->cooltime() > 0) {
    RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER,
                                           std::make_shared<ToastPopup>(TextDataManager::getInstance().getText(COOLING_TEXT)));
    return;
  }
  // The cooldown is over at this point, so this removes a leftover tween and hides the box. The
  // base class comes last, because the room's listener for a chosen regular may close the room.
  startCountdown();
  AbstractDP::onTouchPhaseEnded(event);
}

void CustomerDP::onDispose() {
  // The countdown stops before the rest is released, so no tween callback reaches a disposed
  // panel.
  stopCountdown();
  picture_.release();
  AbstractDP::onDispose();
}

}  // namespace velku
