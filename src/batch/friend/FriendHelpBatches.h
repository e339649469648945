#pragma once

#include <string>

#include "batch/BatchProcessManager.h"
#include "batch/gamedata/PendingSteps.h"

namespace velku {

class Machine;

// The exchanges with the friend server: with none they finish at once and change nothing, so a
// help grants nothing and the friend keeps its chances, and no help is ever collected.
class HelpFriendObjectTask : public FinishAtOnceTask {};
class ReceiveFriendHelpTask : public FinishAtOnceTask {};

// After a help that went through: when the friend under "friend" (looked up again in the friend
// store) has no chance left, one sticker joins "gain" with its toast.
class HelpAllCntRewardTask : public AbstractBatchTask {
 public:
  static inline const std::string LAST_HELP_TEXT = "#FRIEND_MSG_000002";
  void execute() override;
};

// After a help that went through: every freezer, then every oven of the map on show draws its
// state picture again (a helped one shows no help mark).
class UpdateFurnitureOverlayTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// {"friend", "target", "gauge_text"}: one help on a friend's oven, stand or freezer.
class HelpFriendObjectBatch : public BatchProcessManager {
 public:
  HelpFriendObjectBatch();

 protected:
  void batchAllComplete() override {}
};

// {"help", "target"}: collects a friend's help left on one of the player's machines.
class ReceiveFriendHelpBatch : public BatchProcessManager {
 public:
  ReceiveFriendHelpBatch();

 protected:
  void batchAllComplete() override;
};

// A tap on a machine of the own bakery that holds helps: collects the first, which then leaves the
// list when the collection went through.
struct FriendMachineHelp {
  static void collect(Machine& machine);
};

}  // namespace velku
