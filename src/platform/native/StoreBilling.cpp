#include "platform/native/StoreBilling.h"

#include "platform/core/Settings.h"

namespace platform {

std::optional<std::string> RecordingStoreBilling::priceText(const std::string& productId) const {
  const std::string price = Settings::getInstance().get(PRICE_SETTING_PREFIX + productId);
  if (price.empty()) return std::nullopt;
  return price;
}

void RecordingStoreBilling::purchase(const std::string& productId, Answer answer) {
  waiting_.push_back(productId);
  asked_.push_back(productId);
  answer_ = std::move(answer);
}

bool RecordingStoreBilling::answerPurchase(bool succeeded) {
  if (waiting_.empty()) return false;
  const std::string productId = waiting_.front();
  waiting_.pop_front();
  if (const auto answer = answer_) answer(productId, succeeded);
  return true;
}

void RecordingStoreBilling::answerFor(const std::string& productId, bool succeeded) {
  if (const auto answer = answer_) answer(productId, succeeded);
}

}  // namespace platform
