#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/freecash/FreeCashLogVO.h"
#include "platform/core/Singleton.h"

namespace velku {

using FreeCashLogPtr = std::shared_ptr<FreeCashLogVO>;

// The offer-wall rewards that the reward-log server records for the signed-in player. Nothing of
// it is saved: a reward is paid when the server confirms it as finished, and one that the server
// did not confirm stays unfinished there, so a later refresh offers it again.
class FreeCashLogDataManager : public platform::Singleton<FreeCashLogDataManager> {
 public:
  static constexpr const char* HOST_SETTING = "reward_log_host";
  static constexpr const char* LIST_PATH = "/File/Velku_Reward_List.php";
  static constexpr const char* FINISH_PATH = "/File/Velku_Finish.php";
  static constexpr const char* ARRIVED = "무료 충전소 보상이 도착했습니다.";
  static constexpr const char* ALL_PAID = "보상이 모두 지급되었습니다.";

  // Appends the unfinished entries of the reply's "List" (emptying it); others are dropped.
  void loadDoNotDataFromJson(nlohmann::json& reply);
  // Appends the finished entries of the reply's "List" (emptying it).
  void loadDataFromJson(nlohmann::json& reply);
  // {"List": saveVO of every finished record}.
  nlohmann::json vo() const;

  const std::deque<FreeCashLogPtr>& doNotList() const { return doNotList_; }
  // Hands over the unfinished rewards, oldest first, leaving none.
  std::deque<FreeCashLogPtr> takeDoNotList() { return std::exchange(doNotList_, {}); }
  // Credits a reward the server confirmed as finished and lists it as finished.
  void markPaid(const FreeCashLogPtr& record);
  const std::vector<FreeCashLogPtr>& finishedList() const { return finished_; }
  bool hasNewReward() const { return !doNotList_.empty(); }

  // The game-services id the calls are made for, or none.
  static std::optional<std::string> signedInId();
  static std::string url(const char* path);

 private:
  friend class platform::Singleton<FreeCashLogDataManager>;
  FreeCashLogDataManager() = default;

  template <class Keep>
  void takeEntries(nlohmann::json& reply, Keep keep);

  std::deque<FreeCashLogPtr> doNotList_;
  std::vector<FreeCashLogPtr> finished_;
};

}  // namespace velku
