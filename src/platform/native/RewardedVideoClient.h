#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/native/NativeService.h"

namespace platform {

// What the client says about a rewarded video.
enum class VideoResult { NotStarted, Started, Finished, Aborted, Available, NotAvailable, Error };

// The names scripts use for the results ("finished", "no_video"); nothing for an unknown name.
std::optional<VideoResult> videoResultNamed(const std::string& name);

// The client of an offer-wall and rewarded-video network. Its answers arrive on the main thread,
// between frames.
class RewardedVideoClient {
 public:
  struct Listener {
    std::function<void(VideoResult)> onVideo;
    // The coins credited since the last query, after a video requested with a coin query.
    std::function<void(double coins)> onCoins;
  };

  virtual ~RewardedVideoClient() = default;
  virtual void start(const std::string& applicationId, const std::string& securityToken, const std::string& userId) = 0;
  virtual void requestVideo(bool queryCoinsAfter) = 0;
  virtual void showVideo() = 0;
  virtual void showOfferWall() = 0;
  void setListener(Listener listener) { *listener_ = std::move(listener); }

 protected:
  void postVideoResult(VideoResult result);
  void postCoins(double coins);

 private:
  // Shared so that an answer still queued when the client goes finds no listener.
  std::shared_ptr<Listener> listener_ = std::make_shared<Listener>();
};

// A device without the network's client: nothing starts and nothing answers.
class NullRewardedVideoClient : public RewardedVideoClient {
 public:
  void start(const std::string&, const std::string&, const std::string&) override {}
  void requestVideo(bool) override {}
  void showVideo() override {}
  void showOfferWall() override {}
};

// A client that keeps what it was asked and answers only when told to.
class RecordingRewardedVideoClient : public RewardedVideoClient {
 public:
  void start(const std::string& applicationId, const std::string& securityToken, const std::string& userId) override;
  void requestVideo(bool queryCoinsAfter) override;
  void showVideo() override { ++videoShows_; }
  void showOfferWall() override { ++offerWallShows_; }

  void answerVideo(VideoResult result) { postVideoResult(result); }
  void answerCoins(double coins) { postCoins(coins); }

  // The user the client was started for; nothing before the start. The token is not kept.
  const std::optional<std::string>& startedUser() const { return startedUser_; }
  const std::string& applicationId() const { return applicationId_; }
  int videoRequests() const { return videoRequests_; }
  bool lastRequestQueriesCoins() const { return lastRequestQueriesCoins_; }
  int videoShows() const { return videoShows_; }
  int offerWallShows() const { return offerWallShows_; }

 private:
  std::optional<std::string> startedUser_;
  std::string applicationId_;
  int videoRequests_ = 0;
  bool lastRequestQueriesCoins_ = false;
  int videoShows_ = 0;
  int offerWallShows_ = 0;
};

using RewardedVideo = NativeService<RewardedVideoClient, RecordingRewardedVideoClient>;

}  // namespace platform
