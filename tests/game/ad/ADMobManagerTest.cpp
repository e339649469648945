/*
 * Checks when the ad manager creates, shows and hides its banner, and how the offer wall bounds
 * its points. The banner tests read a recording banner that counts creations and loads. The bottom
 * banner needs its unit id in the settings, so a test sets that before it expects a banner.
 */
#include "ad/ADMobManager.h"

#include <gtest/gtest.h>

#include "ad/AdmobContext.h"
#include "ad/NextAppManager.h"
#include "platform/core/Settings.h"
#include "platform/native/AdBanner.h"
#include "support/TestSupport.h"

namespace velku::test {
namespace {

class ADMobManagerTest : public CleanStateTest {
 protected:
  static const platform::RecordingAdBanner& banner() { return *platform::AdBannerService::getInstance().recorder(); }
  static ADMobManager& admob() { return ADMobManager::getInstance(); }
};

TEST_F(ADMobManagerTest, TheBottomBannerIsCreatedOnceAndOnlyShownOrHiddenAfterwards) {
  admob().showAdBanner();
  admob().hideAdBanner();
  EXPECT_FALSE(banner().exists()) << "show and hide never create a banner";

  platform::Settings::getInstance().set(AdmobContext::BOTTOM_BANNER_UNIT_SETTING, "unit-bottom");
  admob().showAdBottomCenter();
  // The repeated call must reuse the banner, so both counts below stay at 1.
  admob().showAdBottomCenter();
  EXPECT_EQ(banner().creations(), 1);
  EXPECT_EQ(banner().loads(), 1);
  EXPECT_TRUE(banner().visible());
  admob().hideAdBanner();
  EXPECT_FALSE(banner().visible());
  admob().showAdBanner();
  EXPECT_TRUE(banner().visible());
  EXPECT_EQ(banner().creations(), 1);
}

TEST_F(ADMobManagerTest, WithoutItsSettingsOrPlatformTheBannerIsSkipped) {
  admob().startApplication();
  admob().showAdBottomCenter();
  EXPECT_FALSE(banner().initialized());
  EXPECT_FALSE(banner().exists());

  // With the setting now in place, only the null backend is left to keep the banner from being
  // made.
  platform::Settings::getInstance().set(AdmobContext::BOTTOM_BANNER_UNIT_SETTING, "unit-bottom");
  platform::AdBannerService::getInstance().setBackend(std::make_unique<platform::NullAdBanner>());
  admob().showAdBottomCenter();
  // Asks the manager itself, as the recording backend has just been replaced.
  EXPECT_FALSE(admob().hasBanner());
}

TEST_F(ADMobManagerTest, TheIdleOfferWallKeepsItsPointsAtZeroOrMore) {
  NextAppManager& nextApp = NextAppManager::getInstance();
  nextApp.setPoints(-3);
  nextApp.setPrevPoints(-1);
  EXPECT_EQ(nextApp.points(), 0);
  EXPECT_EQ(nextApp.prevPoints(), 0);
  // Without an argument 0 points are enough, while asking for 1 is not met.
  EXPECT_TRUE(nextApp.hasCurrency());
  EXPECT_FALSE(nextApp.hasCurrency(1));
}

}  // namespace
}  // namespace velku::test
