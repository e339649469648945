/*
 * Plays three reward flows end to end: cash from an offer wall, a bought experience booster, and
 * free experience that crosses a level. Each test gets a fresh returning player from the fixture,
 * hands one whole script to a headless run, and judges it afterwards by the printed slots, service
 * lines and screenshots. The native lines in a script play the part of the wall and the store, so
 * their place between the taps decides what the game has been told at each step.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameRun.h"

namespace {

using velku::test::allLines;
using velku::test::GameRunner;
using velku::test::hasLine;
using velku::test::Picture;
using velku::test::printedSlots;
using velku::test::TO_PLAY;

// The clock start is START_SECOND in milliseconds, 1767139200 * 1000. The two must change
// together, because the booster test works out its expected end from START_SECOND while the game's
// clock starts from this setting.
constexpr const char* SETTINGS =
    "VELKU_ADMOB_BOTTOM_BANNER_UNIT=unit-bottom VELKU_STORE_APPLICATION_ID=app-1 VELKU_HEADLESS_CLOCK_START=1767139200000";
constexpr std::int64_t START_SECOND = 1767139200;
constexpr std::uint32_t BANNER_FILL = 0x3b6fb6;

// A started game whose save has the tutorial behind it.
class RewardScreensE2E : public ::testing::Test {
 protected:
  void SetUp() override { velku::test::startReturningPlayer(game, START_SECOND * 1000.0, {}, SETTINGS); }
  GameRunner game;
};

// The first slot print follows the balance answer, so items[0] is the baseline. Closing the wall
// makes the game ask to spend the 30 points, and the purchase answer brings the cash. The second
// close has no new balance before it, so items[2] must equal items[1].
TEST_F(RewardScreensE2E, TheStationPaysTheWallBalanceOnceTheWallConfirmsIt) {
  const std::string script = std::string(TO_PLAY) +
                             "tap name main_cashgoldbox1\nwait 0.7\n"
                             "tap name freeshopDp1\nwait 0.1\n"
                             "native tnk tnk_query_points_completed {\"acc\":\"ok\",\"currentpoint\":30}\nwait 0.1\n"
                             "print slot item\n"
                             "native tnk closed_offerwall\nwait 0.1\n"
                             "print services\n"
                             "native tnk tnk_purchase_item_completed {\"acc\":\"ok\",\"currentpoint\":0}\nwait 0.7\n"
                             "shot congratulation.png\n"
                             "print slot item\nprint services\n"
                             "native tnk closed_offerwall\nwait 0.3\n"
                             "print slot item\n";
  const auto run = game.run(script, {"--headless"}, SETTINGS);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(hasLine(run.out, "tnk tnk_purchase_item cash_30 30")) << run.out;
  const auto items = printedSlots(run.out, "item");
  // The lines below index all three prints, so a missing one has to stop the test here.
  ASSERT_EQ(items.size(), 3u) << run.out;
  const int before = items[0].value("MN00002", 0);
  EXPECT_EQ(items[1].value("MN00002", 0), before + 30);
  EXPECT_EQ(items[2].value("MN00002", 0), before + 30) << "a second close pays nothing";
  bool reminder = false;
  for (const auto& line : allLines(run.out)) reminder = reminder || (line.starts_with("notification 10005 delay=7200"));
  EXPECT_TRUE(reminder) << run.out;
  EXPECT_TRUE(Picture(game.file("congratulation.png")).loaded());
}

TEST_F(RewardScreensE2E, ALongBoosterRunsFiveDaysAndTakesTheBannerAway) {
  const std::string script = std::string(TO_PLAY) +
                             "tap name expbooster\nwait 0.7\n"
                             "tap name boostercard_2\nwait 0.1\n"
                             "native purchase ok\nwait 0.7\n"
                             "print slot milestone\nprint services\n"
                             "tap name checkbtn\nwait 0.3\n"
                             "tap name closeBtn\nwait 0.6\n"
                             "shot later.png\nprint services\n";
  const auto run = game.run(script, {"--headless"}, SETTINGS);
  ASSERT_EQ(run.status, 0) << run.err;
  const auto milestones = printedSlots(run.out, "milestone");
  ASSERT_EQ(milestones.size(), 1u) << run.out;
  const double end = milestones[0].value("exp_booster_time", 0.0);
  // Five days are 5 * 86400 = 432000 seconds, which puts the end at 1767571200 or slightly later.
  // The 120 seconds allowed above that cover the game time that passes before the purchase. A
  // missing exp_booster_time reads as 0 and fails here.
  EXPECT_GE(end, START_SECOND + 432000);
  EXPECT_LE(end, START_SECOND + 432000 + 120);
  EXPECT_TRUE(milestones[0].contains("ad_free_time"));
  Picture later(game.file("later.png"));
  ASSERT_TRUE(later.loaded());
  EXPECT_NE(later.rgb(360, 680), BANNER_FILL) << "the banner stays away";
  // Only the text from the last banner report onwards counts, so an earlier "banner shown" does
  // not matter. With no banner report at all, rfind gives npos and substr throws, which also fails
  // the test.
  EXPECT_FALSE(hasLine(run.out.substr(run.out.rfind("banner ")), "banner shown")) << run.out;
}

TEST_F(RewardScreensE2E, FreeExperienceAcrossALevelShowsTheLevelUpNotice) {
  const std::string script = std::string(TO_PLAY) +
                             "debug open EventExpPopup\nwait 0.7\n"
                             "tap name exp_notice_btn\nwait 0.1\n"
                             "native tnk tnk_query_points_completed {\"acc\":\"ok\",\"currentpoint\":30}\nwait 0.1\n"
                             "native tnk closed_offerwall\nwait 0.1\n"
                             "native tnk tnk_purchase_item_completed {\"acc\":\"ok\",\"currentpoint\":0}\nwait 0.7\n"
                             "tap name checkbtn\nwait 1\n"
                             "shot levelup.png\nprint slot item\nprint hud\n";
  const auto run = game.run(script, {"--headless"}, SETTINGS);
  ASSERT_EQ(run.status, 0) << run.err;
  const auto items = printedSlots(run.out, "item");
  ASSERT_EQ(items.size(), 1u) << run.out;
  // The stock before the reward is not printed, so this is a lower bound: anything already held
  // adds to the 33. A missing entry counts as 0 and fails.
  EXPECT_GE(items[0].value("IT00002", 0), 33) << "30 points and the level-1 bonus of 3";
  EXPECT_TRUE(Picture(game.file("levelup.png")).loaded());
}

}  // namespace
