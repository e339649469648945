/*
 * Provides the drawing helpers that cards of the shared item layout build on: labels, payment and
 * decoration symbols, and the item's picture. Controls are looked up by id at each call, and
 * writing to or showing an absent one does nothing. The picture is held from showPicture until
 * onDispose releases it.
 */
#include "view/ui/shop/ShopItemCard.h"

#include "data/asset/SWFDomains.h"
#include "data/constants/ItemCode.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "view/ui/UILabel.h"

namespace velku {

namespace {

struct PaymentSymbol {
  const char* currency;
  const char* id;
};

constexpr PaymentSymbol PAYMENT_SYMBOLS[] = {{ItemCode::GOLD, "paysymbol_gold"},
                                             {ItemCode::CASH, "paysymbol_cash"},
                                             {ItemCode::EVENT_CASH, "paysymbol_cash"},
                                             {ItemCode::HEART, "paysymbol_heart"}};

}  // namespace

ShopItemCard::ShopItemCard(std::shared_ptr<AbstractValueObject> record, Callback onSelected)
    : AbstractDP(std::move(record), LAYOUT, std::move(onSelected)) {}

std::shared_ptr<UILabel> ShopItemCard::label(const std::string& id) const {
  return std::dynamic_pointer_cast<UILabel>(findChildByID(id));
}

bool ShopItemCard::isShown(const std::string& id) const {
  const auto found = findChildByID(id);
  // An absent control counts as not shown.
  return found && found->visible();
}

void ShopItemCard::setText(const std::string& id, const std::string& text) const {
  if (const auto found = label(id)) found->setText(text);
}

void ShopItemCard::setShown(const std::string& id, bool shown) const {
  if (const auto found = findChildByID(id)) found->setVisible(shown);
}

void ShopItemCard::hidePaymentSymbols() const {
  for (const PaymentSymbol& symbol : PAYMENT_SYMBOLS) setShown(symbol.id, false);
}

void ShopItemCard::showPaymentSymbol(const std::string& currency) const {
  // Everything is hidden first and the loop then only shows. Cash and event cash share one symbol,
  // so hiding each row that does not match would let the event cash row hide the symbol the cash
  // row had just shown. An unknown currency leaves all symbols hidden.
  hidePaymentSymbols();
  for (const PaymentSymbol& symbol : PAYMENT_SYMBOLS)
    if (currency == symbol.currency) setShown(symbol.id, true);
}

void ShopItemCard::showDecoration(const GameObjectVO& piece) const {
  // Material capacity wins over decoration: a piece with a limit of 20 and 5 points shows "+20"
  // and the fridge.
  const bool material = piece.materialLimit() > 0;
  setShown("deco_symbol", !material);
  setShown("fridge_symbol", material);
  setText("decoTf", "+" + std::to_string(material ? piece.materialLimit() : piece.decoPts()));
}

void ShopItemCard::showPicture(const std::string& code, float heightShare, float lift) {
  // Measured before the picture is added, so that the picture's own size cannot change the bounds
  // it is placed by.
  const platform::Rectangle card = getBounds(this);
  if (!picture_.show(*this, SWFDomains::SHOP_ITEM_DP, code + "_DP.png")) return;
  // Above the card's frame (its first part), below everything written on it.
  picture_.placeAcross(card, heightShare, lift, numChildren() > 1 ? 1 : 0);
}

void ShopItemCard::onDispose() {
  picture_.release();
  AbstractDP::onDispose();
}

}  // namespace velku
