/*
 * Runs the reward batches step by step: free experience, booster time and cash rewards. The
 * experience chain first spends the amount on the offer wall, credits and saves it once the wall
 * confirms, then shows a notice and goes on when that is tapped. Tests play the wall's answers and
 * the tap themselves, so they can check the state between the steps. Results come back through the
 * batch parameter and a completion flag. Times are in seconds from a fixed moment S, to which the
 * fixture sets the clock.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/tnk/OfferWallRecorder.h"

#include "batch/reward/AdRewardSteps.h"
#include "batch/reward/FreeExpSteps.h"
#include "data/MilestoneConst.h"
#include "data/TimeManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/freecash/AdRewardType.h"
#include "game/levelup/LevelUpFixture.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/native/LocalNotifications.h"
#include "platform/native/ExtensionContext.h"
#include "service/PushContext.h"
#include "tnk/TNK.h"
#include "tnk/TnkADManager.h"
#include "view/RootStageView.h"
#include "view/ui/UILabel.h"
#include "view/ui/levelup/LevelUpPopup.h"

namespace velku::test {
namespace {

class RewardStepsTest : public RewardScreenTest {
 protected:
  void SetUp() override {
    RewardScreenTest::SetUp();
    // The chain can end in the level-up popup, which needs its layout in place before it opens.
    useShippedPopupLayouts({LevelUpPopup::LAYOUT});
    TimeManager::getInstance().setCurrentTime(S * 1000.0);
  }

  static constexpr std::int64_t S = 1'700'000'000;

  static void startWall() { TnkADManager::getInstance().startApplication(); }
  // The experience notice is looked up as the last child of the root stage, unlike the cash toast
  // further down, which is found as the top popup. Null if the stage is empty or something else
  // lies on top.
  static std::shared_ptr<ToastPopup> expNotice() {
    RootStageView& top = RootStageView::getInstance();
    return top.numChildren() ? std::dynamic_pointer_cast<ToastPopup>(top.getChildAt(top.numChildren() - 1)) : nullptr;
  }
  static std::string textOf(const AbstractPopup& popup) {
    const auto label = std::dynamic_pointer_cast<UILabel>(popup.findChildByID("descTf1"));
    return label ? label->text() : "";
  }
  static void runBooster(int seconds) {
    auto batch = std::make_shared<BatchProcessManager>();
    batch->addBatchProcess(std::make_shared<UpdateBoosterCooltimeWebProcess>());
    auto param = std::make_shared<BatchParam>();
    param->set(FreeExpParam::COOLTIME, seconds);
    batch->startBatch(param);
  }
  static double boosterEnd() { return TimeManager::getInstance().getMilestone(MilestoneConst::EXP_BOOSTER_TIME); }
  // Starts the free-experience chain; "completed" turns true at its end.
  static BatchParamPtr startFreeExp(const std::string& type, int exp, bool& completed) {
    auto param = std::make_shared<BatchParam>();
    param->set(FreeExpParam::TYPE, type);
    param->set(FreeExpParam::EXP, exp);
    // The flag is captured by reference, so it has to outlive the chain, which may end only after
    // a later wall answer or tap. The returned parameter is where BONUS and RESULT are read.
    std::make_shared<FreeExpBatch>()->startBatch(param, [&completed](BatchParamPtr) { completed = true; });
    return param;
  }
};

TEST_F(RewardStepsTest, FreeExperienceAddsTheLevelBonusAndDoublesUnderTheBooster) {
  struct Case {
    int level;
    int exp;
    bool booster;
    int bonus;
    int total;
  };
  startWall();
  // The bonus is level * exp / 10: level 4 with 40 gives 16, 56 in all. The booster doubles the
  // sum and not just the base, so 100 at level 1 becomes (100 + 10) * 2 = 220, while BONUS still
  // reports 10.
  for (const Case& c : std::vector<Case>{{1, 100, false, 10, 110}, {1, 100, true, 10, 220}, {4, 40, false, 16, 56}}) {
    SCOPED_TRACE(std::to_string(c.level) + (c.booster ? " boosted" : ""));
    setLevel(c.level);
    // An end 10 s ahead of the clock makes the booster active; 0 switches it off again after the
    // boosted case.
    TimeManager::getInstance().setMilestone(MilestoneConst::EXP_BOOSTER_TIME, c.booster ? S + 10 : 0);
    const int before = count("IT00002");
    bool completed = false;
    const BatchParamPtr param = startFreeExp("TNK", c.exp, completed);
    // The item name carries the amount, and the wall is charged the plain 100 or 40, without bonus
    // or booster.
    EXPECT_EQ(offerWallCalls().back(), "tnk_purchase_item exp_" + std::to_string(c.exp) + " " + std::to_string(c.exp));
    EXPECT_EQ(count("IT00002"), before) << "nothing before the wall confirms";
    offerWallAnswers("tnk_purchase_item_completed", R"({"acc":"ok","currentpoint":0})");
    EXPECT_EQ(param->getOr<int>(FreeExpParam::BONUS, -1), c.bonus);
    EXPECT_EQ(count("IT00002"), before + c.total);
    // Credit and save come before the notice, so leaving the game with the notice open loses
    // nothing.
    EXPECT_EQ(savedSlot("item")["IT00002"], before + c.total) << "saved before the notice is tapped";
    const auto notice = expNotice();
    ASSERT_TRUE(notice);
    const std::string text = textOf(*notice);
    // The first line gives the total; the lines after it list the base amount, the bonus before
    // doubling and the booster state.
    EXPECT_EQ(text.substr(0, text.find('\n')), "총 " + std::to_string(c.total) + " EXP");
    EXPECT_NE(text.find("충전소 획득 경험치 : " + std::to_string(c.exp) + "EXP\n충전소 이용 보너스 경험치 : " +
                        std::to_string(c.bonus) + "EXP\n" + (c.booster ? "경험치 부스터 2배 사용중" : "경험치 부스터 2배 미사용 중")),
              std::string::npos)
        << text;
    EXPECT_FALSE(completed) << "the chain waits for the tap";
    notice->back();
    EXPECT_TRUE(completed);
  }
  // A tenth per level has no upper limit here: level 40 turns 25 into a bonus of 100, four times
  // the base.
  EXPECT_EQ(UpdateFreeExpLotteryTask::bonusFor(40, 25), 100);
  EXPECT_EQ(UpdateFreeExpLotteryTask::bonusFor(100, 10), 100);
}

TEST_F(RewardStepsTest, AGainAcrossALevelShowsTheLevelUpNoticeAfterTheTap) {
  startWall();
  setLevel(1);
  bool completed = false;
  // The bonus at level 1 is 2, so 22 experience arrives, enough for level 2.
  startFreeExp("TNK", 20, completed);
  offerWallAnswers("tnk_purchase_item_completed", R"({"acc":"ok","currentpoint":0})");
  EXPECT_EQ(level(), 2);
  // The level has already changed at this point; only its popup is held back until the experience
  // notice is gone.
  EXPECT_FALSE(topPopup<LevelUpPopup>()) << "not before the tap";
  expNotice()->back();
  EXPECT_TRUE(topPopup<LevelUpPopup>());
  EXPECT_TRUE(completed);
}

// A spend that the wall does not confirm credits nothing, and the chain still ends.
class UnconfirmedSpendTest : public RewardStepsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(UnconfirmedSpendTest, EndsWithoutCredit) {
  struct Case {
    const char* what;
    const char* type;
    const char* answer;  // nullptr: another spend takes over
  };
  const bool withoutExtension = GetParam();
  // The backend is replaced before the wall starts, so the start itself already meets a host
  // without the extension.
  if (withoutExtension) platform::NativeExtensions::getInstance().setBackend(std::make_unique<platform::NullExtensionHost>());
  startWall();
  // Three ways to miss the confirmation: a type that gets no wall answer here, a wall that reports
  // an error, and a second spend started while the first is open.
  for (const Case& c : std::vector<Case>{{"second wall", "NAS", ""},
                                         {"error", "TNK", R"({"acc":"error","currentpoint":5})"},
                                         {"taken over", "TNK", nullptr}}) {
    SCOPED_TRACE(c.what);
    const int before = count("IT00002");
    bool completed = false;
    const BatchParamPtr param = startFreeExp(c.type, 50, completed);
    // The newer spend takes the pending place, and the older one must then be told it failed;
    // otherwise its chain would never end. Its own callback is empty, as only the first chain is
    // examined.
    if (c.answer == nullptr) TnkADManager::getInstance().spendCurrency("cash_5", 5, [](bool) {});
    else if (*c.answer && !withoutExtension) offerWallAnswers("tnk_purchase_item_completed", c.answer);
    // No notice is tapped here: a chain without credit ends by itself and leaves false in RESULT.
    EXPECT_TRUE(completed);
    EXPECT_EQ(param->get<bool>(BatchParameterType::RESULT), false);
    EXPECT_EQ(count("IT00002"), before);
  }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheExtension, UnconfirmedSpendTest, ::testing::Bool());

TEST_F(RewardStepsTest, BoosterTimeStacksWhileItRunsAndCountsFromNowAfterwards) {
  EXPECT_FALSE(TimeManager::getInstance().checkBoostActive()) << "an absent milestone reads 0";
  runBooster(172800);
  EXPECT_EQ(boosterEnd(), S + 172800);
  // The booster still runs, so the second two days are added to its end and not to the present:
  // 172800 + 172800 = 345600.
  runBooster(172800);
  EXPECT_EQ(boosterEnd(), S + 345600);
  EXPECT_EQ(savedSlot("milestone")[MilestoneConst::EXP_BOOSTER_TIME], S + 345600);
  // This is 54400 s past the old end. The next 1200 s count from the new present, since adding
  // them to the old end would give time that is already over.
  TimeManager::getInstance().setCurrentTime((S + 400000) * 1000.0);
  runBooster(1200);
  EXPECT_EQ(boosterEnd(), S + 400000 + 1200);
}

TEST_F(RewardStepsTest, ACashRewardIsPaidSavedCongratulatedAndRemindedOf) {
  struct Case {
    int type;
    int cash, gold;
    bool reminder;
  };
  // Nothing is pending before the first paying reward.
  for (const Case& c : std::vector<Case>{{AdRewardType::ALL, 0, 0, false},
                                         {AdRewardType::CASH, 30, 0, true},
                                         {AdRewardType::COIN, 0, 30, true}}) {
    const int cash = count("MN00002"), gold = count("MN00001");
    auto param = std::make_shared<BatchParam>();
    param->set(ShowCashRewardMacro::CODE, "cash_free_offerwall");
    param->set(ShowCashRewardMacro::TYPE, c.type);
    // The name in the toast comes from the reward and not from its type, so the text is the same
    // for all three cases, even where gold is paid.
    param->set(ShowCashRewardMacro::REWARD, std::make_shared<AdReward>(AdReward{"캐시", c.type, 30}));
    std::make_shared<ShowCashRewardMacro>()->startBatch(param);
    EXPECT_EQ(count("MN00002"), cash + c.cash);
    EXPECT_EQ(count("MN00001"), gold + c.gold);
    EXPECT_EQ(savedSlot("item").value("MN00002", 0), cash + c.cash);
    const auto toast = topPopup<ToastPopup>();
    ASSERT_TRUE(toast);
    EXPECT_EQ(textOf(*toast), "축하드립니다.\n캐시 30을 획득하셨습니다.");
    // Closed before the next case, so that topPopup cannot return this toast again.
    toast->back();
    const auto& pending = platform::LocalNotificationService::getInstance().recorder()->pending();
    EXPECT_EQ(pending.count(PushContext::REWARD_ID), c.reminder ? 1u : 0u);
    if (c.reminder) {
      // The reminder is due two hours after the reward.
      EXPECT_EQ(pending.at(PushContext::REWARD_ID).notification.delaySeconds, 7200);
    }
  }
}

}  // namespace
}  // namespace velku::test
