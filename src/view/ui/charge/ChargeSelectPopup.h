#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/asset/TextureHold.h"
#include "view/ui/AbstractPopup.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {

class CashItemVO;
class IABItemVO;

struct ChargeShopTabConstants {
  static constexpr const char* GOLD_SHOP = "tab1";
  static constexpr const char* CASH_SHOP = "tab2";
};

// Asks whether to buy a gold pack; answers with SELECTED_YES or SELECTED_NO, then closes.
class GoldPurchaseConfirmPopup : public AnswerPopup {
 public:
  static constexpr const char* LAYOUT = "gold_purchase_confirm_popup.json";

  explicit GoldPurchaseConfirmPopup(const std::shared_ptr<CashItemVO>& pack);

 protected:
  void onDispose() override;

 private:
  std::optional<TextureHold> picture_;
};

// The charge screen: gold packs bought with cash (after a confirmation) and store products bought
// with real money, the coin and cash counters and the event badge. Nothing in the game opens it
// yet; the runner's "debug open ChargeSelectPopup [tab]" does.
class ChargeSelectPopup : public AbstractPopup {
 public:
  static constexpr const char* LAYOUT = "shop_charge_config.json";

  ChargeSelectPopup(std::vector<std::shared_ptr<IABItemVO>> products, std::vector<std::shared_ptr<CashItemVO>> packs,
                    const std::string& initTab = ChargeShopTabConstants::GOLD_SHOP);

  void changeTab(const std::string& tabId);
  void update(const std::any& param = {}) override;
  // Removes every popup of the popup layer.
  void hide() override;

  // The badge text for that many days left, or none when it is hidden.
  static std::optional<std::string> eventBadge(int daysLeft);

 private:
  void fillList();
  void selectPack(const std::shared_ptr<CashItemVO>& pack);
  void buy(const std::shared_ptr<CashItemVO>& pack);
  void selectProduct(const std::shared_ptr<IABItemVO>& product);
  std::string activeTab() const;

  std::vector<std::shared_ptr<IABItemVO>> products_;
  std::vector<std::shared_ptr<CashItemVO>> packs_;
  std::string tab_;
  std::shared_ptr<GoldPurchaseConfirmPopup> confirm_;
};

}  // namespace velku
