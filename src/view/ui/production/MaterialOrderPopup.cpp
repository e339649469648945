/*
 * Builds the order cards and turns a tap on one into a choice. The screen keeps the orders, and
 * update() makes a new card for each. A card's DPEvent::SELECTED leads to choose(), which
 * dispatches the same event type from the screen and then closes it through back(). The static
 * instance_ points at the newest screen until that one closes or is destroyed.
 */
#include "view/ui/production/MaterialOrderPopup.h"

#include "data/StringFormatter.h"
#include "data/TextDataManager.h"
#include "data/UserDataManager.h"
#include "data/event/DPEvent.h"
#include "data/event/UICompEvent.h"
#include "data/vo/MaterialOrderVO.h"
#include "data/vo/UserVO.h"
#include "view/ui/RootUI.h"
#include "view/ui/UILabel.h"
#include "view/ui/UIScrollLister.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {

namespace {

constexpr platform::Color LEVEL_COLOR = 0xFFFFFF;

// Does nothing when the layout has no such child or the child is not a UILabel.
void setText(const AbstractUIComp& panel, const std::string& id, const std::string& text) {
  if (const auto label = std::dynamic_pointer_cast<UILabel>(panel.findChildByID(id))) label->setText(text);
}

void setShown(const AbstractUIComp& panel, const std::string& id, bool shown) {
  if (const auto control = panel.findChildByID(id)) control->setVisible(shown);
}

}  // namespace

// The lock is decided once, here: with a limit of 5, a level 4 player gets a locked card reading
// "5Lv" and a level 5 player an open one. A level gained later shows only after update() has built
// new cards. An order without a price shows 0.
MaterialDP::MaterialDP(const std::shared_ptr<MaterialOrderVO>& order)
    : AbstractDP(order, LAYOUT), locked_(UserDataManager::getInstance().level() < order->levelLimit()) {
  setText(*this, "nameTf", order->name());
  setText(*this, "expTf", std::to_string(order->buildExp()));
  setText(*this, "priceTf", std::to_string(order->price() ? order->price()->cnt() : 0));
  setText(*this, "doughTf", std::to_string(order->outcome()));
  setText(*this, "decoLvTf", "");
  setText(*this, "timeTf", StringFormatter::formatTimeStringWithKorUnit(order->buildTime()));
  setShown(*this, "locksymbol", locked_);
  setShown(*this, "blockImg", locked_);
  if (locked_) {
    setText(*this, "decoLvTf", std::to_string(order->levelLimit()) + "Lv");
    if (const auto level = std::dynamic_pointer_cast<UILabel>(findChildByID("decoLvTf"))) level->setColor(LEVEL_COLOR);
    setShown(*this, "prisetime", false);
    setText(*this, "timeTf", "");
  }
  if (const auto holder = findChildByID("dpHolder")) picture_.show(*holder, *order);
}

void MaterialDP::onTouchPhaseEnded(platform::TouchEvent& event) {
  // Only an unlocked card passes the touch on to the base class; a locked one answers with the
  // toast and stops there.
  if (!locked_) return AbstractDP::onTouchPhaseEnded(event);
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER,
                                         std::make_shared<ToastPopup>(TextDataManager::getInstance().getText(LOCKED_TEXT)));
}

void MaterialDP::onDispose() {
  picture_.release();
  AbstractDP::onDispose();
}

MaterialOrderPopup::MaterialOrderPopup(std::vector<std::shared_ptr<MaterialOrderVO>> orders)
    : AbstractPopup(LAYOUT), orders_(std::move(orders)) {
  instance_ = this;
  update();
  checkIndication();
}

MaterialOrderPopup::~MaterialOrderPopup() {
  if (instance_ == this) instance_ = nullptr;
}

void MaterialOrderPopup::update(const std::any&) {
  if (isDisposed()) return;
  const auto lister = std::dynamic_pointer_cast<UIScrollLister>(findChildByID("inpanelhLister"));
  if (!lister) return;
  // The old cards go first, since a repeated update() would otherwise list every order twice.
  lister->removeItems();
  for (const auto& order : orders_) {
    auto card = std::make_shared<MaterialDP>(order);
    // The lambda holds its own shared pointer to the order, so each card reports the order it was
    // built from.
    card->addEventListener(DPEvent::SELECTED, [this, order](platform::Event&) { choose(order); });
    lister->addItem(card);
  }
  lister->redrawList();
}

void MaterialOrderPopup::choose(const std::shared_ptr<MaterialOrderVO>& order) {
  DPEvent selected(DPEvent::SELECTED, order);
  // Listeners run before back(), while instance() can still return this screen.
  dispatchEvent(selected);
  back();
}

void MaterialOrderPopup::back() {
  // Cleared before the base class closes the screen, so instance() stops returning it even if the
  // object lives on. The comparison keeps a newer screen registered.
  if (instance_ == this) instance_ = nullptr;
  AbstractPopup::back();
}

}  // namespace velku
