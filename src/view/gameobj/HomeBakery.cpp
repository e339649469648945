/*
 * Asks the current map whose bakery it shows and counts a missing world or user map as home, so
 * nothing is refused before a map exists.
 */
#include "view/gameobj/HomeBakery.h"

#include "platform/core/Logger.h"
#include "util/LogTag.h"
#include "view/gameobj/GameMap.h"
#include "view/gameobj/UserMap.h"

namespace velku {

bool HomeBakery::shown() {
  const GameMap* world = GameMap::existing();
  return world == nullptr || !world->userMap() || world->userMap()->isOwnMap();
}

bool HomeBakery::allows(const std::string& what) {
  if (shown()) return true;
  platform::logWarning(LogTag::FURNITURE_HANDLING, what + " is refused: the bakery on show is a friend's");
  return false;
}

}  // namespace velku
