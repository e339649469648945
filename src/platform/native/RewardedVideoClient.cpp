/*
 * Translates the scripts' result names and hands video results and coin amounts to the listener
 * through the main-thread queue. The recording client's start() and requestVideo() only note what
 * they were given and post no result themselves.
 */
#include "platform/native/RewardedVideoClient.h"

#include <array>
#include <utility>

#include "platform/core/MainThreadQueue.h"

namespace platform {

std::optional<VideoResult> videoResultNamed(const std::string& name) {
  static constexpr std::array<std::pair<const char*, VideoResult>, 7> names{{
      {"not_started", VideoResult::NotStarted},
      {"started", VideoResult::Started},
      {"finished", VideoResult::Finished},
      {"aborted", VideoResult::Aborted},
      {"available", VideoResult::Available},
      {"no_video", VideoResult::NotAvailable},
      {"error", VideoResult::Error},
  }};
  for (const auto& [text, result] : names)
    if (name == text) return result;
  return std::nullopt;
}

void RewardedVideoClient::postVideoResult(VideoResult result) {
  // The task holds the listener weakly, so one destroyed before the queue runs is skipped and not
  // kept alive by the wait.
  MainThreadQueue::instance().post([listener = std::weak_ptr<Listener>(listener_), result] {
    const auto alive = listener.lock();
    // The callback is copied before the call, so it stays valid even if it replaces the listener's
    // own onVideo. An unset callback is skipped.
    if (const auto onVideo = alive ? alive->onVideo : nullptr) onVideo(result);
  });
}

void RewardedVideoClient::postCoins(double coins) {
  MainThreadQueue::instance().post([listener = std::weak_ptr<Listener>(listener_), coins] {
    const auto alive = listener.lock();
    if (const auto onCoins = alive ? alive->onCoins : nullptr) onCoins(coins);
  });
}

void RecordingRewardedVideoClient::start(const std::string& applicationId, const std::string&, const std::string& userId) {
  applicationId_ = applicationId;
  startedUser_ = userId;
}

void RecordingRewardedVideoClient::requestVideo(bool queryCoinsAfter) {
  ++videoRequests_;
  // Holds the latest request's flag only, while the counter covers them all.
  lastRequestQueriesCoins_ = queryCoinsAfter;
}

}  // namespace platform
