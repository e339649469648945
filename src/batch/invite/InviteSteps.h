#pragma once

#include "batch/AbstractBatchTask.h"
#include "batch/BatchProcessManager.h"
#include "batch/gamedata/TableSteps.h"

namespace velku {

// Game data: the invitation milestones. Without the table (or with one that is not JSON) the game
// goes on with no milestones.
class LoadKakaoInviteTask : public LoadTableTask {
 public:
  LoadKakaoInviteTask();
};

// Counting an invitation needs a messenger service the game does not have: finishes at once,
// setting nothing.
class SaveNumInvitesTask : public AbstractBatchTask {
 public:
  void execute() override { finishBatch(); }
};

// The toast of a paid milestone, when "result" is true and a "letter" came with it.
class FriendInviteRewardSuccessTask : public AbstractBatchTask {
 public:
  static constexpr const char* TEXT = "#FRIEND_MSG_000001";
  void execute() override;
};

// Puts under "letter" the game's letter for the invitation-event milestone that the event count
// has just reached, and nothing when it reached none.
class InviteEventTask : public AbstractBatchTask {
 public:
  static constexpr const char* MESSAGE = "#EVENT_TEXT_000002";
  void execute() override;
};

// {"friend"}: what follows an invitation: count it, deliver the milestone letters, report errors.
class InviteFriendBatch : public BatchProcessManager {
 public:
  InviteFriendBatch();
};

}  // namespace velku
