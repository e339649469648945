#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "batch/AbstractBatchTask.h"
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

  // Fetches the rewards and pays the unfinished ones; a player who is not signed in to the game
  // services has no rewards of their own, so nothing is asked.
  void refresh();

  // Appends the unfinished entries of the reply's "List" (emptying it); others are dropped.
  void loadDoNotDataFromJson(nlohmann::json& reply);
  // Appends the finished entries of the reply's "List" (emptying it).
  void loadDataFromJson(nlohmann::json& reply);
  // {"List": saveVO of every finished record}.
  nlohmann::json vo() const;

  const std::deque<FreeCashLogPtr>& doNotList() const { return doNotList_; }
  const std::vector<FreeCashLogPtr>& finishedList() const { return finished_; }
  bool hasNewReward() const { return !doNotList_.empty(); }

  // The game-services id the calls are made for, or none.
  static std::optional<std::string> signedInId();
  static std::string url(const char* path);

 private:
  friend class platform::Singleton<FreeCashLogDataManager>;
  friend class ConsumFreeCashProcess;
  FreeCashLogDataManager() = default;

  template <class Keep>
  void takeEntries(nlohmann::json& reply, Keep keep);
  void payOut(const std::string& usn);
  void markPaid(const FreeCashLogPtr& record);

  std::deque<FreeCashLogPtr> doNotList_;
  std::vector<FreeCashLogPtr> finished_;
};

// Fetches the reward list for "usn" into the ledger.
class LoadFreeCashLogList : public AbstractBatchTask {
 public:
  explicit LoadFreeCashLogList(std::string usn) : usn_(std::move(usn)) {}
  void execute() override;

 private:
  std::string usn_;
};

// Reports one reward as finished; on "ok" its cash is credited and it joins the finished list,
// otherwise the status word's toast (if any) is shown and it is left unpaid. Sets "result" false
// on anything but "ok"; "paid" counts the confirmed rewards.
class ConsumFreeCashProcess : public AbstractBatchTask {
 public:
  static inline const std::string PAID = "paid";

  ConsumFreeCashProcess(std::string usn, FreeCashLogPtr record) : usn_(std::move(usn)), record_(std::move(record)) {}
  void execute() override;

  // The toast of a status word, empty for none.
  static std::string messageFor(const std::string& status);

 private:
  void onReply(const nlohmann::json& reply);

  std::string usn_;
  FreeCashLogPtr record_;
};

}  // namespace velku
