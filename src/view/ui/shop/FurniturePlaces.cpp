/*
 * Works out the text that tells a player how to get more places for a furniture type.
 * placeInfoText drives the rest: a type without a maximum gives no text, a limit sum equal to the
 * maximum gives the full text, and otherwise nextExtOf walks the widths upward through the
 * extension catalogue. The world, user and catalogue are read afresh on each call.
 */
#include "view/ui/shop/FurniturePlaces.h"

#include "data/ItemDataManager.h"
#include "data/TextDataManager.h"
#include "data/UserDataManager.h"
#include "data/constants/GameConstants.h"
#include "data/vo/ExtensionVO.h"
#include "data/vo/UserVO.h"
#include "view/gameobj/GameMap.h"
#include "view/gameobj/GameObjectType.h"
#include "view/gameobj/UserMap.h"

namespace velku {

namespace {

int limitMaximum(const std::string& type) {
  if (type == GameObjectType::TABLE) return GameConstants::MAX_TABLE;
  if (type == GameObjectType::CHAIR) return GameConstants::MAX_CHAIR;
  if (type == GameObjectType::OVEN) return GameConstants::MAX_OVEN;
  if (type == GameObjectType::STAND) return GameConstants::MAX_STAND;
  if (type == GameObjectType::FREEZER) return GameConstants::MAX_FREEZER;
  return 0;
}

// Gives 0 while there is no world or no user map, which nextExtOf answers with -1.
int mapWidth() {
  const GameMap* world = GameMap::existing();
  return world != nullptr && world->userMap() ? world->userMap()->currentSize().x : 0;
}

}  // namespace

bool FurniturePlaces::isLimited(const std::string& type) { return limitMaximum(type) > 0; }

int FurniturePlaces::nextExtOf(const std::string& type) {
  const int width = mapWidth();
  if (width <= 0) return -1;
  // Ends at the first width whose number no extension name contains. With a width of 7, if the
  // first match for 7 grants no chairs and the first for 8 grants some, the result for chairs is
  // 8.
  for (int size = width;; ++size) {
    const std::string number = std::to_string(size);
    ExtensionPtr first;
    for (const auto& extension : ItemDataManager::getInstance().extensions()) {
      if (extension->name().find(number) == std::string::npos) continue;
      first = extension;
      break;
    }
    if (!first) return -1;
    if (first->getLimitOfType(type) != 0) return size;
  }
}

std::string FurniturePlaces::placeInfoText(const std::string& type) {
  if (!isLimited(type)) return {};
  const TextDataManager& texts = TextDataManager::getInstance();
  const UserPtr& user = UserDataManager::getInstance().user();
  if (user && user->getLimitSum(type) == limitMaximum(type)) return texts.getText(FULL_TEXT);
  const int size = nextExtOf(type);
  if (size < 0) return texts.getText(NO_MORE_TEXT);
  const std::string side = std::to_string(size);
  return texts.getText(NEXT_SIZE_TEXT, {{"{1}", side + "x" + side}});
}

}  // namespace velku
