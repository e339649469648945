#pragma once

#include <memory>

#include "batch/AbstractBatchTask.h"
#include "batch/BatchProcessManager.h"
#include "data/vo/QuestVO.h"

namespace velku {

// Accepting a triggered quest: it becomes received, its opening scene, the quest detail and its
// help pictures are queued, and conditions that may already be met are counted once.
class ReceiveQuestBatch : public BatchProcessManager {
 public:
  explicit ReceiveQuestBatch(QuestPtr quest);

 protected:
  void batchAllComplete() override;
};

// Taking the reward of a complete quest: it becomes cleared, its rewards are added, its closing
// scene and the cleared screen are queued and the next quests are offered.
class ClearCurrentQuestBatch : public BatchProcessManager {
 public:
  explicit ClearCurrentQuestBatch(QuestPtr quest);

 protected:
  void batchAllComplete() override;

 private:
  bool wasTutorialComplete_;
};

// Finishing one condition for cash: parameters "cost" (the price as cash "MN00002") and
// "quest_cond". The condition clears only once the cash is taken; the quest slot is saved.
class ClearQuestImmediatelyBatch : public BatchProcessManager {
 public:
  ClearQuestImmediatelyBatch();
};

class ReceiveQuestTask : public AbstractBatchTask {
 public:
  explicit ReceiveQuestTask(QuestPtr quest) : quest_(std::move(quest)) {}
  void execute() override;

 private:
  QuestPtr quest_;
};

class ClearQuestTask : public AbstractBatchTask {
 public:
  explicit ClearQuestTask(QuestPtr quest) : quest_(std::move(quest)) {}
  void execute() override;

 private:
  QuestPtr quest_;
};

// Clearing the quest that closes the tutorial marks the tutorial complete.
class ClearTutorialTask : public AbstractBatchTask {
 public:
  explicit ClearTutorialTask(QuestPtr quest) : quest_(std::move(quest)) {}
  void execute() override;

 private:
  QuestPtr quest_;
};

// Queues the quest-cleared screen unless an earlier step failed.
class NextQuestTask : public AbstractBatchTask {
 public:
  explicit NextQuestTask(QuestPtr quest) : quest_(std::move(quest)) {}
  void execute() override;

 private:
  QuestPtr quest_;
};

// Clears the condition under "quest_cond" after the cost was taken; marks the quest data changed.
class ClearCondImmediatelyTask : public AbstractBatchTask {
 public:
  void execute() override;
};

}  // namespace velku
