#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/vo/UserTitleVO.h"
#include "platform/core/Singleton.h"

namespace velku {

class UserVO;

// The bakery titles of "TitleData.json", one per level in file order.
class UserTitleDataManager : public platform::Singleton<UserTitleDataManager> {
 public:
  void loadFromJson(const nlohmann::json& table);

  const std::vector<std::shared_ptr<UserTitleVO>>& userTitles() const { return userTitles_; }
  // The title of the user's level; the last one for a level beyond the list.
  std::string getCurrentTitle(const UserVO& user) const;

 private:
  friend class platform::Singleton<UserTitleDataManager>;
  UserTitleDataManager() = default;

  std::vector<std::shared_ptr<UserTitleVO>> userTitles_;
};

}  // namespace velku
