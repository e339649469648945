/*
 * Runs the free-cash payout against a local HTTP server that plays the reward service. A refresh
 * asks for the player's list, then sends a finish request for each open entry, and cash is
 * credited only for those the server confirms. The server's handlers log every request they get,
 * so a test can compare the exact sequence of calls with the balance, the saved slot and the
 * notices on screen. Tests sign a player in first and then refresh, since without a player no
 * request is made. The last test reads log entries directly, without the server.
 */
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

#include "batch/freecash/FreeCashPayout.h"
#include "data/freecash/FreeCashLogDataManager.h"
#include "data/freecash/FreeCashLogVO.h"
#include "game/levelup/LevelUpFixture.h"
#include "platform/core/Settings.h"
#include "platform/native/GameServices.h"
#include "platform/native/RecordingGameServices.h"
#include "platform/net/TestHttpServer.h"
#include "view/ui/UILabel.h"

namespace velku::test {
namespace {

using nlohmann::json;

class FreeCashLedgerTest : public RewardScreenTest {
 protected:
  void SetUp() override {
    RewardScreenTest::SetUp();
    // Handlers run on the server's threads while the test body runs on its own, which is why the
    // log and the status table are reached through locking helpers.
    web.server.Get(FreeCashLogDataManager::LIST_PATH, [this](const httplib::Request& req, httplib::Response& res) {
      record("list " + req.get_param_value("usn"));
      res.set_content(listReply, "application/json");
    });
    web.server.Get(FreeCashLogDataManager::FINISH_PATH, [this](const httplib::Request& req, httplib::Response& res) {
      const std::string key = req.get_param_value("reward_key");
      record("finish " + req.get_param_value("usn") + " " + key);
      res.set_content(json{{"status", statusFor(key)}}.dump(), "application/json");
    });
    web.start();
    // Points the manager at the local server; the address is read after start(), when the server
    // is listening.
    platform::Settings::getInstance().set(FreeCashLogDataManager::HOST_SETTING, web.url(""));
  }

  static void signIn(const std::string& id) {
    // The recording backend takes the player from this setting, so it has to be written before
    // signIn(). An empty id stands for nobody being signed in.
    platform::Settings::getInstance().set(platform::RecordingGameServicesBackend::PLAYER_SETTING, id);
    platform::GameServices::getInstance().signIn();
  }
  void record(const std::string& line) {
    std::lock_guard<std::mutex> lock(mutex);
    requests.push_back(line);
  }
  std::vector<std::string> seen() {
    std::lock_guard<std::mutex> lock(mutex);
    return requests;
  }
  std::string statusFor(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex);
    // Keys without an entry are confirmed, so a test names only the rewards it wants refused.
    return statuses.count(key) ? statuses[key] : "ok";
  }
  static std::vector<std::string> toasts() {
    std::vector<std::string> texts;
    const auto layer = popups();
    for (int i = 0; i < layer->numChildren(); ++i) {
      const auto popup = std::dynamic_pointer_cast<AbstractUIComp>(layer->getChildAt(i));
      // Children that are no UI component or have no such label are skipped. The texts come in
      // child order, which the tests compare as the order of appearance.
      const auto label = popup ? std::dynamic_pointer_cast<UILabel>(popup->findChildByID("descTf1")) : nullptr;
      if (label) texts.push_back(label->text());
    }
    return texts;
  }
  // Refreshes and waits until the expected number of requests has been answered.
  void refreshAndWait(std::size_t requestCount) {
    FreeCashPayout::refresh();
    drainUntil([&] { return seen().size() >= requestCount; });
    // The predicate is never true, so this runs for its full 150 ms. A request is logged before
    // its reply is sent, so the reply may still be on its way when the first wait ends; the extra
    // time also lets a surplus request show up in the log.
    drainUntil([] { return false; }, std::chrono::milliseconds(150));
  }

  TestHttpServer web;
  std::mutex mutex;
  std::vector<std::string> requests;
  std::map<std::string, std::string> statuses;
  // r10 and r20 are open, one with a numeric quantity and one with a string, and r30 is already
  // finished.
  std::string listReply = json{{"List",
                                {{{"reward_key", "r10"}, {"Finish_Log", 0}, {"ad_com", "tnk"}, {"quantity", 10}, {"result", 1}},
                                 {{"reward_key", "r20"}, {"Finish_Log", 0}, {"ad_com", "tnk"}, {"quantity", "20"}, {"result", 1}},
                                 {{"reward_key", "r30"}, {"Finish_Log", 1}, {"ad_com", "tnk"}, {"quantity", 30}, {"result", 1}}}}}
                              .dump();
};

TEST_F(FreeCashLedgerTest, UnfinishedRewardsArePaidWhenTheServerConfirmsThem) {
  signIn("player-7");
  const int cash = count("MN00002");
  // Three requests: the list and one finish for each of r10 and r20. The finished r30 is neither
  // asked about nor paid, so the balance rises by 10 + 20 = 30.
  refreshAndWait(3);
  EXPECT_EQ(seen(), (std::vector<std::string>{"list player-7", "finish player-7 r10", "finish player-7 r20"}));
  EXPECT_EQ(count("MN00002"), cash + 30);
  EXPECT_EQ(savedSlot("item")["MN00002"], cash + 30);
  EXPECT_EQ(toasts(), (std::vector<std::string>{FreeCashLogDataManager::ARRIVED, FreeCashLogDataManager::ALL_PAID}));
  EXPECT_EQ(FreeCashLogDataManager::getInstance().finishedList().size(), 2u);
  EXPECT_FALSE(FreeCashLogDataManager::getInstance().hasNewReward());
}

TEST_F(FreeCashLedgerTest, ARewardTheServerRefusesIsNotPaidAndNotAllIsSaidToBePaid) {
  signIn("player-7");
  statuses["r10"] = "Duplicate";
  const int cash = count("MN00002");
  refreshAndWait(3);
  // Only r20 is credited. The refusal of r10 does not stop the entry after it, but its message
  // takes the place of the all-paid notice.
  EXPECT_EQ(count("MN00002"), cash + 20);
  EXPECT_EQ(toasts(), (std::vector<std::string>{FreeCashLogDataManager::ARRIVED, "이미 지급되었습니다."}));
  ASSERT_EQ(FreeCashLogDataManager::getInstance().finishedList().size(), 1u);
  EXPECT_EQ(FreeCashLogDataManager::getInstance().finishedList()[0]->rewardKey(), "r20");
}

TEST_F(FreeCashLedgerTest, WithoutASignedInPlayerNothingIsAsked) {
  signIn("");
  FreeCashPayout::refresh();
  // With no request to wait for, only a fixed wait can show that none arrives.
  drainUntil([] { return false; }, std::chrono::milliseconds(150));
  EXPECT_TRUE(seen().empty());
  EXPECT_TRUE(toasts().empty());
}

TEST_F(FreeCashLedgerTest, RepliesWithoutAListPayAndShowNothing) {
  signIn("player-7");
  for (const char* reply : {"not json", R"({"status":"ok"})", R"({"List":[]})"}) {
    listReply = reply;
    // Emptied for each reply, so that the count below covers a single refresh.
    requests.clear();
    refreshAndWait(1);
    EXPECT_EQ(seen().size(), 1u) << reply;
    EXPECT_TRUE(toasts().empty()) << reply;
  }
}

TEST_F(FreeCashLedgerTest, EntriesAreReadTolerantly) {
  struct Case {
    json quantity;
    int amounts;
  };
  // Numeric strings are read as numbers, fractions are cut off (12.9 gives 12), and negative,
  // non-numeric, null or empty values give 0, so an odd entry can never lower the balance.
  for (const Case& c : std::vector<Case>{{15, 15}, {"15", 15}, {12.9, 12}, {-5, 0}, {"abc", 0}, {nullptr, 0}, {"", 0}}) {
    EXPECT_EQ(FreeCashLogVO(json{{"quantity", c.quantity}}).amounts(), c.amounts) << c.quantity.dump();
  }
  // The string "0" counts as done although the number 0 does not: a non-empty string is true
  // whatever it contains.
  for (const json& value : {json(0), json(false), json(nullptr), json(""), json("0")}) {
    EXPECT_EQ(FreeCashLogVO(json{{"Finish_Log", value}}).done(), value == json("0")) << value.dump();
  }
  FreeCashLogVO record;
  // The argument is ignored; calling setDone at all marks the entry as done.
  record.setDone(false);
  EXPECT_TRUE(record.done()) << "marking is sticky";
  // The saved form leaves the quantity out and fills absent fields with defaults.
  EXPECT_EQ(FreeCashLogVO(json{{"reward_key", "k"}, {"quantity", 5}}).saveVO(),
            (json{{"reward_key", "k"}, {"Finish_Log", 0}, {"ad_com", ""}, {"result", 0}}));
}

}  // namespace
}  // namespace velku::test
