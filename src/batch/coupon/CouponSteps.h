#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "batch/AbstractBatchTask.h"
#include "batch/BatchProcessManager.h"

namespace velku {

// Asks the coupon service about "coupon" for the signed-in player and shows its answer; "result"
// true only for "ok". Without a signed-in player nothing is sent and the step ends as for no reply.
class RequestCouponTask : public AbstractBatchTask {
 public:
  static constexpr const char* HOST_SETTING = "coupon_host";
  static constexpr const char* PATH = "/File/Coupon.php";
  static constexpr const char* ALREADY_USED = "이미 사용한 쿠폰 입니다.";
  static constexpr const char* WRONG_LENGTH = "올바른 쿠폰 번호가 아닙니다.";

  void execute() override;

 private:
  void onReply(const nlohmann::json& reply);
};

// An accepted coupon's reward: one QXCOTM0019, one QXDECO0914 and 5000 hearts.
class UpdateRewardCouponTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// {"coupon"}: asks, rewards, saves "item", refreshes the top bars and reports the error.
class RequestCouponBatch : public BatchProcessManager {
 public:
  RequestCouponBatch();
};

}  // namespace velku
