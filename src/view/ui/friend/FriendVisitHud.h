#pragma once

#include <memory>

#include "batch/BatchProcessManager.h"
#include "data/friend/FriendVO.h"
#include "view/ui/hud/HudPart.h"

namespace velku {

class FriendListUI;

// The visiting HUD's left-bottom column: the friend bar, the gift shop (not for the neighbour) and
// the help chances left with the visited friend. A friend chosen in the bar is visited.
class FriendLeftBottomUI : public HudPart {
 public:
  static constexpr const char* LAYOUT = "friend_visitleft_config.json";
  static inline const std::string GIFT_SCREEN = "PresentPopup";

  FriendLeftBottomUI();

  void update(const std::any& param = {}) override;

  // The visit a choice in the bar starts: the neighbour always, any other friend only once the
  // tutorial is done; null for none.
  static std::shared_ptr<BatchProcessManager> visitBatchFor(const FriendPtr& chosen);

 private:
  void onTap(const std::string& id) override;
  void visit(const FriendPtr& chosen);

  std::weak_ptr<FriendListUI> lastBar_;
};

// The visiting HUD's right-bottom corner: the way home.
class FriendRightBottomUI : public HudPart {
 public:
  static constexpr const char* LAYOUT = "friend_visitright_config.json";

  FriendRightBottomUI();

 private:
  void onTap(const std::string& id) override;
};

// Puts the visiting HUD in the UI root's plan for the visiting state and registers its printer.
class FriendVisitHud {
 public:
  static void install();
};

}  // namespace velku
