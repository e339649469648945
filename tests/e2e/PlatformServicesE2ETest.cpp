/*
 * Runs the game headless with service ids set and checks what it asked of the platform services,
 * as listed by `print services`. The tests cover the calls of a first start, the exit advert
 * behind the back key, and the bottom banner, which is checked both in the printed state and in
 * the pixels of screenshots.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "GameRun.h"

namespace {

using velku::test::allLines;
using velku::test::GameRunner;
using velku::test::hasLine;
using velku::test::linesStarting;
using velku::test::Picture;

// The service ids an installation would set; without them the services are skipped.
constexpr const char* SERVICE_SETTINGS =
    "VELKU_SHORTCUT_STORE_ID=kr.example.velku VELKU_SHORTCUT_ACTIVITY=Main "
    "VELKU_ADMOB_BOTTOM_BANNER_UNIT=unit-bottom VELKU_STORE_APPLICATION_ID=app-1 VELKU_HEADLESS_CLOCK_START=1767139200000";
// The same instant as VELKU_HEADLESS_CLOCK_START above; change both together, or the prepared save
// and the run that loads it start at different times.
constexpr double CLOCK_MS = 1767139200000;
// The menu button of the right-bottom corner opens and closes the dock.
constexpr const char* MENU_BUTTON = "tap name managementBtn\nwait 0.3\n";
constexpr std::uint32_t BANNER_FILL = 0x3b6fb6;

// The extension calls of a `print services`, in order.
std::vector<std::string> tnkCalls(const std::string& out) {
  std::vector<std::string> calls;
  // Drops the four characters of "tnk ", so "tnk set_username test" becomes "set_username test".
  for (const auto& line : linesStarting(out, "tnk ")) calls.push_back(line.substr(4));
  return calls;
}

TEST(PlatformServices, AFirstStartBringsUpTheOfferWallAndNoBannerDuringTheTutorial) {
  GameRunner game;
  const auto run = game.run(velku::test::playOpening() + "print services\n", {"--headless"}, SERVICE_SETTINGS);
  ASSERT_EQ(run.status, 0) << run.err;
  // The whole list is compared in order, so an extra, missing or moved call fails. The shortcut's
  // last two words are the store id and activity from the settings.
  EXPECT_EQ(tnkCalls(run.out), (std::vector<std::string>{"tnk_query_points",
                                                         "addshortcut Vader Velku Bakery kr.example.velku Main",
                                                         "prepare_interstitial_ad EndingAd", "set_username test"}))
      << run.out;
  // The banner's unit id is set, so its absence here is due to the player's progress and not to a
  // skipped service.
  EXPECT_TRUE(hasLine(run.out, "banner none")) << run.out;
}

TEST(PlatformServices, TheBackKeyShowsTheExitAdvertWhoseCloseDecidesWhetherTheGameEnds) {
  GameRunner game;
  const std::string script = velku::test::playOpening() +
                             "key back\n"
                             "native tnk close_interstitial_ad 1\nwait 0.1\n"
                             "print services\nprint state\n"
                             "native tnk close_interstitial_ad 2\nwait 0.1\n"
                             "print state\n";
  const auto run = game.run(script, {"--headless"}, SERVICE_SETTINGS);
  ASSERT_EQ(run.status, 0) << run.err;
  const auto calls = tnkCalls(run.out);
  // Guards the step back of two from the end below.
  ASSERT_GE(calls.size(), 2u) << run.out;
  // Start-up has made calls of its own, so only the last two are compared: the advert is shown,
  // then the next one is prepared.
  EXPECT_EQ(std::vector<std::string>(calls.end() - 2, calls.end()),
            (std::vector<std::string>{"interstitial_ad EndingAd", "prepare_interstitial_ad EndingAd"}));
  const auto all = allLines(run.out);
  // Closing with 1 lets play go on to the first print; closing with 2 ends the run, so a count of
  // 2 would mean it had continued.
  EXPECT_EQ(std::count(all.begin(), all.end(), "state in_game"), 1) << "the second close ends the run before its print";
  EXPECT_EQ(all.back(), "state in_game");
}

TEST(PlatformServices, PastTheTutorialTheBannerShowsAtTheBottomAndTheDockHidesIt) {
  GameRunner game;
  velku::test::startReturningPlayer(game, CLOCK_MS, {}, SERVICE_SETTINGS);

  // The first tap opens the dock and the second closes it, with a picture and a print after each
  // step.
  const std::string script = std::string(velku::test::TO_PLAY) + "shot banner.png\nprint services\n" + MENU_BUTTON +
                             "shot dock.png\nprint services\n" + MENU_BUTTON + "shot closed.png\nprint services\n";
  const auto run = game.run(script, {"--headless"}, SERVICE_SETTINGS);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(linesStarting(run.out, "banner "),
            (std::vector<std::string>{"banner shown", "banner hidden", "banner shown"}));

  // A point of the strip left of its label, and one of the picture above it.
  for (const auto& [shot, shown] : {std::pair{"banner.png", true}, {"dock.png", false}, {"closed.png", true}}) {
    Picture picture(game.file(shot));
    ASSERT_TRUE(picture.loaded()) << shot;
    // Compares two truths: for dock.png the strip's colour must be absent, for the other two
    // present.
    EXPECT_EQ(picture.rgb(360, 680) == BANNER_FILL, shown) << shot;
    // Holds in all three pictures, so one filled entirely with the banner's colour cannot pass.
    EXPECT_NE(picture.rgb(360, 560), BANNER_FILL) << shot;
  }
}

}  // namespace
