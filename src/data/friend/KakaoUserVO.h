/*
 * Holds a contact's messenger identity without setters; FriendsDataManager attaches it to a
 * FriendVO as player data and files that friend under the profile's messenger id.
 */
#pragma once

#include <memory>
#include <string>

#include "data/vo/AbstractValueObject.h"

namespace velku {

// A contact's messenger profile, read once from the platform's friend record.
class KakaoUserVO : public AbstractValueObject {
 public:
  explicit KakaoUserVO(nlohmann::json raw = nlohmann::json::object());

  const std::string& nickname() const { return nickname_; }
  // Read from "user_id"; it keys the messenger index and is separate from the game uid by which
  // hasFriend searches.
  const std::string& kuid() const { return kuid_; }
  bool msgBlocked() const { return msgBlocked_; }
  const std::string& profileURL() const { return profileURL_; }
  bool supportedDevice() const { return supportedDevice_; }

 private:
  std::string nickname_;
  std::string kuid_;
  bool msgBlocked_ = false;
  std::string profileURL_;
  bool supportedDevice_ = false;
};

using KakaoUserPtr = std::shared_ptr<KakaoUserVO>;

}  // namespace velku
