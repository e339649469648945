#pragma once

#include "batch/AbstractBatchTask.h"

namespace velku {

// Game data: the extra values "recentLogin" (the game time when the slot holds nothing) and
// "pushedFriend" ("" when it holds nothing) from their slots.
class LoadLocalDataTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// Game data: the milestone map from the "milestone" slot, when it holds one.
class LoadMilestoneTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// Game data: the quest progress and the tutorial flag; nothing for a new player.
class LoadUserQuestDataTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// Game data: the inventory (or the starter items), the furniture limits of the owned map
// extensions, the player record, the bakery name and the map.
class LoadUserItemDataTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// Game data: the recipes' saved progress.
class LoadUserBreadDataTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// Game data: the stands, then the freezers, then the ovens of the player's map.
class LoadUserKitcheDataTask : public AbstractBatchTask {
 public:
  void execute() override;
};

}  // namespace velku
