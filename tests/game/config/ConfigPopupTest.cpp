/*
 * Drives the options screen by tapping its controls and checks the effects outside it: music, the
 * config slot, the clipboard, opened pages, coupon requests, items, toasts and the exit flag. The
 * fixture first writes a small layout and starts a local HTTP server, so a popup must be built
 * after SetUp has run. Coupon tests set the reply, redeem a text, then read back the recorded
 * request. The server handler and the test body share the reply and the request list, so both
 * sides take the same mutex.
 */
#include <algorithm>
#include <mutex>

#include <gtest/gtest.h>

#include "batch/coupon/CouponSteps.h"
#include "data/ConfigurationDataManager.h"
#include "data/LocalSlots.h"
#include "data/asset/SoundPlayer.h"
#include "data/constants/BatchParameterType.h"
#include "game/letter/LetterFixture.h"
#include "platform/anim/Juggler.h"
#include "platform/app/NativeApplication.h"
#include "platform/core/Settings.h"
#include "platform/native/Clipboard.h"
#include "platform/native/GameServices.h"
#include "platform/native/RecordingGameServices.h"
#include "platform/native/SystemBrowser.h"
#include "platform/net/TestHttpServer.h"
#include "util/SoundKeyConst.h"
#include "view/ui/UIInputLabel.h"
#include "view/ui/UITabMenu.h"
#include "view/ui/config/ConfigPopup.h"

namespace velku::test {
namespace {

using nlohmann::json;

// The options screen over a layout of the shipped control names on the tests' own pictures.
class ConfigPopupTest : public LetterTest {
 protected:
  // The base set-up comes first, because the layout and settings are written on top of the state
  // it prepares. The route is registered before the server starts, and the host setting is filled
  // in after the start, when web.url can give the address of a running server.
  void SetUp() override {
    LetterTest::SetUp();
    writeText(UILayoutParser::embeddedFolder() + ConfigPopup::LAYOUT, layout().dump());
    // httplib calls the handler on a thread of its own, hence the lock. Both parameters are joined
    // into one string, so a single comparison checks the player and the coupon together, as in
    // "player-7|SPRING-2027". The values are already URL-decoded here.
    web.server.Get(RequestCouponTask::PATH, [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex);
      requests.push_back(req.get_param_value("sx") + "|" + req.get_param_value("cu"));
      res.set_content(reply, "application/json");
    });
    web.start();
    platform::Settings::getInstance().set(RequestCouponTask::HOST_SETTING, web.url(""));
    platform::Settings::getInstance().set(ConfigPopup::BOARD_HOST_SETTING, "https://board.example");
    // This opener reports success without opening anything. The tests read the requested addresses
    // from opened() instead.
    platform::SystemBrowser::getInstance().setOpener([](const std::string&) { return true; });
  }

  // The page hangs inside the active sprite of its tab and so moves with it. Its x of minus the
  // tab's x cancels that shift: tab2 stands at 110 and its page at -110, so a control at x 0 on
  // any page begins at the same left edge. The y of 60 sets the page below the top of the tabs.
  static json page(const std::string& tab, float x, json children) {
    return {{"id", tab},
            {"x", x},
            {"y", 0},
            {"active", {{"type", "image"}, {"id", tab + "_on"}, {"filename", "pic.png"},
                        {"children", {{{"type", "head"}, {"id", tab + "_page"}, {"x", -x}, {"y", 60}, {"children", children}}}}}},
            {"inactive", picture(tab + "_off", 0, 0)}};
  }
  static json layout() {
    json switches = json::array();
    // The three switches stand 50 apart, at y 0, 50 and 100. Within a switch the act and inact
    // pictures of one side share a position, so the state can be told from which of the two is
    // visible.
    for (int n = 1; n <= 3; ++n) {
      const float y = static_cast<float>(n - 1) * 50;
      for (const auto& [id, x] : {std::pair{"ONbtn_act", 0.f}, {"ONbtn_inact", 0.f}, {"OFFbtn_act", 120.f}, {"OFFbtn_inact", 120.f}})
        switches.push_back(picture(id + std::to_string(n), x, y, "button"));
    }
    const json label = {{"type", "label"}, {"width", 200}, {"height", 30}};
    json info = {picture("copybtn", 0, 0, "button"),     picture("copyTicketCodebtn", 120, 0, "button"),
                 picture("logoutBtn", 240, 0, "button"), picture("quitbtn", 360, 0, "button"),
                 picture("reportBtn", 480, 0, "button"), picture("communityBtn", 600, 0, "button")};
    for (const char* id : {"kakaoIdTf", "versionTf"}) {
      json named = label;
      named.update({{"id", id}, {"y", 100}});
      info.push_back(named);
    }
    const json coupon = {{{"type", "textinput"}, {"id", "inputTf"}, {"x", 0}, {"y", 0}, {"width", 300}, {"height", 40}, {"fontsize", 20}},
                         picture("cuponbtn", 400, 0, "button")};
    return {{"type", "head"},
            {"id", "head"},
            {"children",
             {picture("popupbase", 0, 0),
              {{"type", "tabmenu"}, {"id", "tabmenu"}, {"x", 0}, {"y", 0},
               {"tabs", {page("tab1", 0, info), page("tab2", 110, switches), page("tab3", 220, coupon)}}},
              picture("cancle", 900, 0, "button"), picture("backbtn", 1000, 0, "button")}}};
  }

  std::shared_ptr<ConfigPopup> openOptions(const std::string& tab = ConfigTabConst::INFO_TAB) {
    return open(std::make_shared<ConfigPopup>(tab));
  }
  // Walks from the tab to its active sprite, then to the page and the control, using the ids that
  // page() builds, such as "tab2_page". It does not need the tab to be the current one, so a test
  // can read the switches while the info tab is open. A wrong tab or page id ends in a null
  // dereference, not in a failed expectation.
  static std::shared_ptr<AbstractUIComp> control(const ConfigPopup& options, const std::string& tab, const std::string& id) {
    const auto tabs = std::dynamic_pointer_cast<UITabMenu>(options.findChildByID("tabmenu"));
    return tabs->findTabByID(tab)->activeSprite()->findChildByID(tab + "_page")->findChildByID(id);
  }
  // The bounds are taken relative to the stage, so the offsets of tab and page are already
  // included. A control at x 120 that is 40 wide is tapped at x 140.
  void tapControl(const platform::DisplayObject& target) {
    const platform::Rectangle place = target.getBounds(stage.get());
    tap(place.x + place.width / 2, place.y + place.height / 2);
  }
  void tapIn(const ConfigPopup& options, const std::string& tab, const std::string& id) {
    tapControl(*control(options, tab, id));
  }
  // tapIn does not change the tab, so a test that opened on the info tab calls this before it taps
  // a switch.
  void showTab(const ConfigPopup& options, const std::string& tab) {
    const auto tabs = std::dynamic_pointer_cast<UITabMenu>(options.findChildByID("tabmenu"));
    tabs->setCurrentActive(tabs->findTabByID(tab));
  }
  static bool shows(const ConfigPopup& options, const std::string& id) {
    return control(options, ConfigTabConst::CONFIG_TAB, id)->visible();
  }
  // Types the coupon and taps its button; waits for the request when one is expected.
  void redeem(const std::string& text, bool expectRequest = true) {
    const auto options = openOptions(ConfigTabConst::COUPON_TAB);
    std::dynamic_pointer_cast<UIInputLabel>(control(*options, ConfigTabConst::COUPON_TAB, "inputTf"))->setText(text);
    // The count is taken before the tap, since the request may reach the server thread before the
    // next line runs.
    const std::size_t before = seen().size();
    tapIn(*options, ConfigTabConst::COUPON_TAB, "cuponbtn");
    if (expectRequest) drainUntil([&] { return seen().size() > before; });
    // This condition is never true, so the wait runs to its limit of 150 ms. It leaves time for
    // the reply to be handled after the request was seen, and for an unwanted request to show up
    // when none is expected.
    drainUntil([] { return false; }, std::chrono::milliseconds(150));
  }
  // The player id is stored before signIn() is called, so that it is in place when the sign-in
  // runs.
  static void signIn(const std::string& id) {
    platform::Settings::getInstance().set(platform::RecordingGameServicesBackend::PLAYER_SETTING, id);
    platform::GameServices::getInstance().signIn();
  }
  // Returns a copy made under the lock, so the caller can look through it while the server thread
  // goes on adding requests.
  std::vector<std::string> seen() {
    std::lock_guard<std::mutex> lock(mutex);
    return requests;
  }
  void answer(const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex);
    reply = text;
  }
  // Counts the playing instances instead of testing for presence, so a track started twice would
  // show as 2.
  int musicPlaying() const {
    const auto names = sound->playingNames();
    return static_cast<int>(std::count(names.begin(), names.end(), "bgm_1.mp3"));
  }
  static std::string text(const std::string& key) { return TextDataManager::getInstance().getText(key); }

  TestHttpServer web;
  std::mutex mutex;
  std::vector<std::string> requests;
  // Success is the default answer, so a test that does not call answer() gets an accepted coupon.
  std::string reply = json{{"status", "ok"}}.dump();
};

// A switch that is on shows the active picture of its ON side and the inactive picture of its OFF
// side. The controls are read from the config tab while the popup stands on the info tab.
TEST_F(ConfigPopupTest, WithoutASavedConfigEverySwitchIsOn) {
  const auto options = openOptions();
  for (const char* n : {"1", "2", "3"}) {
    EXPECT_TRUE(shows(*options, std::string("ONbtn_act") + n)) << n;
    EXPECT_TRUE(shows(*options, std::string("OFFbtn_inact") + n)) << n;
    EXPECT_FALSE(shows(*options, std::string("OFFbtn_act") + n)) << n;
  }
}

TEST_F(ConfigPopupTest, TheInfoTabShowsTheAccountAndTheVersion) {
  const auto options = openOptions();
  EXPECT_EQ(std::dynamic_pointer_cast<UILabel>(control(*options, "tab1", "kakaoIdTf"))->text(), "me");
  EXPECT_EQ(std::dynamic_pointer_cast<UILabel>(control(*options, "tab1", "versionTf"))->text(), "1.2.10 r1");
  tapIn(*options, "tab1", "copybtn");
  EXPECT_EQ(platform::Clipboard::getInstance().text(), "me");
  // The clipboard still holds "me" from the tap before, so the empty text shows that this button
  // writes to it as well.
  tapIn(*options, "tab1", "copyTicketCodebtn");
  EXPECT_EQ(platform::Clipboard::getInstance().text(), "");
  tapIn(*options, "tab1", "reportBtn");
  tapIn(*options, "tab1", "communityBtn");
  EXPECT_EQ(platform::SystemBrowser::getInstance().opened(),
            (std::vector<std::string>{"https://board.example/velkubakery/help", "https://board.example/velkubakery"}));
}

TEST_F(ConfigPopupTest, TheGivenTabComesFirst) {
  const auto options = openOptions(ConfigTabConst::COUPON_TAB);
  const auto tabs = std::dynamic_pointer_cast<UITabMenu>(options->findChildByID("tabmenu"));
  EXPECT_EQ(tabs->currentActive()->name(), "tab3");
}

TEST_F(ConfigPopupTest, MusicOffStopsTheMusicAtOnceAndOnStartsItAgain) {
  SoundPlayer::playSound("bgm_1.mp3", true, SoundKeyConst::BGM);
  // Makes sure that the music really plays first; otherwise the count of 0 after the tap would
  // prove nothing.
  ASSERT_EQ(musicPlaying(), 1);
  const auto options = openOptions();
  showTab(*options, "tab2");
  // While the music is on, the OFF side shows its inactive picture, so that is the one to tap.
  // Once it is off, the inactive ON picture takes its turn.
  tapIn(*options, "tab2", "OFFbtn_inact1");
  EXPECT_EQ(musicPlaying(), 0);
  EXPECT_FALSE(ConfigurationDataManager::getInstance().getConfigFlag("bgm"));
  tapIn(*options, "tab2", "ONbtn_inact1");
  EXPECT_EQ(musicPlaying(), 1);
}

TEST_F(ConfigPopupTest, ASwitchIsSavedWhenTheScreenCloses) {
  for (const char* closer : {"cancle", "backbtn"}) {
    SCOPED_TRACE(closer);
    auto options = openOptions();
    showTab(*options, "tab2");
    tapIn(*options, "tab2", "OFFbtn_inact2");
    // In the first round the slot may not exist yet, and in the second it holds the 1 saved at the
    // end of the first. Both count as unchanged.
    EXPECT_TRUE(savedSlot("config").is_null() || savedSlot("config").value("se", 1) == 1) << "not before the close";
    tapControl(*options->findChildByID(closer));
    EXPECT_EQ(savedSlot("config")["se"], 0);
    // The screen is opened anew, so the switch must come up as off from the saved 0 for its
    // inactive ON picture to be tapped. Saving 1 again also gives the second closer the same
    // starting point.
    options = openOptions();
    showTab(*options, "tab2");
    tapIn(*options, "tab2", "ONbtn_inact2");
    tapControl(*options->findChildByID(closer));
    EXPECT_EQ(savedSlot("config")["se"], 1);
  }
}

TEST_F(ConfigPopupTest, CouponAnswersAreShownAsTheServiceWords) {
  signIn("player-7");
  struct Case {
    std::string reply;
    bool rewarded;
    std::vector<std::string> toasts;
  };
  // A refused coupon shows a toast and gives no items. An unknown status and a reply that is not
  // JSON give no items either, and no toast.
  const std::vector<Case> cases = {
      {json{{"status", "ok"}}.dump(), true, {text("#UI_TEXT_000066")}},
      {json{{"status", "Exist"}}.dump(), false, {RequestCouponTask::ALREADY_USED}},
      {json{{"status", "NotCouponLen"}}.dump(), false, {RequestCouponTask::WRONG_LENGTH}},
      {json{{"status", "NotCreate"}}.dump(), false, {text("#UI_TEXT_000069")}},
      {json{{"status", "Used"}}.dump(), false, {text("#UI_TEXT_000067")}},
      {json{{"status", "maybe"}}.dump(), false, {}},
      {"not json", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    // Clears the toasts and popups of the case before, so that toasts() holds only what this reply
    // caused.
    root().layer(UILayerConstants::POPUP_LAYER)->removeChildren(0, -1, true);
    answer(c.reply);
    // Items stay from case to case, so each case compares with its own starting counts. A rewarded
    // one adds 5000 of the first item and 1 of the second.
    const int hearts = count("MN00003");
    const int costumes = count("QXCOTM0019");
    redeem("SPRING-2027");
    EXPECT_EQ(seen().back(), "player-7|SPRING-2027");
    EXPECT_EQ(count("MN00003"), hearts + (c.rewarded ? 5000 : 0));
    EXPECT_EQ(count("QXCOTM0019"), costumes + (c.rewarded ? 1 : 0));
    EXPECT_EQ(savedSlot("item")["MN00003"], count("MN00003"));
    EXPECT_EQ(toasts(), c.toasts);
  }
}

TEST_F(ConfigPopupTest, TheCouponTextGoesAsTyped) {
  signIn("player-7");
  // These texts break when they are put into a query unescaped: "a&b=c#d" would arrive as "a", and
  // "x+y%20" as "x y ". The two spaces show that a blank coupon is still sent; an empty one is
  // not, as the next test checks.
  for (const std::string& typed : {std::string("  "), std::string("a&b=c#d"), std::string("봄 쿠폰 2027"), std::string("x+y%20")}) {
    redeem(typed);
    EXPECT_EQ(seen().back(), "player-7|" + typed);
  }
}

TEST_F(ConfigPopupTest, NoCouponIsSentWithoutTextOrWithoutASignedInPlayer) {
  // The first attempt has a text but no player, the second a player but no text, so each condition
  // is tested on its own.
  redeem("SPRING-2027", false);
  signIn("player-7");
  redeem("", false);
  EXPECT_TRUE(seen().empty());
}

TEST_F(ConfigPopupTest, LogOutAsksFirstThenWipesTheSaveSaysSoAndQuitsWhenTheToastCloses) {
  LocalSlots::save("item", json{{"MN00001", 5}});
  finishFrame();
  const auto file = storage.path() / "configs" / "default_uid";
  ASSERT_TRUE(std::filesystem::exists(file));
  const auto options = openOptions();
  // Taps log-out, answers the question with the given button and lets it close. An ASSERT in here
  // leaves only the lambda, and the test body goes on.
  const auto answer = [&](const std::string& button) {
    tapIn(*options, "tab1", "logoutBtn");
    const auto question = topPopup<ChoiceToastPopup>();
    ASSERT_NE(question, nullptr) << "log-out asks first";
    tapControl(*question->findChildByID(button));
    platform::Juggler::main().advanceTime(1);  // the question pops out
    finishFrame();
  };
  answer("nobtn");
  EXPECT_TRUE(std::filesystem::exists(file)) << "\"no\" keeps the save";
  EXPECT_TRUE(toasts().empty());
  answer("yesbtn");
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(toasts(), std::vector<std::string>{text("#UI_TEXT_000059")});
  // The exit waits for the toast: it is requested when the toast leaves the screen, which the last
  // lines bring about.
  EXPECT_FALSE(platform::NativeApplication::getInstance().isExitRequested());
  // Closing the options screen normally saves the config, and the next line saves an item as well.
  // Neither may bring the wiped file back.
  options->hide();
  LocalSlots::save("item", json{{"MN00001", 6}});
  finishFrame();
  EXPECT_FALSE(std::filesystem::exists(file)) << "nothing is saved after the log-out";
  const auto toast = topPopup<ToastPopup>();
  ASSERT_NE(toast, nullptr);
  toast->removeFromParent();
  EXPECT_TRUE(platform::NativeApplication::getInstance().isExitRequested());
}

}  // namespace
}  // namespace velku::test
