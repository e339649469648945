/*
 * Runs the server module through the linkage manager against a local HTTP server and a temporary
 * app folder. Requests are answered later through the main queue, so the helper drains it before
 * the tests compare callback answers, recorded events and offline notices. A separate test covers
 * the rules by which interfaces count as connected or as wifi.
 */
#include "data/event/GameDataEvent.h"
#include "data/storage/DataLinkageManager.h"
#include "data/storage/NetworkStatus.h"
#include "game/storage/SaveFileFixture.h"
#include "platform/net/NetworkInfo.h"
#include "platform/net/TestHttpServer.h"

namespace velku::test {
namespace {

using nlohmann::json;

class ServerDataStorageModuleTest : public SaveFileTest {
 protected:
  void SetUp() override {
    SaveFileTest::SetUp();
    // The module does not load while offline, so an active interface is faked before a test asks
    // for anything.
    online(true);
    web.server.Get("/File/Velku_Reward_List.php", [](const httplib::Request& req, httplib::Response& res) {
      // Echoes the usn it received, which lets a test see that a value with a space, such as "g
      // 1", arrives intact.
      res.set_content(R"({"status":"ok","usn":")" + req.get_param_value("usn") + "\"}", "application/json");
    });
    web.start();
    put(app.path() / "assets/KO/json/DailyRewardData.json", R"({"Data":[1,2]})");
    auto& manager = DataLinkageManager::getInstance();
    for (const auto& type : {GameDataEvent::DATA_ACTION_SUCCESS, GameDataEvent::DATA_ACTION_FAILURE})
      manager.addEventListener(type, [this](platform::Event& e) {
        const auto& event = static_cast<GameDataEvent&>(e);
        events.push_back({event.type(), event.loadedData(), event.bubbles()});
      });
    // Counting replaces the real notice, so the offline test can check that it came once.
    manager.serverModule().setOfflineNotice([this] { ++offlineNotices; });
  }

  void online(bool active) {
    platform::NetworkInfo::getInstance().setSource([active] {
      return std::vector<platform::NetworkInterface>{{"eth0", false}, {"WIFI", active}};
    });
  }

  // Asks the web module and returns its callback answers once the queue has run dry.
  std::vector<json> ask(const std::string& url, const json& vars = nullptr,
                        std::chrono::milliseconds wait = std::chrono::milliseconds(3000)) {
    std::vector<json> answers;
    DataLinkageManager::getInstance().findModule("server")->load(url, vars, [&](const json& j) { answers.push_back(j); });
    // The answer must come from the queue, never from inside load, so callers can finish their own
    // set-up first.
    EXPECT_TRUE(answers.empty()) << "answered inside the call";
    drainUntil([&] { return !answers.empty(); }, wait);
    // Keeps draining for 20 ms more, so a second answer to the same request would be caught.
    drainUntil([] { return false; }, std::chrono::milliseconds(20));
    return answers;
  }

  struct Seen {
    std::string type;
    json data;
    bool bubbles;
    bool operator==(const Seen&) const = default;
  };
  std::vector<Seen> events;
  int offlineNotices = 0;
  TestHttpServer web;
};

TEST_F(ServerDataStorageModuleTest, AReplyIsHandedBackAsText) {
  EXPECT_EQ(ask(web.url("/File/Velku_Reward_List.php"), {{"usn", "g 1"}}), std::vector<json>{R"({"status":"ok","usn":"g 1"})"});
  EXPECT_EQ(events, (std::vector<Seen>{{GameDataEvent::DATA_ACTION_SUCCESS, R"({"status":"ok","usn":"g 1"})", true}}));
}

TEST_F(ServerDataStorageModuleTest, AnAppFolderAddressIsReadAsText) {
  EXPECT_EQ(ask("app:/assets/KO/json/DailyRewardData.json"), std::vector<json>{R"({"Data":[1,2]})"});
}

TEST_F(ServerDataStorageModuleTest, AFailureCallsBackWithNullAndSendsTheFailure) {
  // The callback gets null, while the failure event carries an empty object.
  EXPECT_EQ(ask(web.url("/missing")), std::vector<json>{nullptr});
  EXPECT_EQ(events, (std::vector<Seen>{{GameDataEvent::DATA_ACTION_FAILURE, json::object(), true}}));
}

TEST_F(ServerDataStorageModuleTest, OfflineItShowsTheNoticeAndNeverAnswers) {
  online(false);
  // No answer is expected, so the wait is cut to 50 ms instead of running the full three seconds.
  EXPECT_TRUE(ask("app:/assets/KO/json/DailyRewardData.json", nullptr, std::chrono::milliseconds(50)).empty());
  EXPECT_EQ(offlineNotices, 1);
  EXPECT_TRUE(events.empty());
}

TEST(NetworkStatus, ConnectedWithOneActiveInterface) {
  struct Case {
    std::vector<platform::NetworkInterface> interfaces;
    bool connected;
    bool wifi;
  };
  // One active interface of any name is enough to be connected. For wifi the order matters: the
  // last two cases hold the same pair, and the first WIFI entry decides.
  const Case cases[] = {
      {{}, false, false},
      {{{"eth0", false}}, false, false},
      {{{"eth0", false}, {"MOBILE", true}}, true, false},
      {{{"WIFI", true}, {"WIFI", false}}, true, true},
      {{{"WIFI", false}, {"WIFI", true}}, true, false},
  };
  for (const auto& c : cases) {
    platform::NetworkInfo::getInstance().setSource([&] { return c.interfaces; });
    EXPECT_EQ(NetworkStatus::isConnected(), c.connected);
    EXPECT_EQ(NetworkStatus::wifi(), c.wifi);
  }
  // This test has no fixture to clean up, and the source refers to a loop variable that is gone,
  // so the singletons are reset here.
  platform::resetAllSingletonsForTests();
}

}  // namespace
}  // namespace velku::test
