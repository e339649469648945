/*
 * Runs the charge screen: a tab decides whether the list offers store products or gold packs, and
 * a selected panel starts the matching purchase. Every refresh goes through update, which rewrites
 * the stock counts and rebuilds the list for the active tab. A pack first passes a confirmation
 * popup and then a batch that takes the cost and hands out the gains, whereas a product goes
 * straight to the store manager.
 */
#include "view/ui/charge/ChargeSelectPopup.h"

#include "batch/item/BuyGoldBatch.h"
#include "batch/item/ItemLedgerSteps.h"
#include "data/ItemDataManager.h"
#include "data/TextDataManager.h"
#include "data/asset/SWFDomains.h"
#include "data/constants/BatchParameterType.h"
#include "data/event/PopupEvent.h"
#include "data/event/UICompEvent.h"
#include "data/event/UITabEvent.h"
#include "data/vo/CashItemVO.h"
#include "data/vo/IABItemVO.h"
#include "platform/display/Image.h"
#include "service/StorePurchaseManager.h"
#include "view/ui/RootUI.h"
#include "view/ui/UILabel.h"
#include "view/ui/UIScrollLister.h"
#include "view/ui/UITabMenu.h"
#include "view/ui/charge/ChargeItemPanels.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {

namespace {

void setText(const AbstractUIComp& popup, const std::string& id, const std::string& text) {
  if (const auto label = std::dynamic_pointer_cast<UILabel>(popup.findChildByID(id))) label->setText(text);
}

// An item that the data manager does not find counts as 0.
int stockOf(const char* code) {
  const auto item = ItemDataManager::getInstance().findItemByCode(code);
  return item ? item->cnt() : 0;
}

void toast(const std::string& key) {
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER,
                                         std::make_shared<ToastPopup>(TextDataManager::getInstance().getText(key)));
}

}  // namespace

GoldPurchaseConfirmPopup::GoldPurchaseConfirmPopup(const std::shared_ptr<CashItemVO>& pack) : AnswerPopup(LAYOUT) {
  std::string question = TextDataManager::getInstance().getText("#UI_TEXT_000054");
  // Only the first "{1}" is replaced, 3 being its length; a text without it is shown unchanged.
  if (const auto at = question.find("{1}"); at != std::string::npos) question.replace(at, 3, pack->name());
  setText(*this, "questionTf", question);
  picture_.emplace(SWFDomains::SHOP_ITEM_DP, pack->code() + "_DP.png");
  const auto holder = findChildByID("iconHolder");
  if (const auto texture = picture_->texture(); texture && holder) {
    auto image = std::make_shared<platform::Image>(texture);
    // Only the horizontal pivot moves, so the picture hangs centred below the holder's origin.
    image->setPivotX(image->width() / 2);
    image->setTouchable(false);
    holder->addChild(image);
  }
}

void GoldPurchaseConfirmPopup::onDispose() {
  picture_.reset();
  AbstractPopup::onDispose();
}

ChargeSelectPopup::ChargeSelectPopup(std::vector<std::shared_ptr<IABItemVO>> products,
                                     std::vector<std::shared_ptr<CashItemVO>> packs, const std::string& initTab)
    : AbstractPopup(LAYOUT), products_(std::move(products)), packs_(std::move(packs)) {
  if (const auto back = findChildByID("backbtn")) back->setVisible(false);
  if (const auto tabs = std::dynamic_pointer_cast<UITabMenu>(findChildByID("tabmenu"))) {
    // This must be registered before changeTab below, since the first filling of the list arrives
    // through this event.
    tabs->addEventListener(UITabEvent::TAB_CHANGED, [this](platform::Event&) { update(); });
  }
  if (const auto badge = findChildByID("eventSymbol")) {
    const auto text = eventBadge(ItemDataManager::getInstance().leftEventDate());
    badge->setVisible(text.has_value());
    if (text) setText(*std::static_pointer_cast<AbstractUIComp>(badge), "text", *text);
  }
  changeTab(initTab);
}

// Zero or fewer days give no text, which hides the badge; 3 days give the two looked-up texts with
// "3" between them.
std::optional<std::string> ChargeSelectPopup::eventBadge(int daysLeft) {
  if (daysLeft <= 0) return std::nullopt;
  const TextDataManager& texts = TextDataManager::getInstance();
  return texts.getText("#UI_TEXT_000109") + std::to_string(daysLeft) + texts.getText("#UI_TEXT_000110");
}

void ChargeSelectPopup::changeTab(const std::string& tabId) {
  tab_ = tabId;
  const auto tabs = std::dynamic_pointer_cast<UITabMenu>(findChildByID("tabmenu"));
  const auto tab = tabs ? tabs->findTabByID(tabId) : nullptr;
  // setCurrentActive sends TAB_CHANGED even for the tab that is already current, and the listener
  // then calls update. Returning here avoids filling the list twice; the direct call below serves
  // a layout without the tab bar or the asked-for tab.
  if (tab) return tabs->setCurrentActive(tab);
  update();
}

// The tab bar's current tab wins. tab_ keeps the last id given to changeTab, is not touched by
// taps, and counts only when the bar or its current tab is missing.
std::string ChargeSelectPopup::activeTab() const {
  const auto tabs = std::dynamic_pointer_cast<UITabMenu>(findChildByID("tabmenu"));
  return tabs && tabs->currentActive() ? tabs->currentActive()->name() : tab_;
}

void ChargeSelectPopup::update(const std::any&) {
  // A call that comes after disposal must not touch the controls or refill the list.
  if (isDisposed()) return;
  setText(*this, "counttext2", std::to_string(stockOf("MN00001")));
  // Two item codes are added into one figure: stocks of 30 and 12 show 42.
  setText(*this, "counttext3", std::to_string(stockOf("MN00002") + stockOf("MN00005")));
  fillList();
}

// The old panels are disposed first, or each refresh would append a second set. addItem does not
// position anything, so redrawList has to come last. Any tab other than CASH_SHOP gets the packs.
void ChargeSelectPopup::fillList() {
  const auto lister = std::dynamic_pointer_cast<UIScrollLister>(findChildByID("inpanelhlister"));
  if (!lister) return;
  lister->removeItems(0, -1);
  if (activeTab() == ChargeShopTabConstants::CASH_SHOP) {
    for (const auto& product : products_)
      lister->addItem(std::make_shared<IABItemDP>(product, [this, product] { selectProduct(product); }));
  } else {
    for (const auto& pack : packs_) lister->addItem(std::make_shared<CashItemDP>(pack, [this, pack] { selectPack(pack); }));
  }
  lister->redrawList();
}

void ChargeSelectPopup::selectPack(const std::shared_ptr<CashItemVO>& pack) {
  // One confirmation at a time: further selections are ignored until HIDE_POPUP clears confirm_.
  if (confirm_) return;
  confirm_ = std::make_shared<GoldPurchaseConfirmPopup>(pack);
  confirm_->addEventListener(PopupEvent::SELECTED_YES, [this, pack](platform::Event&) { buy(pack); });
  confirm_->addEventListener(PopupEvent::HIDE_POPUP, [this](platform::Event&) { confirm_.reset(); });
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, confirm_);
}

void ChargeSelectPopup::buy(const std::shared_ptr<CashItemVO>& pack) {
  // The pack is cloned because its count is set to 1 for the gain, which must not alter the pack
  // held in packs_. Its rewards follow as they are, so a pack with two rewards yields three gains.
  std::vector<ItemPtr> gains{pack->clone()};
  gains.front()->setCnt(1);
  for (const ItemPtr& reward : pack->reward()) gains.push_back(reward);
  auto param = std::make_shared<BatchParam>();
  ItemGains::set(*param, std::move(gains));
  // The cost uses the shown price, so a pack of 15 costs 7 while the gold event runs.
  param->set(BatchParameterType::COST, ItemVO::makeAmount("MN00002", CashItemDP::shownPrice(*pack)));
  param->set("desc", std::string("BUY_GOLD"));
  // The callback captures nothing of the popup and reaches the screen through RootUI, so it does
  // not depend on the popup still being open when the batch ends.
  std::make_shared<BuyGoldBatch>()->startBatch(param, [](BatchParamPtr done) {
    if (done->get<bool>(BatchParameterType::RESULT) == true) {
      RootUI::getInstance().update();
      toast("#UI_TEXT_000055");
    } else {
      toast("#UI_TEXT_000056");
    }
  });
  update();
}

void ChargeSelectPopup::selectProduct(const std::shared_ptr<IABItemVO>& product) {
  // The result callback is empty: success and failure are not told apart here, and this call does
  // not refresh the popup.
  StorePurchaseManager::getInstance().purchase(product->iabCode(), product->reward(), [](bool) {});
}

// Clears the layer by its id instead of removing just this popup, so a confirmation or toast put
// on the same layer is covered too.
void ChargeSelectPopup::hide() { RootUI::getInstance().removeObjectsAtLayer(UILayerConstants::POPUP_LAYER); }

}  // namespace velku
