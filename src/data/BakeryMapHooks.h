#pragma once

#include <functional>
#include <string>

#include "platform/core/Singleton.h"

namespace velku {

class UserVO;

// What the data layer asks of the bakery map. The map installs these when it is built; until
// then nothing stands on the map and no player character is drawn.
class BakeryMapHooks : public platform::Singleton<BakeryMapHooks> {
 public:
  // Pieces of this code on the player's map, in its "under" or "over" layer.
  std::function<int(const std::string& code, const std::string& layer)> placedCount;
  // Decoration points of the map on show (its furniture plus the worn costume's stat).
  std::function<int()> decoPtsSum;
  // The player record whose bakery the map shows.
  std::function<const UserVO*()> owner;
  // Replaces the player character by the character record of that code.
  std::function<void(const std::string& characterCode)> setPlayerCharacter;
  // Tiles along one edge of the player's playable square.
  std::function<int()> mapWidth;

 private:
  friend class platform::Singleton<BakeryMapHooks>;
  BakeryMapHooks() = default;
};

}  // namespace velku
