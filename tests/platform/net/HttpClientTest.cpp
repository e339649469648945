/*
 * Runs the HTTP client against a real server on the loopback address and checks that a request is
 * answered once, through the main-thread queue and not inside get(). The fixture's routes provoke
 * different outcomes, such as an error status, a late reply, an oversized body or a redirect. Most
 * tests send a URL through fetch, which drains the queue until the answer is there; those that
 * need a request to stay open call get() directly. The last two tests use no server.
 */
#include <atomic>
#include <optional>

#include "platform/core/Singleton.h"
#include "platform/net/HttpClient.h"
#include "platform/net/NetworkInfo.h"
#include "platform/net/TestHttpServer.h"
#include "support/TestSupport.h"

namespace velku::test {
namespace {

using namespace std::chrono_literals;

class HttpClientTest : public CleanStateTest {
 protected:
  void SetUp() override {
    CleanStateTest::SetUp();
    web.server.Get("/json", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"timestamp":1700000000000})", "application/json");
    });
    web.server.Get("/500", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("{}", "application/json");
    });
    // Holds the reply for up to 300 times 10 ms, about 3 seconds, but lets go within one step once
    // released is set.
    web.server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      for (int i = 0; i < 300 && !released; ++i) std::this_thread::sleep_for(10ms);
      res.set_content("{}", "application/json");
    });
    // One MiB is sixteen times the 64 KiB reply cap set below.
    web.server.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(1024 * 1024, 'x'), "text/plain");
    });
    web.server.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/json"); });
    web.server.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("file:///etc/hostname");
    });
    // Returns the decoded values with a bar between them, so a value that was split or cut on the
    // way shows in the body.
    web.server.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_param_value("a") + "|" + req.get_param_value("b") + "|" + req.get_param_value("k"),
                      "text/plain");
    });
    // The routes are in place before the server's thread starts to listen.
    web.start();
    // The total time-out is a tenth of the time /slow can hold a reply, so that route fails
    // quickly.
    platform::HttpClient::getInstance().setLimits({.connectTimeout = 1000ms, .totalTimeout = 300ms, .maxReplyBytes = 64 * 1024});
  }

  void TearDown() override {
    // Set first so that a handler still waiting in /slow returns, and stopping the server does not
    // have to sit out its 3 seconds.
    released = true;
    CleanStateTest::TearDown();
  }

  // Sends a GET and returns its only answer, after checking that none came inside the call.
  platform::HttpReply fetch(const std::string& url) {
    int answers = 0;
    platform::HttpReply reply;
    platform::HttpClient::getInstance().get(url, [&](platform::HttpReply r) {
      ++answers;
      reply = std::move(r);
    });
    // This holds for requests that fail at once too, such as one without a host: their answer also
    // waits for a drain.
    EXPECT_EQ(answers, 0) << "answered inside get()";
    EXPECT_TRUE(drainUntil([&] { return answers > 0; })) << url;
    // One more drain brings out a second answer queued behind the first, which the count below
    // would catch.
    platform::MainThreadQueue::instance().drain();
    EXPECT_EQ(answers, 1) << url;
    return reply;
  }

  // Atomic because the server's threads read it while the test sets it. Declared before web, it is
  // destroyed after the server has stopped and its thread has been joined.
  std::atomic<bool> released = false;
  TestHttpServer web;
};

TEST_F(HttpClientTest, ReplyArrivesOnTheMainThreadQueue) {
  const auto reply = fetch(web.url("/json"));
  EXPECT_TRUE(reply.ok);
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.body, R"({"timestamp":1700000000000})");
}

TEST_F(HttpClientTest, FollowsRedirectsOverHttp) {
  const auto reply = fetch(web.url("/moved"));
  EXPECT_TRUE(reply.ok);
  EXPECT_EQ(reply.body, R"({"timestamp":1700000000000})");
}

TEST_F(HttpClientTest, FailuresAreAnsweredOnceWithAReason) {
  struct Case {
    std::string url;
    std::string why;
  };
  const Case cases[] = {
      {web.url("/500"), "server error"},
      {web.url("/slow"), "past the total time-out"},
      {web.url("/huge"), "larger than the reply cap"},
      {web.url("/to-file"), "redirect to a file address"},
      {"/File/Load_Time.php", "no host configured"},
      {"file:///etc/hostname", "not a web address"},
  };
  for (const auto& c : cases) {
    const auto started = std::chrono::steady_clock::now();
    const auto reply = fetch(c.url);
    EXPECT_FALSE(reply.ok) << c.why;
    // Nothing of a failed reply is passed on: /500 does send "{}", yet the body must be empty.
    EXPECT_TRUE(reply.body.empty()) << c.why;
    EXPECT_FALSE(reply.error.empty()) << c.why;
    // Two seconds lies between the 300 ms time-out and the 3 seconds of /slow, so a client that
    // waited for the server would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2s) << c.why;
  }
}

TEST_F(HttpClientTest, OpenRequestsAnswerInTheOrderTheyFinish) {
  // The time-out is raised above the 3 seconds /slow may take, so that only the release decides
  // when it ends. Limits not named here take the struct's defaults.
  platform::HttpClient::getInstance().setLimits({.totalTimeout = 5000ms});
  std::vector<std::string> order;
  platform::HttpClient::getInstance().get(web.url("/slow"), [&](platform::HttpReply) { order.push_back("slow"); });
  platform::HttpClient::getInstance().get(web.url("/json"), [&](platform::HttpReply) { order.push_back("fast"); });
  // The slow request was sent first and is still held, so an answer now proves that it does not
  // block the second one.
  ASSERT_TRUE(drainUntil([&] { return !order.empty(); }));
  released = true;
  ASSERT_TRUE(drainUntil([&] { return order.size() == 2; }));
  EXPECT_EQ(order, (std::vector<std::string>{"fast", "slow"}));
}

TEST_F(HttpClientTest, ResetCancelsOpenRequestsWithoutAnswering) {
  platform::HttpClient::getInstance().setLimits({.totalTimeout = 5000ms});
  bool answered = false;
  platform::HttpClient::getInstance().get(web.url("/slow"), [&](platform::HttpReply) { answered = true; });
  // Gives the request time to get under way, so that the reset meets it open.
  std::this_thread::sleep_for(20ms);
  platform::resetAllSingletonsForTests();
  released = true;
  // The condition never holds, so the queue is run for the full 100 ms to catch a late answer; the
  // false result is expected.
  drainUntil([] { return false; }, 100ms);
  EXPECT_FALSE(answered);
}

TEST_F(HttpClientTest, QueryVariablesArriveIntact) {
  // Unescaped, the characters &, =, ? and # could end a value or the whole query early, and the
  // Korean text is not ASCII.
  const std::string url = platform::withQuery(web.url("/echo"), {{"a", "two words & more"}, {"b", "x=1?y#z"}, {"k", "한글 쿠폰"}});
  const auto reply = fetch(url);
  EXPECT_EQ(reply.body, "two words & more|x=1?y#z|한글 쿠폰");
}

// With a "?" already in the address the next variable is joined by "&", and names are escaped like
// values. An empty list adds nothing, not even a "?".
TEST(UrlQuery, AppendsToAnExistingQuery) {
  EXPECT_EQ(platform::withQuery("http://h/p?x=1", {{"a b", "c"}}), "http://h/p?x=1&a%20b=c");
  EXPECT_EQ(platform::withQuery("http://h/p", {}), "http://h/p");
}

// On Linux the loopback interface is called "lo". There is no fixture here, so the test resets the
// singletons itself.
TEST(NetworkInfo, LoopbackIsNotANetwork) {
  for (const auto& interface : platform::NetworkInfo::getInstance().interfaces()) EXPECT_NE(interface.name, "lo");
  platform::resetAllSingletonsForTests();
}

}  // namespace
}  // namespace velku::test
