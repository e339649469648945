/*
 * Loads the bakery titles and picks one by the user's level; loading appends, so a second table
 * extends the list.
 */
#include "data/UserTitleDataManager.h"

#include <algorithm>

#include "data/vo/UserVO.h"
#include "data/vo/ValueConversion.h"
#include "platform/core/Logger.h"
#include "util/LogTag.h"

namespace velku {

void UserTitleDataManager::loadFromJson(const nlohmann::json& table) {
  const nlohmann::json& rows = vo::field(table, "Data");
  if (!rows.is_array()) {
    platform::logError(LogTag::DATA_LOAD, "TitleData.json has no list \"Data\"; no titles");
    return;
  }
  for (const auto& row : rows) userTitles_.push_back(std::make_shared<UserTitleVO>(row));
}

std::string UserTitleDataManager::getCurrentTitle(const UserVO& user) const {
  // With no titles, last would be -1 and clamp would get an upper bound below its lower one.
  if (userTitles_.empty()) return {};
  int last = static_cast<int>(userTitles_.size()) - 1;
  return userTitles_[std::clamp(user.level() - 1, 0, last)]->title();
}

}  // namespace velku
