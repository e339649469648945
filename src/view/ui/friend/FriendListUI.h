#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/friend/FriendVO.h"
#include "view/ui/hud/HudPart.h"

namespace velku {

class FriendDP;

// The friend bar: the neighbours, the in-game friends and the messenger friends with game data in
// columns of two, with the counts of friends, help chances and boxes not yet sent, and the ways to
// boxes, invitations and friend management. It slides up from below the screen and has no backdrop.
class FriendListUI : public HudPart {
 public:
  static constexpr const char* LAYOUT = "friend_calllist_config.json";
  static constexpr const char* NAME = "FriendListUI";
  static constexpr int FRIEND_CAP = 50;
  static constexpr double SLIDE_TIME = 0.3;
  static constexpr float COLUMN_GAP = 8;
  static inline const std::string SEND_BOX_SCREEN = "SendFriendBoxPopup";
  static inline const std::string INVITE_SCREEN = "InviteFriendPopup";
  static inline const std::string MANAGEMENT_BATCH = "ShowFriendManagementPopupBatch";
  static inline const std::string RECOMMEND_TAB = "recommend";

  using Chooser = std::function<void(const FriendPtr&)>;

  explicit FriendListUI(Chooser onChosen, std::vector<std::string> excludedUids = {});

  // Rebuilds the panels and the three counts.
  void update(const std::any& param = {}) override;
  void showUp();
  // Slides down below the screen, then leaves it.
  void hide();

  // The records the bar lists, in its order.
  std::vector<FriendPtr> listed() const;
  const std::vector<std::shared_ptr<FriendDP>>& panels() const { return panels_; }
  // "friendbar FRIENDS help N boxes N panels N columns N", "friendbar none" without a bar.
  static std::string describeOpenBar();

 private:
  void onTap(const std::string& id) override;

  Chooser onChosen_;
  std::vector<std::string> excluded_;
  std::vector<std::shared_ptr<FriendDP>> panels_;
  bool hiding_ = false;
};

}  // namespace velku
