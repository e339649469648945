#pragma once

#include <memory>
#include <optional>

#include "data/asset/TextureHold.h"
#include "data/friend/FriendVO.h"
#include "view/ui/AbstractDP.h"

namespace platform {
class Image;
class Texture;
}  // namespace platform

namespace velku {

// One messenger contact without the game on the invite screen: the nickname (cut at 10
// characters), the profile picture (the default face when it cannot be loaded) and "invitebtn",
// the only control that reacts.
class FriendInviteDP : public AbstractDP {
 public:
  static constexpr const char* LAYOUT = "friend_inviteDP_config.json";
  static constexpr std::size_t NAME_LIMIT = 10;
  static constexpr const char* DEFAULT_PICTURE = "velku_profile_QXCOTM0000.png";
  static constexpr const char* INVITE_QUESTION = "#UI_TEXT_000012";
  static constexpr const char* NOT_SUPPORTED = "#UI_TEXT_000013";

  explicit FriendInviteDP(FriendPtr contact);
  ~FriendInviteDP() override { *alive_ = false; }

 protected:
  void onTouchPhaseEnded(platform::TouchEvent& event) override;
  void onDispose() override;

 private:
  void showPicture(std::shared_ptr<platform::Texture> picture);

  FriendPtr contact_;
  std::optional<TextureHold> defaultPicture_;
  std::shared_ptr<platform::Texture> downloaded_;
  std::shared_ptr<platform::Image> picture_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velku
