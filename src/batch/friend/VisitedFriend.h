#pragma once

#include "data/friend/FriendVO.h"
#include "platform/core/Singleton.h"

namespace velku {

// The friend whose bakery is on show: the owner of the shown map, kept alive here while the map
// names it. Null at home.
class VisitedFriend : public platform::Singleton<VisitedFriend> {
 public:
  const FriendPtr& get() const { return friend_; }
  // Makes the friend the owner of the shown map.
  void set(FriendPtr visited);
  // Gives the shown map back to the player.
  void clear();

 private:
  friend class platform::Singleton<VisitedFriend>;
  VisitedFriend() = default;

  FriendPtr friend_;
};

}  // namespace velku
