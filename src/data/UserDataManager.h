#pragma once

#include <nlohmann/json.hpp>

#include "data/vo/UserVO.h"
#include "platform/core/Singleton.h"

namespace velku {

// The player's own record and its save slot "userData".
class UserDataManager : public platform::Singleton<UserDataManager> {
 public:
  static constexpr const char* SLOT = "userData";

  const UserPtr& user() const { return user_; }
  // The player's level; 0 while there is no record.
  int level() const { return user_ ? user_->level() : 0; }

  // {"cloth": worn costume code, "maxDeco": best decoration points, "nick": bakery name}.
  nlohmann::json saveData() const;
  // Wears the saved costume, then raises the decoration high-water mark.
  void setSaveData(const nlohmann::json& value);
  // Writes saveData() to the "userData" slot.
  void saveUserData() const;

 private:
  friend class platform::Singleton<UserDataManager>;
  UserDataManager() : user_(std::make_shared<UserVO>()) {}

  UserPtr user_;
};

}  // namespace velku
