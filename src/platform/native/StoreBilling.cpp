/*
 * Keeps purchases in a queue until a script or a panel button answers them, and reads prices from
 * the settings. Both ways of answering end in answerAt, which removes the purchase and its panel
 * ticket before calling back. The two queues share their indexes, so they must grow and shrink
 * together.
 */
#include "platform/native/StoreBilling.h"

#include <algorithm>

#include "platform/core/Settings.h"
#include "platform/native/StandInPanel.h"

namespace platform {

std::optional<std::string> RecordingStoreBilling::priceText(const std::string& productId) const {
  const std::string price = Settings::getInstance().get(PRICE_SETTING_PREFIX + productId);
  if (price.empty()) return std::nullopt;
  return price;
}

namespace {

constexpr int kBuyButton = 0, kCancelButton = 1;

}  // namespace

RecordingStoreBilling::~RecordingStoreBilling() {
  for (const int ticket : panels_) {
    if (ticket != 0) StandInPanel::getInstance().close(ticket);
  }
}

void RecordingStoreBilling::purchase(const std::string& productId, Answer answer) {
  waiting_.push_back(productId);
  asked_.push_back(productId);
  // One callback serves all waiting purchases, and the newest replaces the one before.
  answer_ = std::move(answer);
  const std::optional<std::string> price = priceText(productId);
  const int ticket = StandInPanel::getInstance().show(
      {"구매", productId + (price ? " (" + *price + ")" : "") + "\n연습용 상점이라 실제로 결제되지 않아요.", {"구매", "취소"}},
      kCancelButton, [this, productId](int button) { answerPanel(productId, button == kBuyButton); });
  // A ticket of 0 is stored too, or the indexes would no longer match waiting_.
  panels_.push_back(ticket);
}

bool RecordingStoreBilling::answerPurchase(bool succeeded) {
  if (waiting_.empty()) return false;
  // Closing drops the panel without its answer, so the purchase is answered once, below.
  StandInPanel::getInstance().close(panels_.front());
  answerAt(0, succeeded);
  return true;
}

void RecordingStoreBilling::answerPanel(const std::string& productId, bool succeeded) {
  const auto found = std::find(waiting_.begin(), waiting_.end(), productId);
  if (found != waiting_.end()) answerAt(static_cast<std::size_t>(found - waiting_.begin()), succeeded);
}

void RecordingStoreBilling::answerAt(std::size_t index, bool succeeded) {
  const std::string productId = waiting_[index];
  waiting_.erase(waiting_.begin() + static_cast<std::ptrdiff_t>(index));
  panels_.erase(panels_.begin() + static_cast<std::ptrdiff_t>(index));
  // Called through a copy, because the callback may start another purchase and so replace answer_.
  if (const auto answer = answer_) answer(productId, succeeded);
}

void RecordingStoreBilling::answerFor(const std::string& productId, bool succeeded) {
  if (const auto answer = answer_) answer(productId, succeeded);
}

}  // namespace platform
