#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "platform/native/NativeService.h"

namespace platform {

// The store's billing service: the price text of a product and its purchase, answered later with
// the product and whether it succeeded.
class StoreBillingBackend {
 public:
  using Answer = std::function<void(const std::string& productId, bool succeeded)>;

  virtual ~StoreBillingBackend() = default;
  // The store's price text, or none for a product it does not report.
  virtual std::optional<std::string> priceText(const std::string& productId) const = 0;
  virtual void purchase(const std::string& productId, Answer answer) = 0;
};

// No store is reached: prices come from the settings "store_price_<product id>", purchases wait
// until answerPurchase (a test, or the runner's "native purchase ok|fail") answers the oldest,
// or, in a window, until the player answers the purchase's panel (buy / cancel).
class RecordingStoreBilling : public StoreBillingBackend {
 public:
  static constexpr const char* PRICE_SETTING_PREFIX = "store_price_";

  RecordingStoreBilling() = default;
  RecordingStoreBilling(const RecordingStoreBilling&) = delete;
  RecordingStoreBilling& operator=(const RecordingStoreBilling&) = delete;
  // Takes its panels away: their answers would reach a store that is gone.
  ~RecordingStoreBilling() override;

  std::optional<std::string> priceText(const std::string& productId) const override;
  void purchase(const std::string& productId, Answer answer) override;

  // Answers the oldest waiting purchase; false when none waits.
  bool answerPurchase(bool succeeded);
  // Answers as if the store reported that product, asked for or not.
  void answerFor(const std::string& productId, bool succeeded);
  const std::deque<std::string>& waiting() const { return waiting_; }
  const std::deque<std::string>& asked() const { return asked_; }

 private:
  void answerPanel(const std::string& productId, bool succeeded);
  void answerAt(std::size_t index, bool succeeded);

  std::deque<std::string> waiting_;
  // The panel shown for each waiting purchase (0: none), in the same order.
  std::deque<int> panels_;
  std::deque<std::string> asked_;
  Answer answer_;
};

using StoreBilling = NativeService<StoreBillingBackend, RecordingStoreBilling>;

}  // namespace platform
