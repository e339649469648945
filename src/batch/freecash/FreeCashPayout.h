#pragma once

#include <string>

#include "batch/AbstractBatchTask.h"
#include "data/freecash/FreeCashLogDataManager.h"

namespace velku {

// Pays the offer-wall rewards the reward-log server holds for the signed-in player.
class FreeCashPayout {
 public:
  // Fetches the rewards and pays the unfinished ones; a player who is not signed in to the game
  // services has no rewards of their own, so nothing is asked.
  static void refresh();

 private:
  static void payOut(const std::string& usn);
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
