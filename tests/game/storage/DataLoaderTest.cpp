/*
 * Reads JSON and text through DataLoader, from files and from a local web server, and pins down
 * how it answers. File loads answer inside the call; web loads answer later, while the queue is
 * drained. A load that fails still answers once, with an empty object, and what sets it apart from
 * a real empty reply is that no LOAD_COMPLETE is sent. The web tests go through fetch, which
 * returns the answer together with the events, so both can be compared.
 */
#include <atomic>

#include "data/event/DataLoaderEvent.h"
#include "data/storage/DataLoader.h"
#include "game/storage/SaveFileFixture.h"
#include "platform/net/HttpClient.h"
#include "platform/net/TestHttpServer.h"

namespace velku::test {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// A loader that counts its LOAD_COMPLETE events.
struct CountingLoader {
  std::shared_ptr<DataLoader> loader = std::make_shared<DataLoader>();
  std::vector<json> events;
  CountingLoader() {
    // The listener holds this, so a CountingLoader has to stay where it was built for as long as a
    // load may still report.
    loader->addEventListener(DataLoaderEvent::LOAD_COMPLETE, [this](platform::Event& e) {
      events.push_back(static_cast<DataLoaderEvent&>(e).data());
    });
  }
};

class DataLoaderFileTest : public SaveFileTest {};

TEST_F(DataLoaderFileTest, ReadsFilesOfBothRootsAndSkipsAByteOrderMark) {
  // The first three bytes are the UTF-8 byte order mark. They are left out of the parsed JSON and
  // also of the plain text read further down.
  put(app.path() / "assets/KO/json/TipData.json", "\xEF\xBB\xBF{\"Data\":[\"팁\"]}");
  put(storage.path() / "downloaded/BreadData.json", R"({"Data":[]})");
  CountingLoader counting;
  std::vector<json> answers;
  counting.loader->loadJsonFromFile("app:/assets/KO/json/TipData.json", [&](const json& j) { answers.push_back(j); });
  counting.loader->loadJsonFromFile("app-storage:/downloaded/BreadData.json", [&](const json& j) { answers.push_back(j); });
  const std::vector<json> expected = {json::parse(R"({"Data":["팁"]})"), json::parse(R"({"Data":[]})")};
  EXPECT_EQ(answers, expected) << "answered within the call";
  EXPECT_EQ(counting.events, expected);

  std::string text;
  counting.loader->loadTextFromFile("app:/assets/KO/json/TipData.json", [&](const std::string& t) { text = t; });
  EXPECT_EQ(text, "{\"Data\":[\"팁\"]}");
}

TEST_F(DataLoaderFileTest, AFailedReadAnswersOnceWithAnEmptyObject) {
  // The text breaks off inside the list: the file can be read but not parsed, and gets the same
  // answer as a file that does not exist.
  put(app.path() / "broken.json", "{\"Data\": [");
  for (const std::string path : {"app:/missing.json", "app:/broken.json"}) {
    CountingLoader counting;
    std::vector<json> answers;
    counting.loader->loadJsonFromFile(path, [&](const json& j) { answers.push_back(j); });
    EXPECT_EQ(answers, std::vector<json>{json::object()}) << path;
    EXPECT_TRUE(counting.events.empty()) << path;
  }
}

TEST_F(DataLoaderFileTest, ACallbackThatThrowsDoesNotEscape) {
  put(app.path() / "table.json", R"({"Data":"not a list"})");
  DataLoader loader;
  // Data is a string, so at(0) throws a type error inside the callback; the loader has to catch
  // it.
  EXPECT_NO_THROW(loader.loadJsonFromFile("app:/table.json", [](const json& j) { (void)j.at("Data").at(0); }));
}

class DataLoaderWebTest : public SaveFileTest {
 protected:
  void SetUp() override {
    SaveFileTest::SetUp();
    web.server.Get("/mobile/hellovelku/notice.json", [this](const httplib::Request& req, httplib::Response& res) {
      ++requests;
      query = req.target;
      res.set_content(R"({"version":49,"contents":"공지"})", "application/json");
    });
    web.server.Get("/empty", [](const httplib::Request&, httplib::Response& res) { res.set_content("{}", "application/json"); });
    web.server.Get("/html", [](const httplib::Request&, httplib::Response& res) { res.set_content("<html>oops</html>", "text/html"); });
    web.server.Get("/500", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    web.server.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
      // 600 × 1024 spaces and two brackets make 614402 bytes, over the limit of 524288 set below.
      res.set_content("[" + std::string(600 * 1024, ' ') + "]", "application/json");
    });
    web.server.Get("/array", [](const httplib::Request&, httplib::Response& res) { res.set_content("[1,2]", "application/json"); });
    web.server.Get("/number", [](const httplib::Request&, httplib::Response& res) { res.set_content("49", "application/json"); });
    web.server.Get("/deep", [](const httplib::Request&, httplib::Response& res) {
      // Comes to 320000 bytes, under the reply limit, so its size does not stop it and the nesting
      // has to be dealt with.
      res.set_content(std::string(160'000, '[') + std::string(160'000, ']'), "application/json");
    });
    web.server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      // Holds the reply for up to 3 seconds (300 × 10 ms), ten times the total time allowed,
      // unless released is set earlier.
      for (int i = 0; i < 300 && !released; ++i) std::this_thread::sleep_for(10ms);
      res.set_content("{}", "application/json");
    });
    web.server.Get("/File/Coupon.php", [](const httplib::Request& req, httplib::Response& res) {
      // Echoes the variables as the server decoded them, so a mistake in escaping shows up in the
      // answer.
      res.set_content(json{{"sx", req.get_param_value("sx")}, {"cu", req.get_param_value("cu")}, {"n", req.get_param_value("n")}}.dump(),
                      "application/json");
    });
    web.start();
    // Short limits keep the failing cases quick: the slow route is given up after 300 ms.
    platform::HttpClient::getInstance().setLimits({.connectTimeout = 1000ms, .totalTimeout = 300ms, .maxReplyBytes = 512 * 1024});
  }
  void TearDown() override {
    // Set before the base class tears down, so a handler still waiting in the slow route returns
    // soon instead of sleeping out its 3 seconds.
    released = true;
    SaveFileTest::TearDown();
  }

  // The one answer of a web load, and the LOAD_COMPLETE events it sent.
  std::pair<json, std::vector<json>> fetch(const std::string& url, const json& vars = nullptr) {
    CountingLoader counting;
    std::vector<json> answers;
    counting.loader->loadJsonFromWebpage(url, vars, [&](const json& j) { answers.push_back(j); });
    // A web load must not answer before it returns, so callers can rely on their own setup being
    // complete when the answer comes.
    EXPECT_TRUE(answers.empty()) << "answered inside the call";
    counting.loader.reset();  // the caller drops its loader; the request still answers
    EXPECT_TRUE(drainUntil([&] { return !answers.empty(); })) << url;
    // Drains for another 20 ms after the first answer, so that a second one would be caught by the
    // count below.
    drainUntil([] { return false; }, 20ms);
    EXPECT_EQ(answers.size(), 1u) << url;
    // Falls back to a null value when no answer came, since the checks above do not stop the
    // function and answers[0] would not exist.
    return {answers.empty() ? json() : answers[0], counting.events};
  }

  // The waiting handler reads this while the test sets it, so it is atomic, as is the request
  // counter.
  std::atomic<bool> released = false;
  std::atomic<int> requests = 0;
  std::string query;
  TestHttpServer web;
};

TEST_F(DataLoaderWebTest, AJsonReplyIsParsedAndAnnounced) {
  const auto [answer, events] = fetch(web.url("/mobile/hellovelku/notice.json"));
  EXPECT_EQ(answer, json::parse(R"({"version":49,"contents":"공지"})"));
  EXPECT_EQ(events, std::vector<json>{answer});
  EXPECT_EQ(query, "/mobile/hellovelku/notice.json") << "no variables, the bare address";
}

TEST_F(DataLoaderWebTest, AnEmptyReplyIsAReplyButAFailureSendsNoEvent) {
  const auto [empty, emptyEvents] = fetch(web.url("/empty"));
  EXPECT_EQ(empty, json::object());
  // The answer equals the one a failure gives; the single event is what marks it as a real reply.
  EXPECT_EQ(emptyEvents.size(), 1u);

  // Valid JSON that is no object, and nesting deep enough to overflow the stack when copied.
  for (const std::string path : {"/html", "/500", "/huge", "/slow", "/nowhere", "/array", "/number", "/deep"}) {
    // Each path fails in its own way, such as a wrong body, an error status, size, time or an
    // unknown route, and callers cannot tell them apart by the answer.
    const auto [answer, events] = fetch(web.url(path));
    EXPECT_EQ(answer, json::object()) << path;
    EXPECT_TRUE(events.empty()) << path;
  }
}

TEST_F(DataLoaderWebTest, WithoutAConfiguredHostNoRequestIsMade) {
  // The path is passed without a host, as it would be with the setting left empty. The answer
  // still arrives after the call, which fetch checks.
  const auto [answer, events] = fetch("/mobile/hellovelku/notice.json");
  EXPECT_EQ(answer, json::object());
  EXPECT_EQ(requests, 0);
}

TEST_F(DataLoaderWebTest, UrlVariablesArriveIntact) {
  // The value of sx contains "&" and "=", which would split it into further variables if sent
  // unescaped; cu adds spaces and Hangul.
  const json vars = {{"sx", "g123 & friends=yes"}, {"cu", "벨쿠 쿠폰 2026"}, {"n", 42}};
  const auto [answer, events] = fetch(web.url("/File/Coupon.php"), vars);
  // The number 42 comes back as the text "42", because a query string carries no types.
  EXPECT_EQ(answer, json({{"sx", "g123 & friends=yes"}, {"cu", "벨쿠 쿠폰 2026"}, {"n", "42"}}));
}

}  // namespace
}  // namespace velku::test
