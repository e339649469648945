/*
 * Reads one help record into typed fields and ties it to a friend already in the store, so the
 * friend lists have to be loaded first: a helper unknown at that moment stays null.
 */
#include "data/friend/FriendHelpVO.h"

#include "data/friend/FriendsDataManager.h"
#include "data/vo/ValueConversion.h"

namespace velku {

// The base class takes raw over first, so the fields read rawData() and not the moved-from
// parameter.
FriendHelpVO::FriendHelpVO(nlohmann::json raw)
    : AbstractValueObject(std::move(raw)),
      serial_(vo::readText(rawData(), "sn")),
      uid_(vo::readText(rawData(), "uid")),
      helper_(FriendsDataManager::getInstance().hasFriend(vo::readText(rawData(), "s_uid"))),
      objectIndex_(vo::readInt(rawData(), "location")),
      typeNum_(vo::readInt(rawData(), "htype")) {}

std::optional<std::string> FriendHelpVO::helpedObjectType() const {
  switch (typeNum_) {
    case OVEN: return "oven";
    case FREEZER: return "freezer";
    case STAND: return "stand";
    case CHARACTER: return "character";
    default: return std::nullopt;
  }
}

}  // namespace velku
