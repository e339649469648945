/*
 * Runs the last moment of start-up by itself and records, in one shared list, the order in which
 * the game's services are called. The set-up fills the hooks with recorders, gives the banner a
 * unit and the notice a picture. Each test then changes one condition, such as the tutorial flag,
 * calls `batchAllComplete` directly, and compares the list, the banner and the number of notices.
 */
#include <gtest/gtest.h>

#include "ad/AdmobContext.h"
#include "batch/queue/ActionQueueHooks.h"
#include "batch/startup/PlayStartHooks.h"
#include "data/BakeryMapHooks.h"
#include "data/GameStateManager.h"
#include "data/NoticeManager.h"
#include "data/UserDataManager.h"
#include "game/view/ShellFixture.h"
#include "platform/core/Settings.h"
#include "platform/native/AdBanner.h"
#include "view/ui/AbstractUIComp.h"
#include "view/ui/RootUI.h"
#include "view/ui/popup/NoticePopup.h"

namespace velku {
namespace {

using Calls = std::vector<std::string>;

// The using-declarations take over the constructors and make `batchAllComplete` public, so a test
// can call the ending without running the steps before it.
class HandOver : public EntryBatch {
 public:
  using EntryBatch::EntryBatch;
  using EntryBatch::batchAllComplete;
};

// Stands in the quest list layer to show that the indication check reaches components there. It
// writes through a reference, so the list has to outlive every call.
class IndicationProbe : public AbstractUIComp {
 public:
  explicit IndicationProbe(Calls& calls) : AbstractUIComp(std::make_shared<const nlohmann::json>()), calls_(calls) {}
  void checkIndication() override { calls_.push_back("indication"); }

 private:
  Calls& calls_;
};

// The end of start-up on its own, with every service it starts installed as a recorder.
class HandOverTest : public test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    stage = std::make_unique<platform::NativeStage>(window, 1280, 720);
    PlayStartHooks& hooks = PlayStartHooks::getInstance();
    hooks.startSpawnNormalCustomer = [this] { calls.push_back("customers"); };
    platform::Settings::getInstance().set(AdmobContext::BOTTOM_BANNER_UNIT_SETTING, "unit-bottom");
    hooks.invokeQuests = [this] { calls.push_back("quests"); };
    ActionQueueHooks::getInstance().checkMapIndication = [this] { calls.push_back("map indication"); };
    // Records the character's code itself, so an unexpected character would appear in the list as
    // an extra entry.
    BakeryMapHooks::getInstance().setPlayerCharacter = [this](const std::string& code) { calls.push_back(code); };
    RootUI::getInstance().addObjectAtLayer(UILayerConstants::QUEST_LIST_LAYER, std::make_shared<IndicationProbe>(calls));
    NoticeManager::getInstance().setData({{"imgUrl", "http://127.0.0.1:9/notice.png"}});
  }
  int notices() const {
    const auto layer = RootUI::getInstance().layer(UILayerConstants::POPUP_LAYER);
    int count = 0;
    // The cast is null for other popups, so they add 0 and only notices are counted.
    for (int i = 0; i < layer->numChildren(); ++i) count += std::dynamic_pointer_cast<NoticePopup>(layer->getChildAt(i)) != nullptr;
    return count;
  }
  static const platform::RecordingAdBanner& banner() { return *platform::AdBannerService::getInstance().recorder(); }
  Calls calls;
};

TEST_F(HandOverTest, AFinishedTutorialAddsTheBannerAndTheNoticeBeforeQuestsAndIndications) {
  UserDataManager::getInstance().user()->setIsCompletedTutorial(true);
  // The ending runs wholly inside this call, on a temporary that is gone before the checks.
  HandOver(*stage).batchAllComplete();
  EXPECT_EQ(calls, (Calls{"customers", "quests", "map indication", "indication"})) << "no costume catalogue: no character";
  EXPECT_TRUE(banner().visible());
  EXPECT_EQ(banner().creations(), 1);
  EXPECT_EQ(notices(), 1);
  EXPECT_EQ(GameStateManager::getInstance().state(), GameStateConstants::IN_GAME_STATE);
}

// No notice host, or a reply without a picture: no empty notice, and the attendance claim that
// waits for its close comes at once.
TEST_F(HandOverTest, ANoticeWithoutAPictureIsNotShownAndTheAttendanceFollowsAtOnce) {
  // Replaces the picture given in the set-up with an empty object.
  NoticeManager::getInstance().setData(nlohmann::json::object());
  // Installed in this test alone. Its entry right after "customers" shows that the claim comes
  // before the quests and does not wait for a notice to close.
  PlayStartHooks::getInstance().acceptDailyReward = [this] { calls.push_back("attendance"); };
  UserDataManager::getInstance().user()->setIsCompletedTutorial(true);
  HandOver(*stage).batchAllComplete();
  EXPECT_EQ(notices(), 0);
  EXPECT_EQ(calls, (Calls{"customers", "attendance", "quests", "map indication", "indication"}));
  EXPECT_TRUE(banner().visible());
}

TEST_F(HandOverTest, DuringTheTutorialNeitherBannerNorNotice) {
  // The flag is left unset while the notice still has its picture and the banner its unit, so the
  // tutorial alone holds both back. The calls equal those of the finished tutorial.
  HandOver(*stage).batchAllComplete();
  EXPECT_EQ(calls, (Calls{"customers", "quests", "map indication", "indication"}));
  EXPECT_FALSE(banner().exists());
  EXPECT_EQ(notices(), 0);
}

}  // namespace
}  // namespace velku
