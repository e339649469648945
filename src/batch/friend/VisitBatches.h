#pragma once

#include <string>

#include "batch/AbstractBatchTask.h"
#include "batch/BatchProcessManager.h"
#include "batch/gamedata/PendingSteps.h"

namespace velku {

// Shows the neighbour under "friend" in place of the shown bakery: the neighbour becomes the map's
// owner, the bakery is laid from its map text and every machine starts work at once, and "result"
// becomes true. A map text that cannot be read lays nothing: the bakery and its owner stay and
// "result" stays unset.
class VisitNPCFriendTask : public AbstractBatchTask {
 public:
  static constexpr int STAND_COUNT = 10;
  static constexpr int OVEN_COUNT = 10;
  static inline const std::string OVEN_BREAD = "QXBREAD0022";
  static inline const std::string FREEZER_MATERIAL = "QXMETL0001";

  void execute() override;
};

// With "result" true the game goes over to the visiting state.
class ChangeToVisitFriendStateTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// A friend's account, bakery and machines live on a friend server the game does not have.
class LoadFriendInfoTask : public FinishAtOnceTask {};
class LoadFriendMapDataTask : public FinishAtOnceTask {};
class LoadFriendFreezerDataTask : public FinishAtOnceTask {};
class LoadFriendOvenDataTask : public FinishAtOnceTask {};
class LoadFriendStandDataTask : public FinishAtOnceTask {};

// A visit to the neighbour under "friend", behind the page-loading veil.
class VisitNPCFriendsMapBatch : public BatchProcessManager {
 public:
  VisitNPCFriendsMapBatch();
};

// A visit to a friend under "friend". Without a friend server nothing of the friend is loaded, so
// the customers leave and the shown bakery and state stay.
class VisitFriendMapBatch : public BatchProcessManager {
 public:
  static constexpr const char* VISIT_QUEST_KEY = "6";

  VisitFriendMapBatch();

 protected:
  void batchAllComplete() override;
};

}  // namespace velku
