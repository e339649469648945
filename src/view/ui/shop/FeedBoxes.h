#pragma once

#include <memory>
#include <string>

namespace velku {

class AbstractPopup;

// The heart and gold boxes of the shop lists. The heart box sends the invitation feed once its
// cooldown since the last feed is over; the gold box takes the player back out of the list once
// the video cooldown is over. Before that both tell of the wait; neither acts while a feed that it
// started is running.
class FeedBoxes {
 public:
  static constexpr const char* HEART_BOX = "heartbox";
  static constexpr const char* GOLD_BOX = "goldbox";
  static constexpr const char* COOLDOWN_TEXT = "#UI_TEXT_000135";
  static constexpr const char* FEED_BATCH = "InviteFriendFeedBatch";

  // Handles a tap on one of the boxes of the list; false for any other control.
  bool onTap(const std::string& id, AbstractPopup& list);

 private:
  void sendFeed();

  bool feedRunning_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velku
