/*
 * Plays the game through scripts and checks the slots they print, the pictures they take and the
 * requests they send. Each test keeps one GameRunner for its runs, so the save left by one run is
 * the start of the next, and the order of runs matters. The attendance test moves the clock
 * between runs; the options test adds a local coupon server.
 */
#include <filesystem>
#include <mutex>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameRun.h"
#include "platform/net/TestHttpServer.h"

namespace {

using nlohmann::json;
using velku::test::clockAt;
using velku::test::FIXED_CLOCK_MS;
using velku::test::GameRun;
using velku::test::GameRunner;
using velku::test::printedSlot;
using velku::test::Picture;
using velku::test::TestHttpServer;
using velku::test::TO_PLAY;

constexpr double DAY_MS = 24 * 3600 * 1000.0;
constexpr const char* MENU = "tap name managementBtn\nwait 0.3\n";

// A player past the tutorial, at the clock's day, who has not yet taken today's attendance.
void prepareUnclaimedDay(GameRunner& game) {
  ASSERT_EQ(game.run(velku::test::playOpening(), clockAt(FIXED_CLOCK_MS)).status, 0);
  json save = game.save();
  ASSERT_TRUE(save.is_object());
  // Replaces the whole quest slot with this one key; the other slots, such as item, stay as the
  // opening left them.
  save["quest"] = {{"lastNormalIndex", 5}};
  game.writeSave(save);
}

TEST(MailAndAttendance, TheDayIsClaimedAsPlayBeginsAndItsLetterPaysFromTheMailbox) {
  GameRunner game;
  prepareUnclaimedDay(game);
  // Read before the run, so that the payment below is checked as a difference and not as a fixed
  // balance.
  const json before = game.save()["item"];

  // Without a start-up notice the attendance claim comes as play begins.
  const GameRun first = game.run(std::string(TO_PLAY) +
                                     "wait 0.4\nshot calendar.png\nwait 1.5\nshot reward.png\n"
                                     "print slot daily_count\nprint slot letter\n"
                                     "tap name checkbtn\nwait 0.6\ntap name cancle\nwait 0.6\n" +
                                     MENU + "tap name letter\nwait 0.8\nshot mailbox.png\n"
                                     "tap name acceptBtn\nwait 0.6\nshot received.png\nprint slot item\nprint slot letter\n",
                                 clockAt(FIXED_CLOCK_MS));
  ASSERT_EQ(first.status, 0) << first.err << first.out;
  const json claimed = printedSlot(first.out, "daily_count");
  EXPECT_EQ(claimed["idx"], 1);
  // The clock starts at FIXED_CLOCK_MS and the claim comes some way into the script, so only a
  // lower bound is checked.
  EXPECT_GE(claimed["time"].get<double>(), FIXED_CLOCK_MS);
  // A slot without MN00001 counts as 0; a balance of 100000 before the run must read 100100 after
  // it.
  EXPECT_EQ(printedSlot(first.out, "item")["MN00001"].get<double>(), before.value("MN00001", 0.0) + 100);
  // The accepted letter is gone from the slot, which remains as an empty array.
  EXPECT_EQ(printedSlot(first.out, "letter"), json::array());
  for (const char* shot : {"calendar.png", "reward.png", "mailbox.png", "received.png"}) {
    const Picture picture(game.file(shot));
    ASSERT_TRUE(picture.loaded()) << shot;
    // A blank or nearly flat picture has few colours and fails here, though it loads.
    EXPECT_GT(picture.distinctColours(), 8) << shot;
  }

  // An hour later the claim is already in the save: the index stays 1 and no second letter
  // arrives.
  const GameRun sameDay =
      game.run(std::string(TO_PLAY) + "wait 2\nshot same_day.png\nprint slot daily_count\nprint slot letter\n",
               clockAt(FIXED_CLOCK_MS + 3600 * 1000.0));
  ASSERT_EQ(sameDay.status, 0) << sameDay.err;
  EXPECT_EQ(printedSlot(sameDay.out, "daily_count")["idx"], 1);
  EXPECT_EQ(printedSlot(sameDay.out, "letter"), json::array());

  // A full day after the first claim the index moves on to 2. The script leaves the mailbox
  // closed, so the new letter is still in the slot.
  const GameRun nextDay = game.run(std::string(TO_PLAY) + "wait 2\nprint slot daily_count\nprint slot letter\n",
                                   clockAt(FIXED_CLOCK_MS + DAY_MS));
  ASSERT_EQ(nextDay.status, 0) << nextDay.err;
  EXPECT_EQ(printedSlot(nextDay.out, "daily_count")["idx"], 2);
  const json letters = printedSlot(nextDay.out, "letter");
  ASSERT_EQ(letters.size(), 1u);
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(letters[0]["item"], (json{{"code", "IT00001"}, {"cnt", 30}}));
}

class OptionsE2E : public ::testing::Test {
 protected:
  void SetUp() override {
    web.server.Get("/File/Coupon.php", [this](const httplib::Request& req, httplib::Response& res) {
      // The server calls this on a thread of its own while the test may be reading the list, so
      // both sides take the mutex.
      std::lock_guard<std::mutex> lock(mutex);
      // The parameters arrive decoded, so the entry shows whether the game escaped the text: a
      // bare # would have cut the coupon off.
      coupons.push_back(req.get_param_value("sx") + "|" + req.get_param_value("cu"));
      res.set_content(json{{"status", "ok"}}.dump(), "application/json");
    });
    web.start();
    settings = "VELKU_COUPON_HOST=" + web.url("") +
               " VELKU_GAME_SERVICES_PLAYER=player-7 VELKU_GOOGLEPLAYCLIENTID_DEBUG=client-1";
    // Gives the game a save before the test body runs, with the same settings the test passes to
    // its own runs.
    velku::test::startReturningPlayer(game, FIXED_CLOCK_MS, {}, settings);
  }
  std::vector<std::string> seen() {
    std::lock_guard<std::mutex> lock(mutex);
    return coupons;
  }

  TestHttpServer web;
  std::mutex mutex;
  std::vector<std::string> coupons;
  std::string settings;
  GameRunner game;
};

TEST_F(OptionsE2E, MusicOffIsSavedACouponPaysAndLogOutStartsANewPlayer) {
  const json before = game.save()["item"];
  const GameRun options = game.run(std::string(TO_PLAY) + MENU +
                                       "tap name config\nwait 0.8\nshot options.png\ntap name tab2_off\nwait 0.2\n"
                                       "tap name OFFbtn_inact1\nwait 0.2\nshot switches.png\ntap name cancle\nwait 0.6\n"
                                       "print slot config\n"
                                       "tap name config\nwait 0.8\ntap name tab3_off\nwait 0.2\ntap name inputTf\n"
                                       "type 봄 쿠폰 #1\ntap name cuponbtn\nwait 1.5\nshot coupon.png\nprint slot item\n"
                                       "tap name checkbtn\nwait 0.6\ntap name tab1_off\nwait 0.2\ntap name logoutBtn\nwait 0.6\n"
                                       "shot question.png\ntap name nobtn\nwait 0.6\nprint slot nick\n"
                                       "tap name logoutBtn\nwait 0.6\ntap name yesbtn\nwait 0.6\n"
                                       "shot logout.png\ntap name checkbtn\nwait 1\nprint state\n",
                                   clockAt(FIXED_CLOCK_MS), settings);
  ASSERT_EQ(options.status, 0) << options.err << options.out;
  EXPECT_EQ(printedSlot(options.out, "config")["bgm"], 0);
  // Comparing the whole list also proves that one tap sent exactly one request; player-7 comes
  // from the settings.
  EXPECT_EQ(seen(), std::vector<std::string>{"player-7|봄 쿠폰 #1"});
  // The server's reply holds only a status, so neither the 5000 nor the item below is taken from
  // it.
  EXPECT_EQ(printedSlot(options.out, "item")["MN00003"].get<double>(), before.value("MN00003", 0.0) + 5000);
  EXPECT_EQ(printedSlot(options.out, "item")["QXDECO0914"], 1);
  // Printed between the "no" and the "yes", so a string here means that the first answer left the
  // save in place.
  EXPECT_TRUE(printedSlot(options.out, "nick").is_string()) << "log-out asks first; \"no\" keeps the save\n" << options.out;
  EXPECT_EQ(options.out.find("state in_game"), std::string::npos) << "the run ends when the log-out toast closes";
  // Has to be checked before the next run, which writes a save again.
  EXPECT_FALSE(std::filesystem::exists(game.saveFile()));
  for (const char* shot : {"options.png", "switches.png", "coupon.png", "question.png", "logout.png"})
    EXPECT_TRUE(Picture(game.file(shot)).loaded()) << shot;

  const GameRun fresh =
      game.run(velku::test::playOpening() + "print slot quest\nprint slot config\n", clockAt(FIXED_CLOCK_MS), settings);
  ASSERT_EQ(fresh.status, 0) << fresh.err;
  const json quest = printedSlot(fresh.out, "quest");
  // A missing quest object passes, and a missing index counts as 0; only the value 5 fails.
  EXPECT_TRUE(!quest.is_object() || quest.value("lastNormalIndex", 0) != 5) << "a new player's quests: " << quest;
  // A missing slot or key counts as music on, so the 0 saved before the log-out must not come
  // back.
  EXPECT_TRUE(printedSlot(fresh.out, "config").is_null() || printedSlot(fresh.out, "config").value("bgm", 1) == 1);
}

}  // namespace
