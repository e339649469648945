/*
 * Tests the game's clock, which starts from the device time, is then set to a given time and moves
 * on by whole seconds with the juggler. Time is driven by hand here, through the juggler for ticks
 * and the wall clock for time spent away, so the expected values are exact. The clock works in
 * milliseconds while currentSec() and the booster's end count in seconds, so the factor of 1000
 * decides many of the results. Milestones are stored times from which elapsed or remaining time is
 * worked out.
 */
#include <ctime>
#include <limits>

#include <gtest/gtest.h>

#include "data/LocalSlots.h"
#include "data/MilestoneConst.h"
#include "data/TimeManager.h"
#include "platform/anim/Juggler.h"
#include "platform/app/NativeApplication.h"
#include "platform/core/WallClock.h"
#include "support/TestSupport.h"

namespace velku {
namespace {

// Being a multiple of 1000, it makes the borders between seconds easy to state: T + 999 is still
// in the same second and T + 1000 is the next.
constexpr double T = 1'700'000'000'000;  // a whole second

class GameClock : public test::CleanStateTest {
 protected:
  TimeManager& clock() { return TimeManager::getInstance(); }
};

TEST_F(GameClock, StartsAtDeviceTimeAndTicksWholeSecondsOnceSet) {
  EXPECT_EQ(clock().currentTime(), static_cast<double>(platform::wallClock().nowMs()));
  platform::Juggler::main().advanceTime(5);
  EXPECT_EQ(clock().currentTime(), static_cast<double>(platform::wallClock().nowMs()));  // idle before the first set

  clock().setCurrentTime(T);
  clock().setCurrentTime(T);  // a second set adds no second tick
  // Two full seconds count and the half is kept back; the 0.5 that follows completes the third,
  // giving T + 3000. With a second tick running, this would already be T + 4000.
  platform::Juggler::main().advanceTime(2.5);
  EXPECT_EQ(clock().currentTime(), T + 2000);
  platform::Juggler::main().advanceTime(0.5);
  EXPECT_EQ(clock().currentTime(), T + 3000);
  // 999 ms are cut off and not rounded up, so the second is that of T.
  clock().setCurrentTime(T + 999);
  EXPECT_EQ(clock().currentSec(), static_cast<std::int32_t>(T / 1000));
}

TEST_F(GameClock, AddsTheTimeAwayOnceOnActivation) {
  clock().setCurrentTime(T);
  auto& application = platform::NativeApplication::getInstance();
  application.dispatchActivation(false);
  // The device clock moves while the application is inactive, and the 60,000 ms are added when it
  // becomes active again.
  platform::wallClock().advanceMs(60'000);
  application.dispatchActivation(true);
  EXPECT_EQ(clock().currentTime(), T + 60'000);
  platform::wallClock().advanceMs(60'000);
  // The time away is measured from a deactivation. With none since the last return, these further
  // 60,000 ms are not added, or they would be counted without an absence.
  application.dispatchEventWith(platform::NativeApplication::ACTIVATE);  // no deactivation before it
  EXPECT_EQ(clock().currentTime(), T + 60'000);
}

TEST_F(GameClock, BoosterInSeconds) {
  clock().setCurrentTime(T);
  const std::int32_t s = clock().currentSec();
  EXPECT_FALSE(clock().checkBoostActive());
  // Extends a running booster from its end and starts an ended one from now. Two steps of 1200 at
  // second s therefore give s + 2400, so no remaining time is lost.
  auto runBoosterStep = [&](std::int32_t cooltime) {
    double end = clock().checkBoostActive() ? clock().getMilestone(MilestoneConst::EXP_BOOSTER_TIME) : clock().currentSec();
    // This milestone holds seconds, unlike HEART_FEED, which is stored in milliseconds.
    clock().setMilestone(MilestoneConst::EXP_BOOSTER_TIME, end + cooltime);
  };
  runBoosterStep(1200);
  EXPECT_EQ(clock().getMilestone(MilestoneConst::EXP_BOOSTER_TIME), s + 1200);
  EXPECT_TRUE(clock().checkBoostActive());
  EXPECT_EQ(clock().remainedBoostTime(), 1200);
  runBoosterStep(1200);
  EXPECT_EQ(clock().getMilestone(MilestoneConst::EXP_BOOSTER_TIME), s + 2400);
  // At exactly the end second the booster is already over, so the end itself does not belong to
  // the active time.
  clock().setCurrentTime((s + 2400) * 1000.0);
  EXPECT_FALSE(clock().checkBoostActive());
  EXPECT_EQ(clock().remainedBoostTime(), 0);
  EXPECT_EQ(LocalSlots::load(TimeManager::SLOT)[MilestoneConst::EXP_BOOSTER_TIME], s + 2400);
}

TEST_F(GameClock, Milestones) {
  clock().setCurrentTime(T);
  // A milestone that was never set counts as 0, so the elapsed time is the whole clock in seconds.
  EXPECT_EQ(clock().calcTimeFromMilestoneToSec(MilestoneConst::HEART_FEED), static_cast<std::int32_t>(T / 1000));
  // Without a value the milestone takes the current time, T here.
  clock().setMilestone(MilestoneConst::HEART_FEED);
  EXPECT_EQ(clock().getMilestone(MilestoneConst::HEART_FEED), T);
  // 3,600,500 ms have passed, which is 3600 whole seconds; the half second is dropped.
  clock().setCurrentTime(T + 3'600'500);
  EXPECT_EQ(clock().calcTimeFromMilestoneToSec(MilestoneConst::HEART_FEED), 3600);

  // The clock stands at T + 3,600,500: the reward time T has passed, while the training time is
  // still 6,399,500 ms ahead. The check must hold all the same.
  clock().setSaveData({{"training_time", T + 10'000'000}, {"reward_training_time", T}});
  EXPECT_TRUE(clock().checkCompletedTraining());
  // A text in place of a map is refused as a whole, and the milestones loaded before it stay.
  clock().setSaveData("not a map");
  EXPECT_EQ(clock().getMilestone("training_time"), T + 10'000'000);
}

// Seconds past 2038 and saved milestones far outside any clock stay defined and in range.
TEST_F(GameClock, TimesPast2038AndFarMilestonesStayInRange) {
  const double in2039 = static_cast<double>(test::localTimeMs(2039, 3, 1));
  clock().setCurrentTime(in2039);
  // Compared as 64 bits, since seconds from 2038 on exceed the largest signed 32-bit number,
  // 2,147,483,647.
  EXPECT_EQ(clock().currentSec(), static_cast<std::int64_t>(in2039 / 1000));
  EXPECT_TRUE(clock().isToday(2039, 3, 1));
  clock().setSaveData({{MilestoneConst::HEART_FEED, 1e300}, {MilestoneConst::EXP_BOOSTER_TIME, 1e300}});
  // Now minus 1e300 is far below the 64-bit range, and converting such a double directly would be
  // undefined in C++. The result is held at the lowest value, and the remaining boost time
  // likewise at the highest.
  EXPECT_EQ(clock().calcTimeFromMilestoneToSec(MilestoneConst::HEART_FEED), std::numeric_limits<std::int64_t>::min());
  EXPECT_TRUE(clock().checkBoostActive());
  EXPECT_EQ(clock().remainedBoostTime(), std::numeric_limits<std::int64_t>::max());
  clock().setSaveData({{MilestoneConst::HEART_FEED, -1e300}, {MilestoneConst::EXP_BOOSTER_TIME, -1e300}});
  EXPECT_EQ(clock().calcTimeFromMilestoneToSec(MilestoneConst::HEART_FEED), std::numeric_limits<std::int64_t>::max());
  // An end in the far past gives 0 and not a negative remainder, although the elapsed time above
  // goes to its maximum.
  EXPECT_EQ(clock().remainedBoostTime(), 0);
}

TEST_F(GameClock, IsTodayCountsMonthsFromOne) {
  clock().setCurrentTime(static_cast<double>(test::localTimeMs(2024, 7, 14)));
  // July is 7 here, whereas the C library's tm_mon would hold 6; the second check catches a mix-up
  // of the two.
  EXPECT_TRUE(clock().isToday(2024, 7, 14));
  EXPECT_FALSE(clock().isToday(2024, 6, 14));
}

}  // namespace
}  // namespace velku
