#pragma once

#include <string>

#include "batch/gamedata/PendingSteps.h"
#include "batch/gamedata/TableSteps.h"

namespace velku {

// The friends and the messenger contacts' game data come from a friend server the game does not
// have: these finish at once and leave the lists as they are.
class LoadFriendTask : public FinishAtOnceTask {};
class LoadInstalledKakaoFriendDataTask : public FinishAtOnceTask {};
// The helps the player gave today and those left on the player's machines come from the same
// server: the chances, the helped log and the machines' helps stay as built.
class LoadHelpedFriendDataTask : public FinishAtOnceTask {};
class LoadFriendHelpTask : public FinishAtOnceTask {};

// The built-in neighbour from the package's neighbour table. Without the table, or with one that
// holds no list, there is no neighbour and start-up goes on.
class LoadNPCFriendsDataTask : public LoadTableTask {
 public:
  static inline const std::string TABLE = "NPCFriendsData.json";
  LoadNPCFriendsDataTask();
};

// After the friend list changed: the friend count and the quest check, then finishes.
class SaveFriendNumTask : public AbstractBatchTask {
 public:
  void execute() override;
};

}  // namespace velku
