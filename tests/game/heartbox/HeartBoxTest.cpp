/*
 * Covers the heart box from the tap to the hearts paid: the button's cool-down and its lock while
 * a batch runs, then the steps that turn a posted feed into stock and a toast. The first test
 * replaces the hook that starts batches and keeps the completion callbacks, while the second runs
 * the reward steps themselves and then the installed batch.
 */
#include <gtest/gtest.h>

#include "batch/BatchProcessManager.h"
#include "batch/heartbox/InviteFriendFeedBatch.h"
#include "batch/item/ItemLedgerSteps.h"
#include "data/MilestoneConst.h"
#include "data/TextDataManager.h"
#include "data/TimeManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/storage/DataLinkageManager.h"
#include "game/data/DataFixtures.h"
#include "game/popup/PopupFixture.h"
#include "view/ui/UILabel.h"
#include "view/ui/heartbox/HeartBoxButton.h"
#include "view/ui/hud/HudHooks.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku::test {
namespace {

class HeartBoxTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    loadItemTable();
    DataLinkageManager::getInstance().init();
    // The toasts are recognised by their text, so both texts are set here. {1} is filled with the
    // number of hearts, giving the sentence with 100 expected below.
    TextDataManager::getInstance().setText(HeartBoxButton::COOLDOWN_TEXT, "아직 하트 상자를 열 수 없어요.");
    TextDataManager::getInstance().setText(SetInviteRewardTask::REWARD_TEXT, "하트 {1}개를 받았어요!");
  }
  // Collects the texts of the toasts now in the popup layer, in child order. Other popups, and
  // toasts without the label, are passed over.
  static std::vector<std::string> toasts() {
    std::vector<std::string> texts;
    for (int i = 0; i < popups()->numChildren(); ++i) {
      const auto toast = std::dynamic_pointer_cast<ToastPopup>(popups()->getChildAt(i));
      if (const auto label = toast ? std::dynamic_pointer_cast<UILabel>(toast->findChildByID("descTf1")) : nullptr)
        texts.push_back(label->text());
    }
    return texts;
  }
};

TEST_F(HeartBoxTest, AButtonWaitsAnHourAfterTheLastFeedAndStartsNothingWhileItsBatchRuns) {
  struct Case {
    int secondsAgo;
    bool starts;
  };
  // The limit is inclusive: 3599 seconds are one too few, 3600 are enough.
  for (const Case c : {Case{3599, false}, Case{3600, true}}) {
    popups()->removeChildren(0, -1, true);
    std::vector<HudHooks::Done> started;
    // The callback is stored and not called, so to the button its batch is still running.
    HudHooks::getInstance().startBatch = [&started](const std::string& name, BatchParamPtr param, HudHooks::Done done) {
      EXPECT_EQ(name, "InviteFriendFeedBatch");
      EXPECT_EQ(param->get<nlohmann::json>("feedData")->size(), 4u);
      started.push_back(std::move(done));
    };
    TimeManager& time = TimeManager::getInstance();
    // Milestones are in milliseconds, hence the factor of 1000.
    time.setMilestone(MilestoneConst::HEART_FEED, time.currentTime() - c.secondsAgo * 1000.0);
    HeartBoxButton button;
    button.tap();
    // While cooling down, each tap brings a toast, so there are two. Once the time has passed, the
    // first tap starts the batch and the second does nothing, not even show a toast.
    button.tap();
    EXPECT_EQ(started.size(), c.starts ? 1u : 0u) << c.secondsAgo;
    EXPECT_EQ(toasts().size(), c.starts ? 0u : 2u) << c.secondsAgo;
    if (!c.starts) continue;
    // Completion frees the button. The recorded batch never posted a feed, so the milestone is
    // still an hour old and the next tap may start again.
    started[0]();
    button.tap();
    EXPECT_EQ(started.size(), 2u) << "free again once its batch has completed";
  }
}

// Without a messenger the feed sets no result: no hearts, no toast. A posted feed pays 100 hearts.
TEST_F(HeartBoxTest, OnlyAPostedFeedPaysItsHearts) {
  for (const bool posted : {false, true}) {
    popups()->removeChildren(0, -1, true);
    setStock("MN00003", 5);
    auto param = std::make_shared<BatchParam>();
    if (posted) param->set(BatchParameterType::RESULT, true);
    auto batch = std::make_shared<BatchProcessManager>();
    // The reward step comes first because the item step books what it leaves in the shared
    // parameter object: 5 + 100 = 105 hearts with a result, 5 without.
    batch->addBatchProcess(std::make_shared<SetInviteRewardTask>());
    batch->addBatchProcess(std::make_shared<GetItemTask>());
    batch->startBatch(param);
    EXPECT_EQ(stockOf("MN00003"), posted ? 105 : 5) << posted;
    EXPECT_EQ(toasts(), posted ? std::vector<std::string>{"하트 100개를 받았어요!"} : std::vector<std::string>{}) << posted;
  }
  // From here the hook is the one the button installs. The stock is still 105 from the last pass,
  // so an unchanged count means that nothing was paid.
  HeartBoxButton::install();
  bool completed = false;
  HudHooks::getInstance().startBatch("InviteFriendFeedBatch", std::make_shared<BatchParam>(), [&completed] { completed = true; });
  EXPECT_TRUE(completed);
  EXPECT_EQ(stockOf("MN00003"), 105) << "the real feed posts nothing";
}

}  // namespace
}  // namespace velku::test
