#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/asset/TextureHold.h"
#include "view/ui/AbstractDP.h"

namespace velku {

class CashItemVO;
class IABItemVO;

// A gold pack of the charge screen: name, price (halved while the gold event runs), bonus and
// second reward, and the pack's picture.
class CashItemDP : public AbstractDP {
 public:
  static constexpr const char* LAYOUT = "cashitem_dp_config.json";

  CashItemDP(const std::shared_ptr<CashItemVO>& pack, Callback onSelected);

  // The price the pack shows and costs: half, rounded down, while the gold event runs.
  static int shownPrice(const CashItemVO& pack);
  static std::string priceText(const CashItemVO& pack);
  static std::string decoText(const CashItemVO& pack);

 protected:
  void onDispose() override;

 private:
  std::optional<TextureHold> picture_;
};

// A store product of the charge screen, locked-looking below its level (still selectable).
class IABItemDP : public AbstractDP {
 public:
  static constexpr const char* LAYOUT = "iabitem_dp_config.json";

  IABItemDP(const std::shared_ptr<IABItemVO>& product, Callback onSelected);

  static std::string decoText(const IABItemVO& product);

 protected:
  void onDispose() override;

 private:
  std::optional<TextureHold> picture_;
};

}  // namespace velku
