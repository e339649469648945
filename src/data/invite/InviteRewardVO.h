#pragma once

#include <memory>
#include <string>

#include "data/vo/AbstractValueObject.h"
#include "data/vo/ItemVO.h"

namespace velku {

// One invitation milestone: at `numInvites` invitations the inviter is paid `rewards`, a copy of
// the catalogue item with the row's count. `icon` is kept but shown nowhere.
class InviteRewardVO : public AbstractValueObject {
 public:
  // Null when the row's reward code is not in the catalogue.
  static std::shared_ptr<InviteRewardVO> fromRow(const nlohmann::json& row);

  InviteRewardVO(nlohmann::json raw, ItemPtr rewards);

  const std::string& icon() const { return icon_; }
  int numInvites() const { return numInvites_; }
  const ItemPtr& rewards() const { return rewards_; }

 private:
  std::string icon_;
  int numInvites_ = 0;
  ItemPtr rewards_;
};

using InviteRewardPtr = std::shared_ptr<InviteRewardVO>;

}  // namespace velku
