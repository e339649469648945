#pragma once

#include "view/ui/AbstractPopup.h"

namespace velku {

// The invite screen: the invite count, one reward mark per ten invitations (at most four) and a
// row per messenger contact without the game.
class InviteFriendPopup : public AbstractPopup {
 public:
  static constexpr const char* LAYOUT = "invite_friend_config.json";
  static constexpr const char* COUNT_UNIT = "#UNIT_000005";

  InviteFriendPopup();
  // Shows the invite count and its reward marks.
  void update(const std::any& param = {}) override;
};

// The invitation event: the event count and the step picture it has reached. Only "Btn_Close"
// closes it.
class InviteEventPopup : public AbstractPopup {
 public:
  static constexpr const char* LAYOUT = "friendInviteEvent.json";

  InviteEventPopup();

 protected:
  void onClick(UICompEvent& event) override;
};

// Registers "InviteFriendPopup" (the friend bar's invite button) and "InviteEventPopup".
struct InviteScreens {
  static void install();
};

}  // namespace velku
