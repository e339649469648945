/*
 * Tests the list of event banners, from loading its table to what a touch on a row does. The
 * loading step fills the shared event list, the popup builds its rows from that list when opened,
 * and a row answers a touch by browsing, opening a screen or doing nothing. Touches are fed to the
 * stage's touch processor, and the effects are read from the addresses the browser recorded and
 * the screens on show. A list change therefore has to come before the popup opens.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "batch/event/EventSteps.h"
#include "data/ExtraDataManager.h"
#include "game/event/EventFixture.h"
#include "game/gamedata/GameDataFixture.h"
#include "platform/core/Settings.h"
#include "platform/native/SystemBrowser.h"
#include "view/ui/ScreenRegistry.h"
#include "view/ui/UIScrollLister.h"
#include "view/ui/UITabMenu.h"
#include "view/ui/config/ConfigPopup.h"
#include "view/ui/config/ConfigScreens.h"
#include "view/ui/event/EventBannerDP.h"

namespace velku::test {
namespace {

class EventBannerTest : public EventTest {
 protected:
  void SetUp() override {
    EventTest::SetUp();
    // The opener reports success without starting a browser, while the addresses passed to it can
    // still be read back through opened().
    platform::SystemBrowser::getInstance().setOpener([](const std::string&) { return true; });
  }
  // Takes the topmost popup once the pop-in is over. The result is null if something else lies on
  // top, which the callers assert.
  std::shared_ptr<BannerScrollPopup> openList() {
    ScreenRegistry::getInstance().open("BannerScrollPopup");
    runFor(AbstractPopup::POP_IN_TIME + 0.1);
    return std::dynamic_pointer_cast<BannerScrollPopup>(popupLayer()->getChildAt(popupLayer()->numChildren() - 1));
  }
  // Without a lister the result is empty, and an item of another type becomes a null entry, so row
  // numbers still match the lister's own.
  static std::vector<std::shared_ptr<EventBannerDP>> rows(const BannerScrollPopup& list) {
    std::vector<std::shared_ptr<EventBannerDP>> found;
    const auto lister = std::dynamic_pointer_cast<UIScrollLister>(list.findChildByID("vLister"));
    for (int i = 0; lister && i < lister->numItems(); ++i)
      found.push_back(std::dynamic_pointer_cast<EventBannerDP>(lister->getItemAt(i)));
    return found;
  }
  // The record grows over a whole test, so callers compare it before and after a touch.
  static std::size_t browsed() { return platform::SystemBrowser::getInstance().opened().size(); }
  // One finger down on the row, moved sideways in `steps` equal moves adding up to `distance`, up.
  void swipe(const platform::DisplayObject& row, float distance, int steps = 1) {
    // Global bounds, since touches are given in stage coordinates. The finger starts 100 px inside
    // the left edge at mid height, and it lifts exactly where the last move ended, so lifting adds
    // no distance.
    const platform::Rectangle bounds = row.getBounds(nullptr);
    const float x = bounds.x + 100, y = bounds.y + bounds.height / 2;
    auto& touches = stage->touchProcessor();
    touches.onTouch(1, platform::TouchPhase::BEGAN, x, y);
    for (int i = 1; i <= steps; ++i) touches.onTouch(1, platform::TouchPhase::MOVED, x + distance * i / steps, y);
    touches.onTouch(1, platform::TouchPhase::ENDED, x + distance, y);
    runFor(0.1);
  }
};

TEST_F(EventBannerTest, ThePackageBannersListInOrderWithTheirPicturesAndBoardPagesOnTheBoardHost) {
  // Set before the table is loaded, because the board banners below are expected to carry this
  // host in front of their paths.
  platform::Settings::getInstance().set(ConfigPopup::BOARD_HOST_SETTING, "https://board.example");
  auto& events = ExtraDataManager::getInstance().events();
  // Loading adds to the shared list, so it is emptied first; what is listed afterwards comes from
  // this run alone. The reference stays bound to the same list for the rest of the test.
  events.clear();
  ASSERT_TRUE(runInStartUp(std::make_shared<LoadEventDataTask>(), std::make_shared<BatchParam>()));
  std::vector<std::string> listed;
  for (const auto& banner : events) listed.push_back(banner->img() + " " + banner->type() + " " + banner->target());
  EXPECT_EQ(listed, (std::vector<std::string>{
                        "EV1017.png web https://board.example/velkubakery/event/2668",
                        "EV1010.png web https://board.example/velkubakery/event/2258",
                        "EV1016.png inGame package_event",
                        "EV1014.png web https://board.example/velkubakery/notice/2398",
                        "EV1006.png inGame invite_event",
                        "EV1004.png web https://board.example/velkubakery/event/2053",
                        "EV1005.png inGame cashshop.tab1",
                        "EV1009.png inGame igworks",
                    }));
  const auto list = openList();
  ASSERT_TRUE(list);
  const auto shown = rows(*list);
  ASSERT_EQ(shown.size(), events.size());
  for (const auto& row : shown) EXPECT_EQ(row->numChildren(), 2) << row->event()->img() << ": touch area and picture";

  events.clear();
  // With the downloaded table gone the step must still report success, or a missing banner file
  // would hold up the start. The popup then opens with its frame and close button but no rows.
  std::filesystem::remove(downloaded() / LoadEventDataTask::TABLE);
  EXPECT_TRUE(runInStartUp(std::make_shared<LoadEventDataTask>(), std::make_shared<BatchParam>())) << "no table, no stop";
  EXPECT_TRUE(events.empty());
  closeAll();
  const auto empty = openList();
  EXPECT_TRUE(rows(*empty).empty());
  ASSERT_TRUE(empty->findChildByID("instance") && empty->findChildByID("Btn_Close"));
}

// Movement is summed from moves cut to whole pixels, and under 50 counts as a tap. Nine moves of
// 5.9 px count 5 each, 45 in all, and act although the finger travelled 53.1 px; one move of 50 px
// does not.
TEST_F(EventBannerTest, ARowActsOnATouchThatMovedUnderFiftyWholePixels) {
  // A banner table with a row whose picture the library lacks, one of another type and a web row
  // that names a store link.
  std::ofstream(downloaded() / LoadEventDataTask::TABLE)
      << nlohmann::json{{"notice",
                         {{{"img", "EV1017.png"}, {"type", "web"}, {"target", "https://board.example/a"}},
                          {{"img", "NOT_THERE.png"}, {"type", "inGame"}, {"target", "invite_event"}},
                          {{"img", "EV1010.png"}, {"type", "video"}, {"target", "invite_event"}},
                          {{"img", "EV1017.png"}, {"type", "web"}, {"target", "market://details?id=velku"}}}}}
             .dump();
  ExtraDataManager::getInstance().events().clear();
  ASSERT_TRUE(runInStartUp(std::make_shared<LoadEventDataTask>(), std::make_shared<BatchParam>()));
  // Here browsed is the number of addresses one touch should add, and inviteEvent tells whether
  // the invitation screen should appear. A failure names its case through the text in what.
  struct Case {
    const char* what;
    std::size_t row;
    float distance;
    int steps;
    std::size_t browsed;
    bool inviteEvent;
  };
  for (const Case& each : {Case{"a tap on a web banner", 0, 0, 1, 1, false},
                           Case{"49 px", 0, 49, 1, 1, false},
                           Case{"50 px", 0, 50, 1, 0, false},
                           Case{"nine moves of 5.9 px count 45", 0, 53.1f, 9, 1, false},
                           Case{"a row without its picture", 1, 0, 1, 0, true},
                           Case{"another type", 2, 0, 1, 0, false},
                           Case{"a store link", 3, 0, 1, 0, false}}) {
    // The list is opened anew for each case and closed at the end, so no screen left by one touch
    // can count for the next.
    const auto list = openList();
    ASSERT_TRUE(list) << each.what;
    const auto shown = rows(*list);
    ASSERT_EQ(shown.size(), 4u);
    const std::size_t before = browsed();
    swipe(*shown[each.row], each.distance, each.steps);
    EXPECT_EQ(browsed() - before, each.browsed) << each.what;
    const Screens screens = shownScreens();
    // The row without a picture still opens its screen. The row of type video names the same
    // target, yet opens none, so it is the type that decides.
    EXPECT_EQ(std::count(screens.begin(), screens.end(), "InviteEventPopup"), each.inviteEvent ? 1 : 0) << each.what;
    EXPECT_EQ(shownScreens().front(), "BannerScrollPopup") << each.what << ": the list stays";
    closeAll();
  }
  // The store link came after the web taps, so the last recorded address also shows that it never
  // reached the browser.
  EXPECT_EQ(platform::SystemBrowser::getInstance().opened().back(), "https://board.example/a");
}

// The same corner tap closes the drink result card elsewhere in the tests; this list has to ignore
// it and leave only through its button.
TEST_F(EventBannerTest, OnlyTheCloseButtonClosesTheList) {
  const auto list = openList();
  tapAt(20, 20);
  runFor(0.1);
  EXPECT_EQ(shownScreens(), Screens{"BannerScrollPopup"}) << "the backdrop";
  tapOn(*list->findChildByID("Btn_Close"));
  runFor(0.1);
  EXPECT_TRUE(shownScreens().empty());
}

TEST_F(EventBannerTest, TheCouponInvitationLeadsToTheCouponTabOfTheOptions) {
  ConfigScreens::install();
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, std::make_shared<TicketPushPopup>());
  runFor(AbstractPopup::POP_IN_TIME + 0.1);
  // at(0) throws if the popup is not on show, which ends the test here instead of tapping on
  // nothing.
  tapOn(*popups<TicketPushPopup>().at(0)->findChildByID("couponBtn"));
  runFor(AbstractPopup::POP_IN_TIME + 0.1);
  // Exactly one screen may remain: the invitation has to close itself as it leads on to the
  // options.
  ASSERT_EQ(shownScreens(), Screens{"ConfigPopup"});
  const auto tabs = std::dynamic_pointer_cast<UITabMenu>(popups<ConfigPopup>().at(0)->findChildByID("tabmenu"));
  // The active tab is checked for null before its name is read, since a tab menu may have nothing
  // selected.
  ASSERT_TRUE(tabs && tabs->currentActive());
  EXPECT_EQ(tabs->currentActive()->name(), ConfigTabConst::COUPON_TAB);
}

}  // namespace
}  // namespace velku::test
