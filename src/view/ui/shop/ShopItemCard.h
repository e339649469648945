#pragma once

#include <memory>
#include <string>

#include "data/vo/GameObjectVO.h"
#include "view/ui/AbstractDP.h"
#include "view/ui/quest/HeldPicture.h"

namespace velku {

class UILabel;

// A card of the shop, stash and gift lists, built from "itemdp_config.json": its labels, the one
// payment symbol of a price and the item's "_DP.png" picture of the "shopitem_dp" library, held
// while the card lives.
class ShopItemCard : public AbstractDP {
 public:
  static constexpr const char* LAYOUT = "itemdp_config.json";
  static constexpr int WHITE = 0xFFFFFF;
  static constexpr int RED = 0xFF0000;

  std::shared_ptr<UILabel> label(const std::string& id) const;
  bool isShown(const std::string& id) const;
  // Whether the card shows a picture of its item.
  bool hasPicture() const { return picture_.image() != nullptr; }

 protected:
  ShopItemCard(std::shared_ptr<AbstractValueObject> record, Callback onSelected);

  void setText(const std::string& id, const std::string& text) const;
  void setShown(const std::string& id, bool shown) const;
  // Shows only the symbol of the currency; event cash is shown as cash.
  void showPaymentSymbol(const std::string& currency) const;
  // Hides every payment symbol.
  void hidePaymentSymbols() const;
  // "+" and the material capacity with the fridge symbol when the piece adds any, otherwise "+"
  // and its decoration points with the decoration symbol.
  void showDecoration(const GameObjectVO& piece) const;
  // The item's picture behind the labels, centred across the card with its middle at that share
  // of the card's height, `lift` px higher. A missing picture leaves the card without one.
  void showPicture(const std::string& code, float heightShare, float lift = 0);
  void onDispose() override;

 private:
  HeldPicture picture_;
};

}  // namespace velku
