/*
 * Checks that an advert or a purchase puts one panel on the stage, and that the player's answer
 * removes it and reaches whoever asked. Requests go in through a recording extension context or a
 * recording store, and answers reach the shared StandInPanel by key or by a tap on the stage. A
 * purchase is answered at once, whereas the advert tests drain the main-thread queue before they
 * look at the status. With an empty stage pointer given to showOn, no panel appears.
 */
#include "platform/native/StandInPanel.h"

#include "platform/core/MainThreadQueue.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "platform/native/DrawnDialog.h"
#include "platform/native/ExtensionContext.h"
#include "platform/native/StoreBilling.h"
#include "support/TestSupport.h"

namespace velku::test {
namespace {

using platform::StandInPanel;

// How the player answers a panel; the two buttons lie at (518, 496) and (762, 496).
enum class Answer { Enter, Escape, TapFirst, TapSecond };

class StandInPanelTest : public CleanStateTest {
 protected:
  // Not part of SetUp: a test calls it before its first request, since a panel needs a stage to
  // appear on.
  void showInWindow() { StandInPanel::getInstance().showOn(stage); }
  void tap(float x, float y) {
    stage->touchProcessor().onTouch(1, platform::TouchPhase::BEGAN, x, y);
    stage->touchProcessor().onTouch(1, platform::TouchPhase::ENDED, x, y);
  }
  // The key answers also check that the panel claimed the key. A tap returns nothing, so its
  // effect shows only in what the test checks afterwards.
  void answer(Answer how) {
    switch (how) {
      case Answer::Enter:
        EXPECT_TRUE(StandInPanel::getInstance().takeEnter());
        break;
      case Answer::Escape:
        EXPECT_TRUE(StandInPanel::getInstance().takeEscape());
        break;
      case Answer::TapFirst:
        tap(518, 496);
        break;
      case Answer::TapSecond:
        tap(762, 496);
        break;
    }
  }
  int panels() const {
    int count = 0;
    // Looks at the stage's direct children only; the comparison adds 1 for a child that bears the
    // dialog's name and 0 for another.
    for (int i = 0; i < stage->numChildren(); ++i) count += stage->getChildAt(i)->name() == platform::DrawnDialog::NAME;
    return count;
  }

  // The tap positions depend on this size: 518 and 762 lie 122 to either side of the middle, x =
  // 640.
  std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(1280, 720);
};

class ExitAdvertPanelTest : public StandInPanelTest {
 protected:
  void SetUp() override {
    StandInPanelTest::SetUp();
    context->setStatusListener([this](const std::string& code, const std::string& level) {
      // Code and level are joined by a space, so closing with level 2 is stored as
      // "close_interstitial_ad 2".
      statuses.push_back(code + " " + level);
    });
  }
  void showAdvert() { context->call({"interstitial_ad", {"EndingAd"}}); }
  void deliver() { platform::MainThreadQueue::instance().drain(); }

  std::shared_ptr<platform::RecordingExtensionContext> context = std::make_shared<platform::RecordingExtensionContext>();
  std::vector<std::string> statuses;
};

TEST_F(ExitAdvertPanelTest, TheExitAdvertAsksOnAPanelWhoseAnswerClosesTheAdvert) {
  struct Case {
    Answer how;
    const char* status;
  };
  showInWindow();
  // Only the second button closes with level 1; Enter, Escape and the first button all give level
  // 2.
  for (const Case& c : {Case{Answer::Escape, "close_interstitial_ad 2"}, Case{Answer::Enter, "close_interstitial_ad 2"},
                        Case{Answer::TapFirst, "close_interstitial_ad 2"}, Case{Answer::TapSecond, "close_interstitial_ad 1"}}) {
    statuses.clear();
    showAdvert();
    showAdvert();  // a second Back while it is up is the panel's, never a second panel
    EXPECT_EQ(panels(), 1);
    answer(c.how);
    deliver();
    EXPECT_EQ(panels(), 0);
    // Exactly one status is expected although the advert was requested twice.
    EXPECT_EQ(statuses, std::vector<std::string>{c.status}) << static_cast<int>(c.how);
  }
}

TEST_F(ExitAdvertPanelTest, AScriptedCloseTakesThePanelAwayAndHeadlessShowsNone) {
  showInWindow();
  showAdvert();
  // A status sent by the test itself acts like an answer: the listener hears it and the panel
  // goes, so the Escape below finds nothing to claim.
  context->sendStatus("close_interstitial_ad", "1");
  deliver();
  EXPECT_EQ(panels(), 0);
  EXPECT_EQ(statuses, std::vector<std::string>{"close_interstitial_ad 1"});
  EXPECT_FALSE(StandInPanel::getInstance().takeEscape());

  // An empty pointer takes the stage away again. The request is still recorded, which makes two
  // calls, one for each showAdvert.
  StandInPanel::getInstance().showOn({});
  showAdvert();
  EXPECT_EQ(panels(), 0);
  EXPECT_EQ(context->calls().size(), 2u);
}

TEST_F(StandInPanelTest, APurchaseAsksOnAPanelBuyOrCancel) {
  struct Case {
    Answer how;
    bool bought;
  };
  showInWindow();
  platform::RecordingStoreBilling store;
  // Here Enter agrees and Escape declines, matching the first and second button; with the advert
  // both keys gave the same status.
  for (const Case& c : {Case{Answer::Enter, true}, Case{Answer::Escape, false}, Case{Answer::TapFirst, true},
                        Case{Answer::TapSecond, false}}) {
    std::vector<std::pair<std::string, bool>> answers;
    store.purchase("gold_pack_1", [&answers](const std::string& product, bool ok) { answers.emplace_back(product, ok); });
    EXPECT_EQ(panels(), 1);
    answer(c.how);
    // No drain is needed: the panel is gone and the callback has run by the time answer() returns.
    EXPECT_EQ(panels(), 0);
    EXPECT_EQ(answers, (std::vector<std::pair<std::string, bool>>{{"gold_pack_1", c.bought}})) << static_cast<int>(c.how);
    EXPECT_TRUE(store.waiting().empty());
  }

  // The script's answer takes the panel away.
  store.purchase("gold_pack_2", nullptr);
  // True because a purchase was waiting; one made with a null callback can be answered too.
  EXPECT_TRUE(store.answerPurchase(true));
  EXPECT_EQ(panels(), 0);
  EXPECT_FALSE(StandInPanel::getInstance().takeEnter());
}

}  // namespace
}  // namespace velku::test
