/*
 * Plays the offer-wall extension's side towards the manager: tests send status codes with a level
 * text and check the balance, the callbacks run and the calls recorded. Answers reach the manager
 * through the main queue, which the helper drains after sending. The manager has to be started
 * first, since that is what connects it to the extension.
 */
#include "tnk/TnkADManager.h"

#include <gtest/gtest.h>

#include "game/tnk/OfferWallRecorder.h"

#include "platform/app/NativeApplication.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/Settings.h"
#include "platform/native/ExtensionContext.h"
#include "support/TestSupport.h"
#include "tnk/TNK.h"

namespace velku::test {
namespace {

class TnkADManagerTest : public CleanStateTest {
 protected:
  void SetUp() override {
    CleanStateTest::SetUp();
    // Runs what is already queued, so that leftovers cannot mix with the answers a test sends.
    platform::MainThreadQueue::instance().drain();
  }

  static TnkADManager& tnk() { return TnkADManager::getInstance(); }

  // The point text goes in without quotes and so becomes a JSON number, which the manager
  // requires; a quoted "40" is refused below.
  static std::string balance(const std::string& acc, const std::string& point) {
    return R"({"acc":")" + acc + R"(","currentpoint":)" + point + "}";
  }
};

TEST_F(TnkADManagerTest, BalanceAnswersSetPointsCutAndNeverBelowZero) {
  struct Case {
    std::string level;
    int points;
  };
  // An accepted balance is cut to a whole number and held between 0 and the largest int, so 12.7
  // gives 12 and 1e12 gives 2147483647. Anything else, such as a missing acc or a missing point,
  // leaves the old balance of 7.
  const Case cases[] = {
      {balance("ok", "-5"), 0},
      {balance("ok", "12.7"), 12},
      {balance("ok", "1e12"), 2147483647},
      {balance("error", "40"), 7},
      {"not json", 7},
      {R"({"acc":"ok"})", 7},
      {R"({"acc":"ok","currentpoint":"40"})", 7},
      {R"({"currentpoint":40})", 7},
      {"[1,2]", 7},
  };
  tnk().startApplication();
  for (const auto& each : cases) {
    for (const char* code : {"tnk_query_points_completed", "tnk_purchase_item_completed"}) {
      // Puts the balance back to 7 before each case, so a refused answer shows as 7 and not as the
      // result of the case before.
      offerWallAnswers("tnk_query_points_completed", balance("ok", "7"));
      offerWallAnswers(code, each.level);
      EXPECT_EQ(tnk().points(), each.points) << code << " " << each.level;
    }
  }
}

TEST_F(TnkADManagerTest, AConfirmedSpendRunsOnlyTheLatestSpendSlotOnce) {
  tnk().startApplication();
  int first = 0;
  int second = 0;
  tnk().onSpendCompleted.set([&] { ++first; });
  tnk().spendCurrency("exp_30", 30);
  // Setting the slot again replaces the first handler, although the first spend is still
  // unanswered. An answer does not say which spend it belongs to, so the latest handler gets it.
  tnk().onSpendCompleted.set([&] { ++second; });
  tnk().spendCurrency("exp_10", 10);
  offerWallAnswers("tnk_purchase_item_completed", balance("error", "0"));
  EXPECT_EQ(second, 0) << "an error answer runs nothing";
  offerWallAnswers("tnk_purchase_item_completed", balance("ok", "20"));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(tnk().points(), 20);
  EXPECT_EQ(offerWallCalls(), (std::vector<std::string>{"tnk_purchase_item exp_30 30", "tnk_purchase_item exp_10 10"}));
}

TEST_F(TnkADManagerTest, ClosingTheWallAsksTheBalanceAndRunsTheCloseSlotWithTheOldOne) {
  tnk().startApplication();
  offerWallAnswers("tnk_query_points_completed", balance("ok", "5"));
  std::vector<int> seen;
  tnk().onCloseCompleted.set([&] { seen.push_back(tnk().points()); });
  tnk().openOfferWall();
  // Closing does two things: it asks for a new balance and runs the slot at once. The handler
  // therefore sees 5, and the later answer of 25 changes the balance without running it again.
  offerWallAnswers("closed_offerwall", "");
  EXPECT_EQ(offerWallCalls(), (std::vector<std::string>{"ad_wall 무료 충전소", "tnk_query_points"}));
  EXPECT_EQ(seen, std::vector<int>{5}) << "run at once, before the fresh balance";
  offerWallAnswers("tnk_query_points_completed", balance("ok", "25"));
  EXPECT_EQ(tnk().points(), 25);
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(TnkADManagerTest, ClosingTheExitAdvertWithTwoQuitsAndOtherwisePreparesItAgain) {
  tnk().startApplication();
  // Both levels mean the game goes on, so each close prepares the next advert, giving two calls.
  for (const char* level : {"1", ""}) {
    offerWallAnswers("close_interstitial_ad", level);
    EXPECT_FALSE(platform::NativeApplication::getInstance().isExitRequested()) << level;
  }
  EXPECT_EQ(offerWallCalls(), (std::vector<std::string>{"prepare_interstitial_ad EndingAd", "prepare_interstitial_ad EndingAd"}));
  offerWallAnswers("fail_prepare_interstitial_ad", "-5");
  offerWallAnswers("video_complete", "");
  // Level 2 quits only together with the close code; with another code it has no effect.
  offerWallAnswers("some_new_code", "2");
  EXPECT_FALSE(platform::NativeApplication::getInstance().isExitRequested());
  offerWallAnswers("close_interstitial_ad", "2");
  EXPECT_TRUE(platform::NativeApplication::getInstance().isExitRequested());
  // Still two calls: the close that quits prepares no further advert.
  EXPECT_EQ(offerWallCalls().size(), 2u);
}

TEST_F(TnkADManagerTest, CallsSendTheirNamesAndAnEmptyUserNameSendsNothing) {
  // The shortcut call takes its last two arguments from these settings, so they are set before it
  // is made.
  platform::Settings::getInstance().set(TnkADManager::SHORTCUT_STORE_ID, "store.id");
  platform::Settings::getInstance().set(TnkADManager::SHORTCUT_ACTIVITY, "Main");
  tnk().startApplication();
  tnk().setUserName("");
  tnk().setUserName("g01");
  tnk().showEndingAd();
  tnk().addShortCut();
  tnk().getCurrencyBalance();
  // Five calls after the start leave four lines, since the empty user name is dropped before it
  // reaches the extension.
  EXPECT_EQ(offerWallCalls(), (std::vector<std::string>{"set_username g01", "interstitial_ad EndingAd",
                                              "addshortcut Vader Velku Bakery store.id Main", "tnk_query_points"}));
}

TEST_F(TnkADManagerTest, WithoutTheExtensionNothingIsSentAndNoCallbackRuns) {
  // The host is swapped before the start, so the manager finds no extension when it connects.
  // Every later call must cope with that and leave the balance at 0.
  platform::NativeExtensions::getInstance().setBackend(std::make_unique<platform::NullExtensionHost>());
  tnk().startApplication();
  int closed = 0;
  tnk().onCloseCompleted.set([&] { ++closed; });
  tnk().getCurrencyBalance();
  tnk().openOfferWall();
  tnk().showEndingAd();
  EXPECT_EQ(TNK::getInstance().extension(), nullptr);
  EXPECT_FALSE(TNK::getInstance().videoHas());
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(tnk().points(), 0);
}

TEST_F(TnkADManagerTest, AHandlerLeftByAScreenThatIsGoneIsSkipped) {
  tnk().startApplication();
  int closed = 0;
  auto screen = std::make_shared<int>(0);
  // The handler is tied to the life of screen without keeping it alive. Once the last pointer is
  // reset, the second close skips it and the count stays at 1.
  tnk().onCloseCompleted.set(screen, [&] { ++closed; });
  offerWallAnswers("closed_offerwall", "");
  screen.reset();
  offerWallAnswers("closed_offerwall", "");
  EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace velku::test
