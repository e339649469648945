#pragma once

#include "view/ui/friend/manage/FriendRowDP.h"

namespace velku {

// A friend request: accept (only below the friend cap) or refuse. Neither removes the row.
class FriendRequestDP : public FriendRowDP {
 public:
  static constexpr const char* LAYOUT = "friend_requestDP_config.json";
  static constexpr const char* ACCEPTED_TEXT = "#UI_TEXT_000028";
  static constexpr const char* ACCEPT_FAILED_TEXT = "#UI_TEXT_000029";
  static constexpr const char* CAP_REACHED_TEXT = "#UI_TEXT_000025";
  static constexpr const char* REFUSED_TEXT = "#UI_TEXT_000026";
  static constexpr const char* REFUSE_FAILED_TEXT = "#UI_TEXT_000027";

  explicit FriendRequestDP(FriendPtr friendRecord, Callback onSelected = {});

 protected:
  void onControl(const std::string& control) override;
};

// A recommended player, or one found by bakery name: a friend request can be sent.
class RecommendFriendDP : public FriendRowDP {
 public:
  static constexpr const char* LAYOUT = "friend_recommendDP_config.json";
  static constexpr const char* REQUESTED_TEXT = "#UI_TEXT_000036";

  explicit RecommendFriendDP(FriendPtr friendRecord, Callback onSelected = {});

 protected:
  void onControl(const std::string& control) override;
};

}  // namespace velku
