/*
 * Fills the two milestone lists from the invitation table and turns invite counts into bounded
 * picture numbers.
 */
#include "data/invite/InviteDataManager.h"

#include <algorithm>

#include "platform/core/Logger.h"
#include "util/LogTag.h"

namespace velku {

namespace {

std::vector<InviteRewardPtr> rowsOf(const nlohmann::json& table, const std::string& key) {
  std::vector<InviteRewardPtr> rows;
  if (!table.is_object() || !table.contains(key) || !table.at(key).is_array()) {
    platform::logWarning(LogTag::DATA_LOAD, "the invitation table has no " + key + " list");
    return rows;
  }
  for (const auto& row : table.at(key)) {
    // A row that is not an object is treated like one with an unknown reward: it is logged and
    // left out, and the remaining rows still load.
    if (InviteRewardPtr reward = row.is_object() ? InviteRewardVO::fromRow(row) : nullptr) {
      rows.push_back(std::move(reward));
    } else {
      platform::logWarning(LogTag::DATA_LOAD, "an invitation milestone without a known reward is left out: " + row.dump());
    }
  }
  return rows;
}

}  // namespace

void InviteDataManager::loadFromJson(const nlohmann::json& table) {
  inviteRewards_ = rowsOf(table, "InviteReward");
  eventInviteRewards_ = rowsOf(table, "EventInviteReward");
}

// Integer division counts full tens: 9 gives 0, 25 gives 2, and 70 is held at 4.
int InviteDataManager::rewardMarks(int invites) { return std::clamp(invites / INVITES_PER_MARK, 0, REWARD_MARKS); }

// Steps count from 0, so the top is EVENT_STEPS - 1: 30 gives 3, and 40 still does.
int InviteDataManager::eventStep(int eventInvites) {
  return std::clamp(eventInvites / INVITES_PER_MARK, 0, EVENT_STEPS - 1);
}

}  // namespace velku
