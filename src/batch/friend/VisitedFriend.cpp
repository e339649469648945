/*
 * Keeps the shown map's owner in step with the held friend; with none held, the player's user
 * record is the owner.
 */
#include "batch/friend/VisitedFriend.h"

#include "data/UserDataManager.h"
#include "view/gameobj/GameMap.h"
#include "view/gameobj/UserMap.h"

namespace velku {

void VisitedFriend::set(FriendPtr visited) {
  friend_ = std::move(visited);
  // The map is given a raw pointer, so friend_ must already hold the object by now.
  GameMap::getInstance()->userMap()->setOwner(friend_ ? friend_.get() : UserDataManager::getInstance().user().get());
}

void VisitedFriend::clear() { set(nullptr); }

}  // namespace velku
