#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/friend/FriendVO.h"
#include "data/vo/AbstractValueObject.h"

namespace velku {

// One help on a machine: who was helped, the known friend who helped (none when unknown), and
// which machine, by kind and by its 1-based index among the owner's machines of that kind.
class FriendHelpVO : public AbstractValueObject {
 public:
  // "htype" numbers of the machine kinds.
  static constexpr int OVEN = 1, FREEZER = 2, STAND = 3, CHARACTER = 4;

  // From a record of "sn", "uid", "s_uid", "location" and "htype"; the helper is looked up in the
  // friend store as the record is read.
  explicit FriendHelpVO(nlohmann::json raw = nlohmann::json::object());

  const std::string& serial() const { return serial_; }
  const std::string& uid() const { return uid_; }
  const FriendPtr& helper() const { return helper_; }
  int objectIndex() const { return objectIndex_; }
  int typeNum() const { return typeNum_; }
  // "oven", "freezer", "stand" or "character"; nothing for any other type number.
  std::optional<std::string> helpedObjectType() const;

 private:
  std::string serial_;
  std::string uid_;
  FriendPtr helper_;
  int objectIndex_ = 0;
  int typeNum_ = 0;
};

using FriendHelpPtr = std::shared_ptr<FriendHelpVO>;

}  // namespace velku
