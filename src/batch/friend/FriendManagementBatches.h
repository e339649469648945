#pragma once

#include <memory>
#include <string>

#include "batch/BatchProcessManager.h"
#include "batch/gamedata/PendingSteps.h"

namespace velku {

class AddFriendPopup;

// The friend server's side of friend management. There is none: each finishes at once and
// reports nothing, so the lists stay empty, a search finds nobody and no action goes through.
class LoadFriendRequestTask : public FinishAtOnceTask {};
class LoadFriendRecommendTask : public FinishAtOnceTask {};
class SearchFriendByNameTask : public FinishAtOnceTask {};
class RegisterFriendTask : public FinishAtOnceTask {};
class RemoveFriendRequestTask : public FinishAtOnceTask {};
class RequestFriendTask : public FinishAtOnceTask {};
class RemoveFriendTask : public FinishAtOnceTask {};

// How many friends the player may have: a request is accepted only below the cap.
struct FriendCap {
  static constexpr int MAX_FRIENDS = 50;
  // In-game friends plus messenger friends whose game account is known.
  static int friendCount();
  static bool canAccept() { return friendCount() < MAX_FRIENDS; }
};

// Loads the friend lists behind the page-loading veil, then shows the friend management screen
// on the tab given; the screen is made with the batch.
class ShowFriendManagementPopupBatch : public BatchProcessManager {
 public:
  explicit ShowFriendManagementPopupBatch(const std::string& tab);
  const std::shared_ptr<AddFriendPopup>& popup() const { return popup_; }

 private:
  std::shared_ptr<AddFriendPopup> popup_;
};

// {"shopname"}: finds players by bakery name; a find puts them under "friend" with "result" true.
class SearchFriendByBakeryNameBatch : public BatchProcessManager {
 public:
  SearchFriendByBakeryNameBatch();
};

// The three below end without calling an all-complete callback; the ordinary callback runs.

// {"friend"}: accepts that friend's request and counts the friend-count quest.
class RegisterFriendBatch : public BatchProcessManager {
 public:
  RegisterFriendBatch();

 protected:
  void batchAllComplete() override {}
};

// {"friend"}: refuses that friend's request.
class RemoveFriendRequestBatch : public BatchProcessManager {
 public:
  RemoveFriendRequestBatch();
};

// {"friend"}: asks that player to be a friend.
class RequestFriendBatch : public BatchProcessManager {
 public:
  RequestFriendBatch();

 protected:
  void batchAllComplete() override {}
};

// {"friend"}: ends the friendship.
class RemoveFriendBatch : public BatchProcessManager {
 public:
  RemoveFriendBatch();

 protected:
  void batchAllComplete() override {}
};

}  // namespace velku
