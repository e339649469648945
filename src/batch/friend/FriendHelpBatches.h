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

// What a single tap on a machine does about helps.
struct FriendMachineHelp {
  static inline const std::string NO_CHANCE_TEXT = "#FRIEND_MSG_000005";
  static inline const std::string GAUGE_TEXT = "#GAUGE_MSG_000006";

  // On a friend's map: without chances left the toast (one at a time), otherwise the help batch;
  // the machine redraws when the help went through.
  static void help(Machine& machine);
  // In the own bakery, for a machine holding helps: collects the first, which then leaves the list.
  static void collect(Machine& machine);
};

}  // namespace velku
