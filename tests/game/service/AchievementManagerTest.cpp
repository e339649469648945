/*
 * Looks up achievement ids by level in the settings and passes them to the game services, whose
 * recording backend keeps the ids it was asked to unlock. The lookup gives an optional, and its
 * result goes straight into the unlock call, so the unlock must cope with an absent id.
 */
#include "service/AchievementManager.h"

#include <gtest/gtest.h>

#include "platform/core/Settings.h"
#include "platform/native/GameServices.h"
#include "platform/native/RecordingGameServices.h"
#include "support/TestSupport.h"

namespace velku::test {
namespace {

class AchievementManagerTest : public CleanStateTest {
 protected:
  void SetUp() override {
    CleanStateTest::SetUp();
    // Fills all 38 settings with distinct ids, so that a lookup of the wrong level shows up as a
    // wrong id.
    for (int level = 1; level <= 38; ++level)
      platform::Settings::getInstance().set("achievement_" + std::to_string(level), "CgkI" + std::to_string(level));
  }
  static const std::vector<std::string>& unlocked() {
    // The cast is to a reference and throws if another kind of backend is installed.
    // WithoutAchievements derives from the recording one, so it passes.
    return dynamic_cast<platform::RecordingGameServicesBackend&>(platform::GameServices::getInstance().backend()).unlocked();
  }
};

TEST_F(AchievementManagerTest, LevelsOneToThirtyEightHaveTheirSetting) {
  const AchievementManager& achievements = AchievementManager::getInstance();
  for (int level = 1; level <= 38; ++level) {
    EXPECT_EQ(achievements.getAchievementCode(std::to_string(level)), "CgkI" + std::to_string(level)) << level;
  }
  // Levels are matched as text: "06" is not taken for "6", and a level outside 1 to 38 gives no
  // id.
  for (const char* level : {"39", "0", "", "06"}) EXPECT_EQ(achievements.getAchievementCode(level), std::nullopt) << level;
}

TEST_F(AchievementManagerTest, OnlyAGivenIdIsUnlockedAndOnlyWhereAchievementsExist) {
  platform::Settings::getInstance().set("achievement_7", "");
  const AchievementManager& achievements = AchievementManager::getInstance();
  achievements.achievementUnlock(achievements.getAchievementCode("6"));
  achievements.achievementUnlock(achievements.getAchievementCode("39"));
  // Level 39 has no id and level 7 had its setting emptied above; both calls must leave the list
  // as it was.
  achievements.achievementUnlock(achievements.getAchievementCode("7"));
  EXPECT_EQ(unlocked(), std::vector<std::string>{"CgkI6"});

}

// Game services that have no saved games or no achievements.
struct WithoutAchievements : platform::RecordingGameServicesBackend {
  bool supportsAchievements() const override { return false; }
};

TEST_F(AchievementManagerTest, ServicesWithoutAchievementsUnlockNothing) {
  platform::GameServices::getInstance().setBackend(std::make_unique<WithoutAchievements>());
  const AchievementManager& achievements = AchievementManager::getInstance();
  // Level 6 does have an id, so the empty list below can only come from the backend's answer about
  // support.
  achievements.achievementUnlock(achievements.getAchievementCode("6"));
  EXPECT_TRUE(unlocked().empty());
}

}  // namespace
}  // namespace velku::test
