/*
 * Runs the start-up steps that fetch the notice and the server time, and the one that shows a text
 * notice. A local HTTP server plays both hosts, and the prompt, toast and browser hooks are
 * replaced by recorders, so a test can see what the player would see and answer in the player's
 * place. A test first sets the reply, then runs one step through StepRun and drains until it ends
 * or prompts. The clock tests compare TimeManager before and after the step, and move time on by
 * hand through the juggler.
 */
#include <gtest/gtest.h>

#include "batch/startup/NoticeSteps.h"
#include "batch/startup/StartupPrompts.h"
#include "data/LocalSlots.h"
#include "data/NoticeManager.h"
#include "data/TextDataManager.h"
#include "data/TimeManager.h"
#include "data/storage/DataLinkageManager.h"
#include "data/storage/DataStorageType.h"
#include "data/storage/SaveDataClassification.h"
#include "game/startup/StepRunner.h"
#include "game/storage/SaveFileFixture.h"
#include "platform/anim/Juggler.h"
#include "platform/core/Settings.h"
#include "platform/native/SystemBrowser.h"
#include "platform/net/TestHttpServer.h"

namespace velku::test {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// The reply strings and recorders are members captured through this, so the handlers and hooks
// work on the current test's own values.
class NoticeStepsTest : public SaveFileTest {
 protected:
  void SetUp() override {
    SaveFileTest::SetUp();
    // The reply is read when the request arrives, not when the route is set up, so a test can
    // change noticeReply up to the moment it runs the step.
    web.server.Get(LoadNoticeProcess::NOTICE_PATH, [this](const httplib::Request&, httplib::Response& res) {
      res.set_content(noticeReply, "application/json");
    });
    web.server.Get(LoadTimeStampProcess::TIME_PATH, [this](const httplib::Request&, httplib::Response& res) {
      res.set_content(timeReply, "application/json");
    });
    web.start();
    platform::Settings& settings = platform::Settings::getInstance();
    // Both hosts point to the one local server; the paths tell the notice and time requests apart.
    // Blanking a host in a test stands for an installation without it.
    settings.set("notice_host", web.url(""));
    settings.set("account_host", web.url(""));
    settings.set("store_host", "https://store.example");
    settings.set("store_id", "com.example.velku");
    // The prompt is held open: the yes callback is kept and runs when the test calls chooseYes.
    StartupPrompts::getInstance().setChoicePresenter([this](const std::string& text, std::function<void()> onYes) {
      prompts.push_back(text);
      chooseYes = std::move(onYes);
    });
    // Answering true reports the address as opened, so browser.open gives false here just for
    // addresses it refuses before reaching this hook.
    platform::SystemBrowser::getInstance().setOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }

  // Runs the notice step until it finishes or the reply has clearly been handled.
  StepRun runNotice() {
    StepRun run(std::make_shared<LoadNoticeProcess>());
    // A blocked step does not finish, so waiting for the end alone would run into the drain's own
    // limit; the recorded prompt is the other way out.
    drainUntil([&] { return run.finished() || !prompts.empty(); });
    // The run can be handed back by value because its listener shares the done flag through a
    // shared_ptr and does not point into the StepRun.
    return run;
  }

  std::string noticeReply;
  std::string timeReply = R"({"timestamp": 1767139200000})";
  std::vector<std::string> prompts;
  std::function<void()> chooseYes;
  std::vector<std::string> opened;
  TestHttpServer web;
};

TEST_F(NoticeStepsTest, OnlyANewerVersionStopsStartUpAtTheUpdatePrompt) {
  // The boundary lies between 48, which passes, and 49, which blocks. A version written as text
  // counts like a number, while an absent or unreadable version, or a reply that is not JSON, lets
  // start-up go on.
  const struct {
    const char* reply;
    bool blocks;
  } cases[] = {
      {R"({"versionNumber":48,"imgUrl":"http://cdn.example/n.png","linkUrl":"https://example.com/e"})", false},
      {R"({"imgUrl":"http://cdn.example/n.png"})", false},
      {R"({"versionNumber":"abc"})", false},
      {R"({"versionNumber":49,"contents":"새 버전이 나왔습니다"})", true},
      {R"({"versionNumber":"49","contents":"새 버전"})", true},
      {"<html>captive portal</html>", false},
  };
  for (const auto& each : cases) {
    prompts.clear();
    // The notice is cleared for each case, so an imgUrl left by the case before cannot satisfy the
    // check below.
    NoticeManager::getInstance().setData(json::object());
    noticeReply = each.reply;
    StepRun run = runNotice();
    EXPECT_EQ(run.finished(), !each.blocks) << each.reply;
    EXPECT_EQ(prompts.size(), each.blocks ? 1u : 0u) << each.reply;
    // With exceptions switched off, the HTML reply gives a discarded value that is no object, and
    // the imgUrl check is skipped for it.
    const json parsed = json::parse(each.reply, nullptr, false);
    if (!each.blocks && parsed.is_object()) {
      EXPECT_EQ(NoticeManager::getInstance().imgUrl(), parsed.value("imgUrl", "")) << each.reply;
    }
  }
}

TEST_F(NoticeStepsTest, TheUpdatePromptOpensTheStorePageAndStartUpNeverGoesOn) {
  noticeReply = R"({"versionNumber":49,"contents":"업데이트 해주세요"})";
  StepRun run = runNotice();
  ASSERT_EQ(prompts, std::vector<std::string>{"업데이트 해주세요"});
  chooseYes();
  EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/store/apps/details?id=com.example.velku"});
  // The condition is never true, so this spends the full 50 ms on pending work, giving a
  // completion that wrongly follows the tap time to show.
  drainUntil([] { return false; }, 50ms);
  EXPECT_FALSE(run.finished());
}

TEST_F(NoticeStepsTest, WithoutANoticeHostStartUpGoesOnWithAnEmptyNotice) {
  platform::Settings::getInstance().set("notice_host", "");
  // Version 99 would stop at the prompt if it were fetched, so a finished run shows that the reply
  // was not used.
  noticeReply = R"({"versionNumber":99})";
  StepRun run = runNotice();
  EXPECT_TRUE(run.finished());
  EXPECT_TRUE(prompts.empty());
  EXPECT_EQ(NoticeManager::getInstance().linkURL(), "");
}

TEST_F(NoticeStepsTest, OnlyWebAddressesAndStoreLinksAreOpened) {
  platform::SystemBrowser& browser = platform::SystemBrowser::getInstance();
  for (const char* url : {"javascript:alert(1)", "file:///etc/passwd", "market://", "http://", "", "intent://x"}) {
    EXPECT_FALSE(browser.open(url)) << url;
  }
  // The scheme is matched without regard to case.
  EXPECT_TRUE(browser.open("HTTPS://example.com/notice"));
  EXPECT_TRUE(browser.open("http://example.com"));
  EXPECT_TRUE(browser.open("market://details?id=com.example.companion")) << "the store's own link";
  // Three opened addresses match the three accepted calls, so none of the refused ones reached the
  // opener.
  EXPECT_EQ(opened.size(), 3u);
}

TEST_F(NoticeStepsTest, TheServerTimeStartsTheGameClock) {
  StepRun run(std::make_shared<LoadTimeStampProcess>());
  ASSERT_TRUE(drainUntil([&] { return run.finished(); }));
  EXPECT_EQ(TimeManager::getInstance().currentTime(), 1767139200000.0);
  // The juggler counts in seconds and the clock in milliseconds, so 2.0 adds 2000.
  platform::Juggler::main().advanceTime(2.0);
  EXPECT_EQ(TimeManager::getInstance().currentTime(), 1767139202000.0) << "ticks once a second";
}

TEST_F(NoticeStepsTest, AServerTimeWrittenAsTextIsReadToo) {
  timeReply = R"({"timestamp": "1767139200000"})";
  StepRun run(std::make_shared<LoadTimeStampProcess>());
  ASSERT_TRUE(drainUntil([&] { return run.finished(); }));
  EXPECT_EQ(TimeManager::getInstance().currentTime(), 1767139200000.0);
}

TEST_F(NoticeStepsTest, AServerTimeThatIsNoNumberLeavesTheDeviceTime) {
  // "nan" is a case of its own because common text-to-number functions accept it as a
  // floating-point value; taken over, it would make every later time not a number.
  for (const char* reply : {R"({"timestamp": "soon"})", R"({"timestamp": "nan"})", R"({"timestamp": [1]})"}) {
    timeReply = reply;
    // Taken before the step runs. The exact comparison afterwards relies on the clock standing
    // still until the juggler moves it, however long the reply takes.
    const double deviceTime = TimeManager::getInstance().currentTime();
    StepRun run(std::make_shared<LoadTimeStampProcess>());
    ASSERT_TRUE(drainUntil([&] { return run.finished(); })) << reply;
    EXPECT_EQ(TimeManager::getInstance().currentTime(), deviceTime) << reply;
  }
}

TEST_F(NoticeStepsTest, WithoutAServerTimeTheClockRunsOnFromTheDeviceTime) {
  platform::Settings::getInstance().set("account_host", "");
  const double deviceTime = TimeManager::getInstance().currentTime();
  StepRun run(std::make_shared<LoadTimeStampProcess>());
  ASSERT_TRUE(drainUntil([&] { return run.finished(); }));
  platform::Juggler::main().advanceTime(1.0);
  // The clock has to be started even though no request could be made: one second on the juggler
  // still adds 1000.
  EXPECT_EQ(TimeManager::getInstance().currentTime(), deviceTime + 1000);
}

// A time no clock reaches, one before this build, or no object at all: the clock runs on from
// the device time.
TEST_F(NoticeStepsTest, AServerTimeOutsideAnyClockIsRefused) {
  for (const char* reply : {R"({"timestamp": 1.7e24})", R"({"timestamp": -1})", "[1767139200000]", R"({"timestamp": 1000})"}) {
    // Each pass needs a clock that no earlier reply has touched. The reset also drops the
    // settings, so the host is set again before the step runs.
    platform::resetAllSingletonsForTests();
    platform::Settings::getInstance().set("account_host", web.url(""));
    timeReply = reply;
    const double deviceTime = TimeManager::getInstance().currentTime();
    StepRun run(std::make_shared<LoadTimeStampProcess>());
    ASSERT_TRUE(drainUntil([&] { return run.finished(); })) << reply;
    EXPECT_EQ(TimeManager::getInstance().currentTime(), deviceTime) << reply;
  }
}

TEST_F(NoticeStepsTest, AServerTimeBeforeTheLastAttendanceClaimIsRefused) {
  DataLinkageManager::getInstance().findModule(DataStorageType::LOCAL)->init();
  // The claim lies one millisecond after the served time (…001 against …000), so even the smallest
  // step back is refused.
  LocalSlots::save(SaveDataClassification::DAILY_COUNT, {{"idx", 3}, {"time", 1767139200001.0}});
  const double deviceTime = TimeManager::getInstance().currentTime();
  StepRun run(std::make_shared<LoadTimeStampProcess>());
  ASSERT_TRUE(drainUntil([&] { return run.finished(); }));
  EXPECT_EQ(TimeManager::getInstance().currentTime(), deviceTime);
}

TEST_F(NoticeStepsTest, TheTextNoticeHoldsStartUpUntilItsToastIsClosed) {
  std::vector<std::string> toasts;
  std::function<void()> closeToast;
  // The toast stays up until the test calls closeToast, which stands for the toast having gone
  // from the screen.
  StartupPrompts::getInstance().setToastPresenter([&](const std::string& text, std::function<void()> onHidden) {
    toasts.push_back(text);
    closeToast = std::move(onHidden);
  });
  // With no text set the step ends inside execute, so the result can be read from a temporary run.
  EXPECT_TRUE(StepRun(std::make_shared<ShowTextNoticeTask>()).finished()) << "no text, no toast";
  EXPECT_TRUE(toasts.empty());

  TextDataManager::getInstance().setText(ShowTextNoticeTask::TEXT_NOTICE, "점검 안내");
  StepRun run(std::make_shared<ShowTextNoticeTask>());
  EXPECT_EQ(toasts, std::vector<std::string>{"점검 안내"});
  // The toast has been shown but its callback has not run, and the step must still be holding
  // start-up here.
  EXPECT_FALSE(run.finished());
  closeToast();
  EXPECT_TRUE(run.finished());
}

}  // namespace
}  // namespace velku::test
