/*
 * Builds an invitation milestone from a table row, making the reward item first so that a
 * milestone returned by fromRow has one.
 */
#include "data/invite/InviteRewardVO.h"

#include "data/vo/ValueConversion.h"

namespace velku {

std::shared_ptr<InviteRewardVO> InviteRewardVO::fromRow(const nlohmann::json& row) {
  const nlohmann::json& reward = vo::field(row, "reward");
  ItemPtr item = ItemVO::makeAmount(vo::readText(reward, "code"), vo::readInt(reward, "cnt"));
  if (!item) return nullptr;
  // The row is copied, so the table stays intact, while the item is handed over to the milestone.
  return std::make_shared<InviteRewardVO>(row, std::move(item));
}

InviteRewardVO::InviteRewardVO(nlohmann::json raw, ItemPtr rewards)
    : AbstractValueObject(std::move(raw)),
      icon_(vo::readText(rawData(), "icon")),
      numInvites_(vo::readInt(rawData(), "numInvites")),
      rewards_(std::move(rewards)) {}

}  // namespace velku
