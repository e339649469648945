#pragma once

#include <memory>
#include <string>

#include "batch/AbstractBatchTask.h"
#include "batch/BatchProcessManager.h"

namespace velku {

// Offer-wall points turned into experience. Parameters: "type" ("TNK" or "NAS"), "exp" (the
// points) and "bonusPts" (written by the lottery step).
struct FreeExpParam {
  static inline const std::string TYPE = "type";
  static inline const std::string EXP = "exp";
  static inline const std::string BONUS = "bonusPts";
  static inline const std::string COOLTIME = "cooltime";
  static constexpr const char* TNK = "TNK";
  static constexpr const char* NAS = "NAS";
};

// Spends "exp" points at the offer wall as the in-wall item "exp_<exp>". Only the TNK wall can
// answer: without its "ok" (an error, no extension, another spend taking over, another wall) the
// step sets "result" false so that nothing is credited.
class SpendFreeExpTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// "bonusPts" = the whole part of exp x (level x 0.1).
class UpdateFreeExpLotteryTask : public AbstractBatchTask {
 public:
  void execute() override;
  static int bonusFor(int exp, int level);
};

// Credits experience, doubled while the booster runs, saves "item" at once, and shows its notice
// on top of the display; the tap that closes the notice does the level-up hand-off and finishes.
class ExpNoticeTask : public AbstractBatchTask {
 public:
  void execute() override;

 protected:
  struct Credit {
    int exp = 0;
    int bonus = 0;
  };
  // Nothing when the batch failed before.
  virtual Credit credit() const = 0;
  // The line that names where the experience came from, and the bonus line if there is one.
  virtual std::string sourceLines(const Credit& credit) const = 0;
};

// The free-experience credit: "exp" plus "bonusPts".
class UpdateFreeExpTask : public ExpNoticeTask {
 protected:
  Credit credit() const override;
  std::string sourceLines(const Credit& credit) const override;
};

// The training credit: "exp" alone. Nothing in the game starts it yet.
class UpdateTrainingExpTask : public ExpNoticeTask {
 protected:
  Credit credit() const override;
  std::string sourceLines(const Credit& credit) const override;
};

// The free-experience chain: spend, bonus, credit.
class FreeExpBatch : public BatchProcessManager {
 public:
  FreeExpBatch();
};

// Moves the booster's end "cooltime" seconds later: from the running end, else from now.
class UpdateBoosterCooltimeWebProcess : public AbstractBatchTask {
 public:
  void execute() override;
};

}  // namespace velku
