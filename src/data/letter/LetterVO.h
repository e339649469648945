#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/vo/AbstractValueObject.h"
#include "data/vo/ItemVO.h"
#include "data/vo/UserVO.h"

namespace velku {

class LetterVO;
using LetterPtr = std::shared_ptr<LetterVO>;

// One entry of the mailbox: a message from a sender to a receiver with at most one attachment.
// Kinds 13 and 14 hold the catalogue's own recipe group; the other kinds a copy of the item.
class LetterVO : public AbstractValueObject {
 public:
  explicit LetterVO(nlohmann::json raw = nlohmann::json::object());

  // A letter from the game to the player, without attachment.
  static LetterPtr fromGame(const std::string& message);

  const std::string& serial() const { return serial_; }
  const UserPtr& receiver() const { return receiver_; }
  void setReceiver(UserPtr user) { receiver_ = std::move(user); }
  const UserPtr& sender() const { return sender_; }
  void setSender(UserPtr user) { sender_ = std::move(user); }
  const std::string& msg() const { return msg_; }
  bool isRead() const { return isRead_; }
  void setIsRead(bool read) { isRead_ = read; }

  const ItemPtr& attachment() const { return attachment_; }
  std::int32_t attachmentType() const { return attachmentType_; }
  // Keeps the item itself and derives the kind from it; an item of no known kind keeps the kind.
  void setAttachment(ItemPtr item);
  // The count for a currency, else the item code; nothing without attachment.
  std::optional<std::string> attachmentDetail() const;

  // False when the record names an attachment that is no known item, or a count below 1.
  bool hasUsableAttachment() const;

  // The record that rebuilds this letter with its attachment.
  nlohmann::json record() const;

 private:
  static ItemPtr attachmentFor(std::int32_t kind, const nlohmann::json& amount);

  std::string serial_;
  UserPtr receiver_ = std::make_shared<UserVO>();
  UserPtr sender_ = std::make_shared<UserVO>();
  std::string msg_;
  std::int32_t attachmentType_ = 0;
  ItemPtr attachment_;
  bool namesAttachment_ = false;
  bool isRead_ = false;
};

}  // namespace velku
