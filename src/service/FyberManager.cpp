/*
 * Starts the video and offer-wall client for a user and routes its answers back into this
 * singleton. Setting the user id starts the client, which installs the listeners and requests a
 * first video. Video results then drive further requests, and coin answers fill the points before
 * the callback is told.
 */
#include "service/FyberManager.h"

#include "data/ConfigurationDataManager.h"
#include "platform/core/Logger.h"
#include "platform/core/Settings.h"
#include "util/IntegerCut.h"

namespace velku {

namespace {

constexpr const char* TAG = "fyber";

platform::RewardedVideoClient& client() { return platform::RewardedVideo::getInstance().backend(); }

}  // namespace

void FyberManager::setUserId(const std::string& id) {
  userId_ = id;
  start();
}

void FyberManager::start() {
  const platform::Settings& settings = platform::Settings::getInstance();
  const std::string applicationId = settings.get(APPLICATION_ID_SETTING);
  const std::string token = settings.get(SECURITY_TOKEN_SETTING);
  if (applicationId.empty() || token.empty()) {
    platform::logInfo(TAG, "not started: the application id or security token is not set");
    return;
  }
  client().start(applicationId, token, userId_);
  points_ = 0;
  // The listeners go in before the first request, so its answer has a receiver.
  client().setListener({[](platform::VideoResult result) { FyberManager::getInstance().onVideo(result); },
                        [](double coins) { FyberManager::getInstance().onCoins(coins); }});
  requestAdVideo();
}

void FyberManager::openOfferWall() { client().showOfferWall(); }

void FyberManager::showRewardedVideoAd() { client().showVideo(); }

void FyberManager::requestAdVideo() {
  videoAvailable_ = false;
  // Counted before the test: calls one to three reach 1, 2 and 3 and are sent; the fourth reaches
  // 4, resets the count to 0 and sends nothing; the fifth is sent again.
  if (++requestCount_ > MAX_REQUESTS_IN_A_ROW) {
    requestCount_ = 0;
    return;
  }
  client().requestVideo(true);
}

void FyberManager::onVideo(platform::VideoResult result) {
  using platform::VideoResult;
  switch (result) {
    case VideoResult::NotStarted:
    case VideoResult::Started:
      break;
    case VideoResult::Finished:
      if (!onCompletedPlay.isSet()) break;
      // The next video is requested before the callback, which may itself take time or call back
      // into this class.
      requestAdVideo();
      onCompletedPlay();
      break;
    case VideoResult::Aborted:
    case VideoResult::Error:
      requestAdVideo();
      break;
    case VideoResult::Available:
      videoAvailable_ = true;
      break;
    case VideoResult::NotAvailable:
      requestAdVideo();
      videoAvailable_ = false;
      break;
  }
}

void FyberManager::onCoins(double coins) {
  ConfigurationDataManager& config = ConfigurationDataManager::getInstance();
  // With fyberOffer() at 0 the coins are not passed on and the count only rises to 1; from then on
  // an answer can pay out.
  if (config.fyberOffer() > 0 && onSpendCompleted.isSet()) {
    // Stored first so that the callback can read the amount through points().
    points_ = cutToInt(coins);
    if (points_ > 0) onSpendCompleted();
  }
  config.setFyberOffer(config.fyberOffer() + 1);
}

}  // namespace velku
