#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/invite/InviteRewardVO.h"
#include "platform/core/Singleton.h"

namespace velku {

// The invitation milestones of "InviteRewardData.json" and the two invite counts, which live in
// memory only and which nothing in the game raises (there is no messenger service to count them).
class InviteDataManager : public platform::Singleton<InviteDataManager> {
 public:
  static inline const std::string TABLE = "InviteRewardData.json";
  static constexpr int INVITES_PER_MARK = 10;
  static constexpr int REWARD_MARKS = 4;
  static constexpr int EVENT_STEPS = 4;

  // Replaces both lists from {"InviteReward": [...], "EventInviteReward": [...]}, in file order;
  // a row whose reward the catalogue lacks is left out (logged).
  void loadFromJson(const nlohmann::json& table);

  const std::vector<InviteRewardPtr>& inviteRewards() const { return inviteRewards_; }
  const std::vector<InviteRewardPtr>& eventInviteRewards() const { return eventInviteRewards_; }
  int invite() const { return invite_; }
  void setInvite(int count) { invite_ = count; }
  int eventInvite() const { return eventInvite_; }
  void setEventInvite(int count) { eventInvite_ = count; }

  // How many of the invite screen's reward marks show for that many invitations (one per ten, at
  // most four).
  static int rewardMarks(int invites);
  // Which step picture of the invite-event popup shows, 0 to 3 (one per ten, at most 3).
  static int eventStep(int eventInvites);

 private:
  friend class platform::Singleton<InviteDataManager>;
  InviteDataManager() = default;

  std::vector<InviteRewardPtr> inviteRewards_;
  std::vector<InviteRewardPtr> eventInviteRewards_;
  int invite_ = 0;
  int eventInvite_ = 0;
};

}  // namespace velku
