#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/vo/ItemVO.h"
#include "platform/core/Singleton.h"

namespace velku {

// The game's side of the store: price texts, and one purchase at a time whose reward items are
// added to the inventory (saved, counters refreshed) when the store reports success. An answer
// for a product that is not the one under way is ignored.
class StorePurchaseManager : public platform::Singleton<StorePurchaseManager> {
 public:
  using Done = std::function<void(bool succeeded)>;

  std::optional<std::string> priceText(const std::string& productId) const;
  // Starts the purchase unless one is under way; whether it started. `done` runs after the
  // rewards are in the inventory, or with false on a failed purchase.
  bool purchase(const std::string& productId, std::vector<ItemPtr> rewards, Done done);
  bool isUnderWay() const { return pending_.has_value(); }

 private:
  friend class platform::Singleton<StorePurchaseManager>;
  StorePurchaseManager() = default;

  void onAnswer(const std::string& productId, bool succeeded);

  struct Pending {
    std::string productId;
    std::vector<ItemPtr> rewards;
    Done done;
  };
  std::optional<Pending> pending_;
};

}  // namespace velku
