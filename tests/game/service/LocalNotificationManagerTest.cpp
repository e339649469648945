/*
 * Drives the notification manager and then reads the pending map of the recording notification
 * service, so the tests see what was scheduled without showing anything. That map is keyed by
 * notification id, which is why a repeated push shows up as a replacement and a cancel as a
 * missing key. Time comes from the wall clock that the tests advance by hand.
 */
#include "service/LocalNotificationManager.h"

#include <gtest/gtest.h>

#include "data/ConfigurationDataManager.h"
#include "platform/core/WallClock.h"
#include "platform/native/LocalNotifications.h"
#include "service/PushContext.h"
#include "support/TestSupport.h"

namespace velku::test {
namespace {

class LocalNotificationManagerTest : public CleanStateTest {
 protected:
  static const std::map<int, platform::RecordingLocalNotifications::Pending>& pending() {
    return platform::LocalNotificationService::getInstance().recorder()->pending();
  }
  static LocalNotificationManager& notices() { return LocalNotificationManager::getInstance(); }
};

TEST_F(LocalNotificationManagerTest, TwoRewardsLeaveOneNoticeDueAfterTheSecond) {
  notices().pushReward(7200);
  // The minute between the calls gives them different timestamps, so scheduledAtMs can tell the
  // second notice from the first.
  platform::wallClock().advanceMs(60'000);
  const std::int64_t second = platform::wallClock().nowMs();
  notices().pushReward(7200);
  ASSERT_EQ(pending().size(), 1u);
  const auto& reward = pending().at(PushContext::REWARD_ID);
  EXPECT_EQ(reward.scheduledAtMs, second);
  EXPECT_EQ(reward.notification.delaySeconds, 7200);
  EXPECT_EQ(reward.notification.action, "reward");
  EXPECT_EQ(reward.notification.ticker, "사장님");
  EXPECT_EQ(reward.notification.title, "제빵 협회에서 , 투자 연락이 왔어요.");
  EXPECT_EQ(reward.notification.body, "무료 충전소가 이용 가능합니다.");
}

TEST_F(LocalNotificationManagerTest, APushReplacesItsIdAndANegativeDelayIsDueNow) {
  notices().push(601, "식빵 다 구워졌어요", PushContext::OVEN_COMPLETE_PUSH);
  // Same id as the line above: the later body wins, and the delay of -30 is recorded as 0. The
  // training notice has its own id, so two entries remain.
  notices().push(-30, "소보로 다 구워졌어요", PushContext::OVEN_COMPLETE_PUSH);
  notices().pushTrainingCompleted(100);
  ASSERT_EQ(pending().size(), 2u);
  const auto& oven = pending().at(PushContext::OVEN_COMPLETE_PUSH).notification;
  EXPECT_EQ(oven.body, "소보로 다 구워졌어요");
  EXPECT_EQ(oven.delaySeconds, 0);
  EXPECT_EQ(oven.title, "벨쿠야 빵집가자.");
  EXPECT_EQ(oven.ticker, "주인님");
  EXPECT_EQ(oven.action, "action");
  EXPECT_EQ(pending().at(PushContext::TRAINING_ID).notification.title, "트례이닝 완료");
  notices().cancel(PushContext::OVEN_COMPLETE_PUSH);
  EXPECT_EQ(pending().count(PushContext::OVEN_COMPLETE_PUSH), 0u);
}

TEST_F(LocalNotificationManagerTest, TheSwitchOffCancelsEveryNoticeAndSchedulesNothing) {
  notices().push(300, "판매 완료", PushContext::STAND_COMPLETE_PUSH);
  notices().pushReward(7200);
  notices().setNotificationSwitch(false);
  EXPECT_TRUE(pending().empty());
  EXPECT_FALSE(ConfigurationDataManager::getInstance().getConfigFlag(ConfigConstant::BAKE_PUSH_NOTIFICATION));
  notices().pushReward(7200);
  notices().push(300, "판매 완료", PushContext::STAND_COMPLETE_PUSH);
  EXPECT_TRUE(pending().empty());
  notices().setNotificationSwitch(true);
  notices().pushReward(7200);
  // One entry, not two: switching on again does not bring back the stand notice cancelled earlier.
  EXPECT_EQ(pending().size(), 1u);
}

}  // namespace
}  // namespace velku::test
