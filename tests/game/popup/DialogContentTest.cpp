// The dialogs that show more than a message: the start-up notice, the purchase question, and the
// batch step that shows a popup.
#include <gtest/gtest.h>

#include "batch/BatchProcessManager.h"
#include "batch/ui/ShowPopupTask.h"
#include "data/asset/SWFDomains.h"
#include "data/storage/DataLinkageManager.h"
#include "game/popup/PopupFixture.h"
#include "platform/core/WallClock.h"
#include "platform/display/Image.h"
#include "platform/native/SystemBrowser.h"
#include "platform/net/TestHttpServer.h"
#include "view/ui/popup/GenericDialogs.h"
#include "view/ui/popup/NoticePopup.h"

namespace velku::test {
namespace {

using nlohmann::json;

// A 400 x 200 picture holder at the top left, the check box with its tick and the close button.
class NoticePopupTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    const json layout = {{"type", "head"},
                         {"id", "head"},
                         {"children",
                          {{{"type", "image"}, {"id", "popupbase"}, {"filename", "panel.png"}},
                           {{"type", "holder"}, {"id", "imgHolder"}, {"x", 0}, {"y", 0}},
                           picture("checkBox", 0, 60, "button"),
                           picture("checkIcon", 0, 60),
                           picture("closeBtn", 200, 60, "button")}}};
    writeText(UILayoutParser::embeddedFolder() + NoticePopup::LAYOUT, layout.dump());
    DataLinkageManager::getInstance().init();
    const auto png = pngBytes(40, 20);
    web.server.Get("/notice.png", [png](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(png.begin(), png.end()), "image/png");
    });
    web.start();
    platform::SystemBrowser::getInstance().setOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  json savedChoice() {
    json choice;
    DataLinkageManager::getInstance().findModule("local")->load(NoticePopup::SLOT, nullptr,
                                                              [&choice](const json& value) { choice = value; });
    return choice;
  }
  static platform::Point checkOf(const AbstractPopup& popup) { return popup.localToGlobal({50, 80}); }
  static platform::Point closeOf(const AbstractPopup& popup) { return popup.localToGlobal({250, 80}); }

  TestHttpServer web;
  std::vector<std::string> opened;
};

TEST_F(NoticePopupTest, ThePictureArrivesAndATapOnItOpensTheLink) {
  auto notice = open(std::make_shared<NoticePopup>(web.url("/notice.png"), "https://example.com/event"));
  ASSERT_TRUE(drainUntil([&] { return notice->findChildByID("imgHolder")->numChildren() > 0; }));
  const auto shown = notice->findChildByID("imgHolder")->getChildAt(0);
  EXPECT_EQ(shown->x(), 0);
  EXPECT_EQ(shown->width(), 40) << "unscaled";
  tapAt(notice->localToGlobal({20, 10}));
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/event"});
  EXPECT_NE(notice->parent(), nullptr) << "the picture does not close the notice";
}

TEST_F(NoticePopupTest, TheCheckBoxSavesEachToggleWithTheTimeAndCloseClosesIt) {
  auto notice = open(std::make_shared<NoticePopup>(""));
  EXPECT_FALSE(notice->findChildByID("checkIcon")->visible()) << "always starts without its tick";
  const std::int64_t first = platform::wallClock().nowMs();
  tapAt(checkOf(*notice));
  EXPECT_EQ(savedChoice(), (json{{"time", first}, {"check", 1}}));
  platform::wallClock().advanceMs(1500);
  advance(0.3);
  tapAt(checkOf(*notice));
  EXPECT_EQ(savedChoice(), (json{{"time", first + 1500}, {"check", 0}}));

  std::vector<std::string> seen;
  record(*notice, seen);
  tapAt(closeOf(*notice));
  EXPECT_EQ(seen, std::vector<std::string>{"hide"});
  EXPECT_EQ(notice->parent(), nullptr);
}

TEST_F(NoticePopupTest, APictureThatArrivesAfterTheNoticeClosedIsDropped) {
  std::weak_ptr<NoticePopup> watch;
  {
    auto notice = open(std::make_shared<NoticePopup>(web.url("/notice.png")));
    watch = notice;
    tapAt(closeOf(*notice));
  }
  EXPECT_TRUE(watch.expired());
  drainUntil([] { return false; }, std::chrono::milliseconds(300));  // the reply comes and is ignored
}

class PurchaseConfirmTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    const json layout = {{"type", "head"},
                         {"id", "head"},
                         {"children",
                          {{{"type", "image"}, {"id", "popupbase"}, {"filename", "panel.png"}},
                           picture("yesbtn", 0, 60, "button"), picture("nobtn", 200, 60, "button"),
                           {{"type", "holder"}, {"id", "holder"}, {"x", 150}, {"y", 30}}}}};
    writeText(UILayoutParser::embeddedFolder() + PurchaseConfirmPopup::LAYOUT, layout.dump());
    platform::AssetLibraryWriter shop, icons;
    shop.addBitmap("QXDECO0001_DP.png", pngBytes(30, 30));
    icons.addBitmap("QXDECO0001.png", pngBytes(10, 10));
    icons.addBitmap("QXDECO0002.png", pngBytes(12, 12));
    writeBytes(app.path() / "Shop.vlib", shop.bytes());
    writeBytes(app.path() / "Icons.vlib", icons.bytes());
    GameAssetManager::getInstance().loadSwf(SWFDomains::SHOP_ITEM_DP, "app:/Shop.vlib");
    GameAssetManager::getInstance().loadSwf(SWFDomains::QUEST_ICON, "app:/Icons.vlib");
    platform::MainThreadQueue::instance().drain();
  }
  // The picture on the holder, or null.
  static std::shared_ptr<platform::DisplayObject> pictureOf(const AbstractPopup& popup) {
    const auto holder = popup.findChildByID("holder");
    return holder && holder->numChildren() > 0 ? holder->getChildAt(0) : nullptr;
  }
};

TEST_F(PurchaseConfirmTest, TheShopPictureComesFirstThenTheQuestIconThenNone) {
  const struct {
    const char* code;
    float width;  // 0: no picture
  } cases[] = {{"QXDECO0001", 30}, {"QXDECO0002", 12}, {"QXDECO0003", 0}};
  for (const auto& c : cases) {
    auto dialog = open(std::make_shared<PurchaseConfirmPopup>(c.code, "살까요?"));
    const auto shown = pictureOf(*dialog);
    if (c.width == 0) {
      EXPECT_EQ(shown, nullptr) << c.code;
    } else {
      ASSERT_NE(shown, nullptr) << c.code;
      EXPECT_EQ(shown->width(), c.width) << c.code;
      EXPECT_EQ(shown->pivotX(), c.width / 2) << c.code << ": centred on the holder";
      EXPECT_FALSE(shown->touchable()) << c.code;
    }
    root().removeObjectsAtLayer(UILayerConstants::POPUP_LAYER);
  }
}

TEST_F(PurchaseConfirmTest, YesIsHeardBeforeTheHideAndTheBackdropDoesNothing) {
  auto dialog = open(std::make_shared<PurchaseConfirmPopup>("QXDECO0001", "살까요?"));
  std::vector<std::string> seen;
  record(*dialog, seen);
  tapAt(BACKDROP);
  tapAt(panelOf(*dialog));
  EXPECT_TRUE(seen.empty());
  tapAt(yesOf(*dialog));
  EXPECT_EQ(seen, (std::vector<std::string>{"yes", "hide"}));
  EXPECT_EQ(dialog->parent(), nullptr);
}

TEST_F(PopupTest, TheShowPopupStepFinishesAtOnceOrWhenThePopupCloses) {
  for (const bool wait : {false, true}) {
    SCOPED_TRACE(wait ? "waiting" : "not waiting");
    auto toast = std::make_shared<ToastPopup>("hi");
    auto batch = std::make_shared<BatchProcessManager>();
    batch->addBatchProcess(std::make_shared<ShowPopupTask>(toast, wait));
    bool completed = false;
    batch->startBatch(std::make_shared<BatchParam>(), [&completed](BatchParamPtr) { completed = true; });
    EXPECT_EQ(toast->parent(), popups().get());
    EXPECT_EQ(completed, !wait);
    advance(AbstractPopup::POP_IN_TIME + 0.01);
    tapAt(BACKDROP);
    EXPECT_TRUE(completed);
  }
}

}  // namespace
}  // namespace velku::test
