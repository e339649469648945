#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace velku {

// One reward of the reward-log server. Reading is tolerant: a quantity that is a number or a
// numeric text pays its whole part, anything else (or a negative amount) pays 0; the two flags
// are true for any value but absent, 0, false, null and the empty text.
class FreeCashLogVO {
 public:
  FreeCashLogVO() = default;
  explicit FreeCashLogVO(const nlohmann::json& entry);

  const std::string& code() const { return rewardKey_; }
  const std::string& rewardKey() const { return rewardKey_; }
  const std::string& adCompany() const { return adCompany_; }
  std::int32_t amounts() const { return amounts_; }
  bool done() const { return done_; }
  // A record can be marked finished, never unfinished.
  void setDone(bool) { done_ = true; }
  bool result() const { return result_; }

  // The record without its quantity: reward_key, Finish_Log, ad_com, result.
  nlohmann::json saveVO() const;

  static bool truth(const nlohmann::json& value);
  static std::int32_t quantity(const nlohmann::json& value);

 private:
  std::string rewardKey_;
  std::string adCompany_;
  std::int32_t amounts_ = 0;
  bool done_ = false;
  bool result_ = false;
};

}  // namespace velku
