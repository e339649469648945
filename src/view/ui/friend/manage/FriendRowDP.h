#pragma once

#include <functional>
#include <string>

#include "batch/BatchProcessManager.h"
#include "data/friend/FriendVO.h"
#include "view/ui/AbstractDP.h"
#include "view/ui/quest/HeldPicture.h"

namespace velku {

// What the rows of the friend screens share: the friend's name and level in two labels, the whole
// row taking touches, the default profile picture held while the row lives, and the tapped
// control handed to the row on the end of a touch.
class FriendRowDP : public AbstractDP {
 public:
  static constexpr const char* DEFAULT_PICTURE = "velku_profile_QXCOTM0000.png";

  FriendRowDP(FriendPtr friendRecord, const std::string& layoutFile, Callback onSelected = {});

  const FriendPtr& friendRecord() const { return friend_; }

 protected:
  void showNameAndLevel(const std::string& nameId, const std::string& levelId, const std::string& levelPrefix);
  // The default picture fitted into the box at (x, y) of that size in the row.
  void showDefaultPicture(float x, float y, float width, float height);
  // Starts the batch on the row's friend; at its end the toast of `success` or, for anything else, of
  // `failure` (none for a null text), then `then` while the row is still shown.
  void startOnFriend(const BatchPtr& batch, const char* success, const char* failure, std::function<void()> then = {});
  void onClick(UICompEvent& event) final;
  virtual void onControl(const std::string& control) = 0;
  void onDispose() override;

 private:
  FriendPtr friend_;
  HeldPicture picture_;
};

}  // namespace velku
