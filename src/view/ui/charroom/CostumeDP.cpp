/*
 * Shows one costume as a panel and carries it through trying, asking and buying. The update()
 * method derives the visible controls from the mode, the stock, the worn costume and the static
 * chosen panel, so it has to run again after one of these changes. A tap is noted in onClick and
 * acted on in onTouchPhaseEnded: trying makes this panel the chosen one, and buying goes through
 * askToBuy() and buy(). The dialog and the purchase batch may outlast the panel, so their
 * callbacks test alive_ before using it.
 */
#include "view/ui/charroom/CostumeDP.h"

#include <algorithm>

#include "batch/costume/CostumeBatches.h"
#include "batch/item/ItemLedgerSteps.h"
#include "data/ItemDataManager.h"
#include "data/TextDataManager.h"
#include "data/asset/SWFDomains.h"
#include "data/constants/BatchParameterType.h"
#include "data/event/PopupEvent.h"
#include "data/event/UICompEvent.h"
#include "data/vo/ValueConversion.h"
#include "platform/display/Touch.h"
#include "view/ui/RootUI.h"
#include "view/ui/UILabel.h"
#include "view/ui/UITabMenu.h"
#include "view/ui/charroom/ShortageReport.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {

namespace {

std::string text(const std::string& key, const std::string& name = {}) {
  return TextDataManager::getInstance().getText(key, {{"{1}", name}});
}

}  // namespace

CostumeDP::CostumeDP(const CostumePtr& costume, Callback onSelected, bool forShop)
    : AbstractDP(costume, LAYOUT, std::move(onSelected)), forShop_(forShop) {
  if (const auto name = std::dynamic_pointer_cast<UILabel>(findChildByID("costumname"))) name->setText(costume->name());
  setShown("isNew", costume->isNew());
  setShown("isDiscounting", costume->isDiscounting());
  // The bounds are measured before the picture is added, so its size cannot affect its own
  // placement.
  const platform::Rectangle panel = getBounds(this);
  // The last argument stays within the child indexes: with 2 children it is 1, with 5 it is 2.
  if (picture_.show(*this, SWFDomains::SHOP_ITEM_DP, costume->code() + "_DP.png"))
    picture_.placeAcross(panel, PICTURE_HEIGHT_SHARE, PICTURE_LIFT, std::min(2, numChildren() - 1));
  update();
}

bool CostumeDP::isOwned() const {
  const ItemPtr stock = ItemDataManager::getInstance().findItemByCode(costume()->code());
  return stock && stock->cnt() > 0;
}

bool CostumeDP::isShown(const std::string& id) const {
  const auto found = findChildByID(id);
  return found && found->visible();
}

void CostumeDP::setShown(const std::string& id, bool shown) const {
  if (const auto found = findChildByID(id)) found->setVisible(shown);
}

void CostumeDP::update(const std::any&) {
  if (isDisposed()) return;
  const CostumePtr record = costume();
  const ItemPtr price = record->price();
  // The price is written on the buy button.
  const auto buy = findChildByID("costbumBuybtn");
  if (const auto label = buy ? std::dynamic_pointer_cast<UILabel>(buy->findChildByID("priceTf")) : nullptr)
    label->setText(price ? std::to_string(price->cnt()) : std::string());
  const bool owned = isOwned();
  // The two flags are equal in exactly the cases to cover: an owned costume in the shop (true,
  // true) and one without stock in the owned list (false, false).
  setShown("blockImg", forShop_ == owned);
  setShown("eqtab", !forShop_);
  setShown("gachabtn", false);
  if (!forShop_) {
    const auto marks = std::dynamic_pointer_cast<UITabMenu>(findChildByID("eqtab"));
    const auto tab = marks ? marks->findTabByID("tab1") : nullptr;
    if (tab) tab->setActive(ItemDataManager::getInstance().wearingCloth()->code() == record->code());
    for (const char* hidden : {"costbumBuybtn", "tryBtn", "isNew", "isDiscounting"}) setShown(hidden, false);
    return;
  }
  // Panels are compared by costume code, not by address. In the shop a costume not owned shows
  // either the try button or, once chosen, the buy button; an owned one shows neither.
  const bool chosen = selected_ && selected_->costume()->code() == record->code();
  setShown("tryBtn", !owned && !chosen);
  setShown("costbumBuybtn", !owned && chosen);
}

void CostumeDP::onClick(UICompEvent& event) {
  const auto* target = dynamic_cast<const platform::DisplayObject*>(event.target());
  // onTouchPhaseEnded picks its branch by this name alone, so it is stored before the base class
  // handles the event. A target that is no display object leaves it empty, which matches no
  // branch.
  tapped_ = target ? target->name() : std::string();
  AbstractDP::onClick(event);
}

void CostumeDP::onTouchPhaseEnded(platform::TouchEvent& event) {
  if (tapped_ == "tryBtn") {
    // The choice is set before the base class runs, so that a listener refreshing the panels
    // already sees this one as chosen.
    selected_ = this;
    AbstractDP::onTouchPhaseEnded(event);
  } else if (tapped_ == "inactive") {
    AbstractDP::onTouchPhaseEnded(event);
  } else if (tapped_ == "costbumBuybtn") {
    askToBuy();
  }
}

void CostumeDP::askToBuy() {
  // While a dialog is open, further taps on the buy button add no second one.
  if (!confirmation_.expired()) return;
  const std::string name = costume()->name();
  auto ask = std::make_shared<ChoiceToastPopup>(text(ASK_TEXT, name) + text(ASK_TAIL_TEXT));
  confirmation_ = ask;
  std::weak_ptr<bool> alive = alive_;
  ask->addEventListener(PopupEvent::SELECTED_YES, [this, alive](platform::Event&) {
    if (alive.lock()) buy();
  });
  // The weak pointer is reset on hiding, not left to expire, so the question can be asked again
  // even if something still holds the old dialog.
  ask->addEventListener(PopupEvent::HIDE_POPUP, [this, alive](platform::Event&) {
    if (alive.lock()) confirmation_.reset();
  });
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, ask);
}

void CostumeDP::buy() {
  const CostumePtr record = costume();
  const ItemPtr price = record->price();
  // A price in a currency the catalogue lacks is refused as a shortage of that currency.
  if (!price) return reportShortage(vo::readText(record->rawData(), "priceCode"));
  // The count is set on a clone, so the purchase grants one piece and the catalogue record keeps
  // its own count.
  const ItemPtr bought = record->clone();
  bought->setCnt(1);
  auto param = std::make_shared<BatchParam>();
  param->set(BatchParameterType::COST, price);
  ItemGains::set(*param, {bought});
  std::weak_ptr<bool> alive = alive_;
  // The record is captured by value, so after a successful purchase the costume is put on and the
  // toast shown even if the panel is gone. Only the final update() needs the panel.
  std::make_shared<PurchaseCostumeBatch>()->startBatch(param, [this, alive, record](BatchParamPtr done) {
    if (done->get<bool>(BatchParameterType::RESULT) != true) return;
    ItemDataManager::getInstance().setWearingCloth(std::static_pointer_cast<CostumeVO>(record->clone()));
    RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER,
                                           std::make_shared<ToastPopup>(text(BOUGHT_TEXT, record->name())));
    if (alive.lock()) update();
  });
}

void CostumeDP::onDispose() {
  // selected_ is a raw pointer shared by the panels, so a panel must withdraw itself before it
  // goes; another panel's choice is left alone.
  if (selected_ == this) selected_ = nullptr;
  alive_.reset();
  picture_.release();
  AbstractDP::onDispose();
}

}  // namespace velku
