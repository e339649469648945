/*
 * Drives the rewarded-video manager through a recording client: setting a user id starts the
 * client and sends the first video request, and the tests then play its answers. Video answers
 * decide whether another request goes out and whether a play is reported, while coin answers
 * update the points. Both kinds reach the manager through the main-thread queue, so the helpers
 * drain it after each answer.
 */
#include "service/FyberManager.h"

#include <gtest/gtest.h>

#include "batch/startup/InitializeGooglePlayTask.h"
#include "data/ConfigurationDataManager.h"
#include "game/startup/StepRunner.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/Settings.h"
#include "support/TestSupport.h"

namespace velku::test {
namespace {

using platform::VideoResult;

class FyberManagerTest : public CleanStateTest {
 protected:
  void SetUp() override {
    CleanStateTest::SetUp();
    platform::MainThreadQueue::instance().drain();
    platform::Settings& settings = platform::Settings::getInstance();
    // Both settings are needed before setUserId will start the client; one test empties the token
    // to show that.
    settings.set(FyberManager::APPLICATION_ID_SETTING, "12345");
    settings.set(FyberManager::SECURITY_TOKEN_SETTING, "0123456789abcdef0123456789abcdef");
  }

  static platform::RecordingRewardedVideoClient& client() { return *platform::RewardedVideo::getInstance().recorder(); }
  static FyberManager& fyber() { return FyberManager::getInstance(); }

  static void video(VideoResult result) {
    client().answerVideo(result);
    platform::MainThreadQueue::instance().drain();
  }
  static void coins(double credited) {
    client().answerCoins(credited);
    platform::MainThreadQueue::instance().drain();
  }
};

TEST_F(FyberManagerTest, AFailedSignInStartsTheClientForTest) {
  // Sign-in does not succeed in this setup, and the step then falls back to the user "test". The
  // first request goes out along with the start and asks for the coins too.
  StepRun signIn(std::make_shared<InitializeGooglePlayTask>());
  ASSERT_TRUE(signIn.finished());
  EXPECT_EQ(client().startedUser(), std::optional<std::string>("test"));
  EXPECT_EQ(client().applicationId(), "12345");
  EXPECT_EQ(client().videoRequests(), 1);
  EXPECT_TRUE(client().lastRequestQueriesCoins());
}

TEST_F(FyberManagerTest, WithoutItsSettingsTheClientIsNotStarted) {
  platform::Settings::getInstance().set(FyberManager::SECURITY_TOKEN_SETTING, "");
  fyber().setUserId("test");
  EXPECT_EQ(client().startedUser(), std::nullopt);
  EXPECT_EQ(client().videoRequests(), 0);
}

TEST_F(FyberManagerTest, EveryFourthRequestInARowIsSkipped) {
  fyber().setUserId("test");
  video(VideoResult::NotAvailable);
  video(VideoResult::Error);
  // Three requests: one from setUserId and one for each of the two answers. The next answer would
  // cause the fourth, which is dropped and starts the count anew, so the one after it is sent
  // again.
  EXPECT_EQ(client().videoRequests(), 3);
  video(VideoResult::NotAvailable);
  EXPECT_EQ(client().videoRequests(), 3) << "the fourth call sends nothing";
  EXPECT_FALSE(fyber().isVideoAvailable());
  video(VideoResult::Aborted);
  EXPECT_EQ(client().videoRequests(), 4) << "the counter starts again";
}

TEST_F(FyberManagerTest, VideoResultsFollowTheirTable) {
  fyber().setUserId("test");
  int played = 0;
  video(VideoResult::Available);
  EXPECT_TRUE(fyber().isVideoAvailable());
  video(VideoResult::Started);
  video(VideoResult::NotStarted);
  video(VideoResult::Finished);
  // Available, Started and NotStarted cause no request either, so the count is still the one from
  // setUserId.
  EXPECT_EQ(client().videoRequests(), 1) << "a finished video without a handler does nothing";
  // Set only now, so the same Finished answer can be compared without and with a handler. With one
  // it reports the play, requests the next video and clears the availability.
  fyber().onCompletedPlay.set([&] { ++played; });
  video(VideoResult::Finished);
  EXPECT_EQ(client().videoRequests(), 2);
  EXPECT_EQ(played, 1);
  EXPECT_FALSE(fyber().isVideoAvailable());
}

TEST_F(FyberManagerTest, TheFirstCoinAnswerNeverRunsTheSlotAndTheSecondDoes) {
  fyber().setUserId("test");
  int credited = 0;
  fyber().onSpendCompleted.set([&] { ++credited; });
  // The first answer only sets the starting point: its 80 coins are neither stored nor reported,
  // even though the slot is already set.
  coins(80);
  EXPECT_EQ(credited, 0);
  EXPECT_EQ(fyber().points(), 0);
  coins(50.9);
  // Fractions are cut off, so 50.9 gives 50.
  EXPECT_EQ(fyber().points(), 50);
  EXPECT_EQ(credited, 1);
  coins(0);
  EXPECT_EQ(credited, 1) << "no coins, no callback";
  // The value stands at 3 after three coin answers, two of which ran no callback.
  EXPECT_EQ(ConfigurationDataManager::getInstance().fyberOffer(), 3);
}

}  // namespace
}  // namespace velku::test
