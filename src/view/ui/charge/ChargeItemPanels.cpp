/*
 * Fills the two kinds of charge panels from their value objects: texts, symbols to show or hide,
 * and a centred picture. Both constructors use the same helpers, which skip a control the layout
 * lacks. The text and price builders are static, so they can be used without a panel.
 */
#include "view/ui/charge/ChargeItemPanels.h"

#include "data/EventConst.h"
#include "data/TextDataManager.h"
#include "data/UserDataManager.h"
#include "data/asset/SWFDomains.h"
#include "data/vo/CashItemVO.h"
#include "data/vo/IABItemVO.h"
#include "data/vo/UserVO.h"
#include "platform/display/Image.h"
#include "view/ui/UILabel.h"

namespace velku {

namespace {

void setText(const AbstractUIComp& panel, const std::string& id, const std::string& text) {
  if (const auto label = std::dynamic_pointer_cast<UILabel>(panel.findChildByID(id))) label->setText(text);
}

void setShown(const AbstractUIComp& panel, const std::string& id, bool shown) {
  if (const auto control = panel.findChildByID(id)) control->setVisible(shown);
}

// An item without a price counts as 0.
int priceOf(const ItemVO& item) { return item.price() ? item.price()->cnt() : 0; }

// Only the second reward is shown: counts 100 and 20 give "(+20)", and a list of one or none gives
// an empty text.
std::string extraReward(const std::vector<ItemPtr>& rewards) {
  return rewards.size() > 1 ? "(+" + std::to_string(rewards[1]->cnt()) + ")" : "";
}

// The item's "_DP.png" picture, held while the panel lives; null when the picture is missing.
std::shared_ptr<platform::Image> pictureOf(std::optional<TextureHold>& hold, const std::string& code) {
  hold.emplace(SWFDomains::SHOP_ITEM_DP, code + "_DP.png");
  const auto texture = hold->texture();
  if (!texture) return nullptr;
  auto image = std::make_shared<platform::Image>(texture);
  image->setName("picture");
  // The picture takes no touches itself, so it does not get in the way of selecting the panel.
  image->setTouchable(false);
  return image;
}

}  // namespace

CashItemDP::CashItemDP(const std::shared_ptr<CashItemVO>& pack, Callback onSelected)
    : AbstractDP(pack, LAYOUT, std::move(onSelected)) {
  setText(*this, "nameTf", pack->name());
  setText(*this, "priceTf", priceText(*pack));
  setText(*this, "decoTf", decoText(*pack));
  setShown(*this, "paysymbol_cash", true);
  for (const char* hidden : {"paysymbol_gold", "paysymbol_heart", "blockImg"}) setShown(*this, hidden, false);
  const auto holder = findChildByID("dpHolder");
  if (const auto image = pictureOf(picture_, pack->code()); image && holder) {
    // With the pivot in its middle, the picture is centred on the holder's origin whatever its
    // size.
    image->setPivotX(image->width() / 2);
    image->setPivotY(image->height() / 2);
    holder->addChild(image);
  }
}

// Integer division drops the odd half: a price of 15 becomes 7 during the event. The purchase in
// ChargeSelectPopup takes its cost from here too, which keeps the shown and the charged amount
// equal.
int CashItemDP::shownPrice(const CashItemVO& pack) {
  return EventFlag::PURCHASE_GOLD_X2_EVENT_150724 ? priceOf(pack) / 2 : priceOf(pack);
}

// During the event both prices appear, full one first: 15 reads "15→7".
std::string CashItemDP::priceText(const CashItemVO& pack) {
  const std::string full = std::to_string(priceOf(pack));
  return EventFlag::PURCHASE_GOLD_X2_EVENT_150724 ? full + "→" + std::to_string(shownPrice(pack)) : full;
}

// A bonus of 10 and a second reward of 5 give the looked-up text followed by "10%(+5)"; a bonus of
// 0 or less leaves its part out.
std::string CashItemDP::decoText(const CashItemVO& pack) {
  const std::string bonus =
      pack.bonus() > 0 ? TextDataManager::getInstance().getText("#UI_TEXT_000001") + std::to_string(pack.bonus()) + "%" : "";
  return bonus + extraReward(pack.reward());
}

void CashItemDP::onDispose() {
  picture_.reset();
  AbstractDP::onDispose();
}

IABItemDP::IABItemDP(const std::shared_ptr<IABItemVO>& product, Callback onSelected)
    : AbstractDP(product, LAYOUT, std::move(onSelected)) {
  setText(*this, "priceTf", std::to_string(priceOf(*product)) + "￦");
  setText(*this, "decoTf", decoText(*product));
  setText(*this, "nameTf", product->name());
  setText(*this, "decoLvTf", "");
  // Reaching the limit is enough: with a limit of 10, level 9 is locked and level 10 is not. The
  // flag drives just the lock's looks, not the callback.
  const bool locked = UserDataManager::getInstance().level() < product->levelLimit();
  for (const char* lock : {"locksymbol", "blockImg", "decoLvTf"}) setShown(*this, lock, locked);
  for (const char* hidden : {"deco_symbol", "paysymbol_cash", "paysymbol_gold", "paysymbol_heart"}) setShown(*this, hidden, false);
  // The picture is added to the panel itself, after the layout's children, and so lies above them.
  // In a panel of 100 by 100 its centre lands at (50, 37).
  if (const auto image = pictureOf(picture_, product->code())) {
    image->setPivotX(image->width() / 2);
    image->setPivotY(image->height() / 2);
    image->setX(width() / 2);
    image->setY(height() * 0.44f - 7);
    addChild(image);
  }
}

// The first reward is the main amount and the second the extra: 100 and 20 give "100(+20)", no
// rewards an empty text.
std::string IABItemDP::decoText(const IABItemVO& product) {
  const auto& rewards = product.reward();
  return rewards.empty() ? "" : std::to_string(rewards[0]->cnt()) + extraReward(rewards);
}

void IABItemDP::onDispose() {
  picture_.reset();
  AbstractDP::onDispose();
}

}  // namespace velku
