/*
 * Drives the game through scripted taps on a seeded save and judges the screens by single pixels
 * of the shots it takes. The fixture writes the save anew before each test, and the seeding run
 * and the test's own run share one clock setting. Each test then checks the run's status, loads
 * its shots and compares colours as hex text.
 */
#include <cstdio>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameRun.h"

namespace {

using nlohmann::json;
using velku::test::GameRunner;
using velku::test::Picture;
using velku::test::TO_PLAY;

// Has to name the same moment as START_SECOND, here in milliseconds: 1767139200 * 1000 =
// 1767139200000. If only one is changed, the save and the runs no longer agree on the time.
constexpr const char* SETTINGS = "VELKU_HEADLESS_CLOCK_START=1767139200000";
constexpr std::int64_t START_SECOND = 1767139200;

// A bakery past the tutorial at level 2, with the quest of the shop score (its quick link
// "interior.tab5") next in line.
class EventBannersE2E : public ::testing::Test {
 protected:
  void SetUp() override {
    velku::test::startReturningPlayer(
        game, START_SECOND * 1000.0,
        [](json& save) {
          // Replaces the whole quest entry, while the next line changes one count and keeps the
          // rest of the stock.
          save["quest"] = {{"lastNormalIndex", 8}};
          save["item"]["IT00002"] = 30;
        },
        SETTINGS);
  }
  GameRunner game;
};

// Gives colours as text so that a failed comparison prints them readably. Zeros pad to six digits,
// so 0x00ff00 gives "00ff00"; with the terminator that takes seven of the eight chars, enough as
// long as the value stays within 24 bits.
std::string hex(std::uint32_t rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "%06x", rgb);
  return text;
}

TEST_F(EventBannersE2E, TheDocksEventButtonListsTheBannersAndABannerLeadsToItsScreen) {
  const std::string toList = std::string(TO_PLAY) +
                             "debug hud-desc\nwait 0.5\ntap 640 360\nwait 0.3\n"
                             "wait-name limitInfoBtn 5\ntap name limitInfoBtn\nwait 0.7\nshot banners.png\n";
  // The first banner's screen has to be closed before the list can be dragged; the drag runs 350
  // px upward, ahead of the tap on the second banner.
  const std::string script = toList + "tap name EV1016.png\nwait-name vlister 5\ntap name cancle\nwait 0.3\n"
                                      "drag 640 600 640 250 0.5\nwait 0.3\ntap name EV1006.png\nwait 0.7\nwait-name step0 5\n"
                                      "shot invite.png\n";
  const auto run = game.run(script, {"--headless"}, SETTINGS);
  ASSERT_EQ(run.status, 0) << run.err << run.out;
  const Picture banners(game.file("banners.png"));
  ASSERT_TRUE(banners.loaded());
  // The first three banners, top to bottom, in the colours the art gives them.
  EXPECT_EQ(hex(banners.rgb(960, 180)), "e8546b");
  EXPECT_EQ(hex(banners.rgb(960, 420)), "f2a541");
  EXPECT_EQ(hex(banners.rgb(960, 560)), "8a5ad6");
  const Picture invite(game.file("invite.png"));
  ASSERT_TRUE(invite.loaded());
  EXPECT_EQ(hex(invite.rgb(400, 120)), "4caf6a") << "the invite-event popup's header";
  EXPECT_EQ(hex(invite.rgb(640, 470)), "d8d8d8") << "no invitation yet: the first step";
}

TEST_F(EventBannersE2E, TheMainHudDescriptionShowsItsPicture) {
  const auto run = game.run(std::string(TO_PLAY) + "debug hud-desc\nwait 0.5\nshot desc.png\n", {"--headless"}, SETTINGS);
  ASSERT_EQ(run.status, 0) << run.err;
  const Picture desc(game.file("desc.png"));
  ASSERT_TRUE(desc.loaded());
  EXPECT_EQ(hex(desc.rgb(640, 330)), "fbe7c6") << "the description's card in the middle of the screen";
}

TEST_F(EventBannersE2E, OnceTheEventButtonIsUpTheOpenedDockStillReachesTheShop) {
  const std::string script = std::string(TO_PLAY) +
                             "debug hud-desc\nwait 0.5\ntap 640 360\nwait 0.3\nwait-name limitInfoBtn 5\n"
                             "tap name managementBtn\nwait 0.5\nshot dock.png\ntap name shopBtn\nwait-name kitchinbtn 5\n";
  const auto run = game.run(script, {"--headless"}, SETTINGS);
  // Not an ASSERT: the dock is shot before the shop is tapped, so its picture can still be judged
  // when this fails.
  EXPECT_EQ(run.status, 0) << "a tap on the shop opens the shop, not the event list: " << run.err;
  const Picture dock(game.file("dock.png"));
  ASSERT_TRUE(dock.loaded());
  EXPECT_EQ(hex(dock.rgb(1100, 640)), "5aa843") << "the shop button is in full view";
}

TEST_F(EventBannersE2E, AQuestQuickLinkOpensTheScreenItNames) {
  const std::string script = std::string(TO_PLAY) + "wait-name DP_MQ1_2 5\ntap name DP_MQ1_2\nwait 1\n"
                             "tap name quickgobtn\nwait 1\nshot link.png\n";
  const auto run = game.run(script, {"--headless"}, SETTINGS);
  ASSERT_EQ(run.status, 0) << run.err << run.out;
  const Picture link(game.file("link.png"));
  ASSERT_TRUE(link.loaded());
  // "interior.tab5": the interior list on its fifth tab (the floors).
  EXPECT_EQ(hex(link.rgb(763, 110)), "f2a541") << "the fifth tab (the floors) is on";
  // Without this second sample, a row with every tab lit would pass too.
  EXPECT_NE(hex(link.rgb(130, 110)), "f2a541") << "the first is off";
}

}  // namespace
