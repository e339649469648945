#pragma once

#include <string>

#include "platform/core/Singleton.h"
#include "platform/native/RewardedVideoClient.h"
#include "util/CallbackSlot.h"

namespace velku {

// Facade of the offer-wall and rewarded-video network: started for the signed-in player, it keeps
// a rewarded video requested and turns the client's answers into two callbacks.
class FyberManager : public platform::Singleton<FyberManager> {
 public:
  // Settings of the game at the network; while either is empty the network is not started.
  static constexpr const char* APPLICATION_ID_SETTING = "fyber_app_id";
  static constexpr const char* SECURITY_TOKEN_SETTING = "fyber_security_token";
  // Every fourth request in a row is skipped, so a chain of failures stops after three.
  static constexpr int MAX_REQUESTS_IN_A_ROW = 3;

  // Makes `id` the network's user and starts the client for it.
  void setUserId(const std::string& id);
  const std::string& userId() const { return userId_; }
  void start();
  void openOfferWall();
  void showRewardedVideoAd();
  void requestAdVideo();

  int points() const { return points_; }
  void setPoints(int points) { points_ = points; }
  bool isVideoAvailable() const { return videoAvailable_; }

  CallbackSlot onCompletedPlay;
  CallbackSlot onSpendCompleted;

 private:
  friend class platform::Singleton<FyberManager>;
  FyberManager() = default;
  void onVideo(platform::VideoResult result);
  void onCoins(double coins);

  std::string userId_;
  int points_ = 0;
  bool videoAvailable_ = false;
  int requestCount_ = 0;
};

}  // namespace velku
