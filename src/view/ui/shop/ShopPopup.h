#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/vo/GameObjectVO.h"
#include "view/ui/AbstractPopup.h"

namespace velku {

class Furniture;
class ShopCookerSelectPopup;
class ShopInteriorSelectPopup;

// The shop's main screen: the interior and cooker lists, the map extensions, the free-charge shop
// and the free-experience banner. While the tutorial runs only the cooker list opens. A piece
// chosen in a list closes every popup and goes into decorate mode in hand, to be bought when it
// is put down.
class ShopPopup : public AbstractPopup {
 public:
  static constexpr const char* LAYOUT = "shop_main_config.json";
  static inline const std::string CASHER_QUESTION = "#UI_TEXT_000105";

  // Registers "ShopPopup" with the screens and the shop as the free-charge opener of the
  // not-enough-cash dialog.
  static void install();

  ShopPopup();

  std::shared_ptr<ShopInteriorSelectPopup> interiorShop(const std::string& initTab = "cached_tab");
  std::shared_ptr<ShopCookerSelectPopup> cookerShop(const std::string& initTab = "cached_tab");
  // The open extension list.
  std::shared_ptr<AbstractPopup> storeShop();
  void itemShop(const std::string& tab = "tab1");
  // Takes the piece of the record into decorate mode (asking first to swap the cash counter).
  void choose(const GameObjectPtr& record);

  // The catalogue pieces for sale, in catalogue order.
  static std::vector<GameObjectPtr> piecesForSale();

 protected:
  void onClick(UICompEvent& event) override;

 private:
  void listen(const std::shared_ptr<AbstractPopup>& list, std::shared_ptr<AbstractPopup> ShopPopup::*slot);
  static void place(const std::shared_ptr<Furniture>& piece);

  std::shared_ptr<AbstractPopup> interior_;
  std::shared_ptr<AbstractPopup> cooker_;
  std::shared_ptr<AbstractPopup> ext_;
};

}  // namespace velku
