#pragma once

#include "batch/AbstractBatchTask.h"
#include "batch/BatchProcessManager.h"

namespace velku {

class BatchParam;
class BreadGroupVO;
class BreadVO;

// What a study's success does to the catalogue recipe.
struct RecipeLevelUp {
  // One level up, to at most the top level; the "bread" slot is saved.
  static void raise(BreadGroupVO& recipe);
  // At level 4 a recipe's next recipe becomes visible and its notice shows on the popup layer.
  static void revealNext(const BreadGroupVO& recipe);
};

// The draw of a recipe study for the row under "bread" (the grade studied for) at that chance in
// percent: a recipe already at the top grade fails without a draw. Plays the success or failure
// sound, shows its toast and sets "upgrade_result".
struct RecipeStudyDraw {
  static constexpr const char* SUCCESS_SOUND = "effect_sound_31.mp3";
  static constexpr const char* FAILURE_SOUND = "effect_sound_31-1.mp3";
  static inline const std::string SUCCESS_TEXT = "#UPGRADE_MSG_000009";
  static inline const std::string FAILURE_TEXT = "#UPGRADE_MSG_000010";

  static void decide(BatchParam& param, const BreadVO& row, int percent);
};

// After the payment: a refused one fails the study; otherwise draws with the row's paid chance and
// sets "result" true. The payment stays taken whatever the draw gives.
class UpgradeBreadWithMoneyTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// After a watched video: draws with the row's free chance and sets "result" true.
class BreadUpgradeSNSFeedTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// On a successful study: raises the catalogue recipe of the row under "bread" by one level, reveals
// its next recipe at level 4 and saves the "bread" slot.
class UpgradeBreadTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// {"cost", "bread"}: a paid study.
class UpgradeBreadWithMoneyBatch : public BatchProcessManager {
 public:
  UpgradeBreadWithMoneyBatch();
};

// {"bread", "feedData"}: a free study after a watched video; nothing is paid.
class UpgradeBreadWithFeedBatch : public BatchProcessManager {
 public:
  UpgradeBreadWithFeedBatch();
};

// A friend's study-help request was accepted; there is no server to tell, so it sets nothing.
class AcceptUpgradeHelpRequestTask : public AbstractBatchTask {
 public:
  void execute() override { finishBatch(); }
};

// {"letter"}: accepts a friend's study-help request and counts the help quest. Ends with "result"
// true, so the mailbox lets the request go.
class AcceptUpgradeHelpRequestBatch : public BatchProcessManager {
 public:
  AcceptUpgradeHelpRequestBatch();

 protected:
  void batchAllComplete() override;
};

}  // namespace velku
