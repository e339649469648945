#pragma once

#include <memory>

#include "platform/display/Texture.h"
#include "view/ui/AbstractPopup.h"
#include "view/ui/friend/manage/FriendRowDP.h"

namespace velku {

// One friend on the friendship-box screen: name, level, picture and the send button, which
// turns into "already sent" once the box batch has run. Only a box that went is announced.
class FriendBoxListDP : public FriendRowDP {
 public:
  static constexpr const char* LAYOUT = "friendbox_dp_config.json";
  static constexpr const char* SEND = "sendFriendBoxBtn";
  static constexpr const char* SENT = "alreadySended";
  static constexpr const char* SENT_TEXT = "#UI_TEXT_000022";
  static constexpr const char* REMOVED_TEXT = "#UI_TEXT_000023";
  static constexpr const char* REMOVE_FAILED_TEXT = "#UI_TEXT_000024";

  explicit FriendBoxListDP(FriendPtr friendRecord, Callback onSelected = {});

 protected:
  void onControl(const std::string& control) override;
  void onDispose() override;

 private:
  void showPicture(const std::shared_ptr<platform::Texture>& picture);
  void markSent();

  std::shared_ptr<platform::Texture> loaded_;
  std::shared_ptr<platform::DisplayObject> loadedImage_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The friendship-box screen: the in-game friends, then the messenger friends with a game account,
// one row each. The neighbour is not listed.
class SendFriendBoxPopup : public AbstractPopup {
 public:
  static constexpr const char* LAYOUT = "friendbox_popup_config.json";

  SendFriendBoxPopup();

  void update(const std::any& param = {}) override;
};

}  // namespace velku
