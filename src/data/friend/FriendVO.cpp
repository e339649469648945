/*
 * Builds a neighbour from its table record and derives its experience from the level table.
 */
#include "data/friend/FriendVO.h"

#include "data/LevelTableManager.h"
#include "data/vo/ValueConversion.h"

namespace velku {

std::shared_ptr<NPCFriendVO> NPCFriendVO::fromRecord(const nlohmann::json& record) {
  auto neighbour = std::make_shared<NPCFriendVO>();
  neighbour->setNickname(vo::readText(record, "nick"));
  neighbour->setUid(vo::readText(record, "uid"));
  neighbour->setTdb(vo::readText(record, "tdb"));
  neighbour->setLevel(vo::readInt(record, "level"));
  neighbour->setMap(vo::readText(record, "map"));
  std::vector<std::string> desk;
  const nlohmann::json& breads = vo::field(record, "desk");
  // A "desk" that is not a list leaves the desk empty. Entries are not filtered, so each code
  // keeps its stand position.
  if (breads.is_array())
    for (const nlohmann::json& bread : breads) desk.push_back(vo::readText(bread, "code"));
  neighbour->setDesk(std::move(desk));
  return neighbour;
}

// Replaces the stored figure of FriendVO: a neighbour's experience follows setLevel, and setExp
// does not change what is returned here.
int NPCFriendVO::exp() const { return LevelTableManager::getInstance().expToReach(level_); }

}  // namespace velku
