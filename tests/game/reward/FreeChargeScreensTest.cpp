/*
 * Opens the free shop and the booster shop on small generated layouts and follows a press through
 * to what it pays. The offer wall and the store are both recorders: a press leaves a call behind,
 * and the test then supplies the answer. Wall cash takes three steps in order, a balance answer,
 * the closing of the wall and a confirmed spend, and is credited on the last. Booster purchases
 * are answered by the store and move the milestones, which are measured against a clock the
 * fixture sets.
 */
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/tnk/OfferWallRecorder.h"

#include "ad/ADMobManager.h"
#include "data/MilestoneConst.h"
#include "data/TimeManager.h"
#include "game/levelup/LevelUpFixture.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/Settings.h"
#include "platform/native/ExtensionContext.h"
#include "platform/native/StoreBilling.h"
#include "service/StorePurchaseManager.h"
#include "tnk/TNK.h"
#include "tnk/TnkADManager.h"
#include "view/ui/UILabel.h"
#include "view/ui/freecharge/ExpBoosterShopPopup.h"
#include "view/ui/freecharge/FreeShopPopup.h"

namespace velku::test {
namespace {

using nlohmann::json;

// Each control a 100 x 40 picture in a row, so that a tap finds it.
json rowLayout(const std::vector<std::string>& controls) {
  json children = json::array();
  float x = 0;
  for (const std::string& id : controls) {
    children.push_back({{"type", "button"}, {"id", id}, {"filename", "pic.png"}, {"x", x}, {"y", 0}});
    // 100 px of picture and a 10 px gap. press() computes its target from the same 110, so the two
    // must change together.
    x += 110;
  }
  return {{"type", "head"}, {"id", "head"}, {"children", children}};
}

class FreeChargeScreensTest : public RewardScreenTest {
 protected:
  void SetUp() override {
    RewardScreenTest::SetUp();
    writeText(UILayoutParser::embeddedFolder() + FreeShopPopup::LAYOUT,
              rowLayout({"freeshopDp1", "freeshopDp2", "freeshopDp3", "freeshopDp5", "closeBtn"}).dump());
    // The price labels start with the text "layout", so a label the popup never filled in can be
    // told from one it did.
    json booster = rowLayout({"boostercard_1", "boostercard_2", "boostercard_3", "boostercard_4", "closeBtn"});
    for (int i = 1; i <= 4; ++i)
      booster["children"].push_back({{"type", "label"}, {"id", "price" + std::to_string(i)}, {"x", 0}, {"y", 60},
                                     {"width", 100}, {"height", 30}, {"fontsize", 20}, {"text", "layout"}});
    writeText(UILayoutParser::embeddedFolder() + ExpBoosterShopPopup::LAYOUT, booster.dump());
    TnkADManager::getInstance().startApplication();
    // The clock takes milliseconds, while S and the milestones are in seconds.
    TimeManager::getInstance().setCurrentTime(S * 1000.0);
  }

  static constexpr std::int64_t S = 1'700'000'000;

  // A touch that begins on the control and ends elsewhere: these screens act on the beginning.
  void press(const AbstractPopup& popup, int index) {
    // The middle of a 100 x 40 control: index 3 starts at x = 330 and is touched at 380, 20.
    // Indexes count from 0, so index 1 is the second control in the layout.
    const platform::Point at = popup.localToGlobal({110.0f * static_cast<float>(index) + 50, 20});
    down(at.x, at.y);
    up(5, 5);
  }
  static platform::RecordingStoreBilling& store() { return *platform::StoreBilling::getInstance().recorder(); }
};

TEST_F(FreeChargeScreensTest, TheWallBalanceIsPaidOnceWhenTheWallConfirmsTheSpend) {
  const auto station = open(std::make_shared<FreeShopPopup>());
  press(*station, 1);
  EXPECT_EQ(offerWallCalls().back(), "ad_wall 경험치 충전소");
  // Tells the manager that 30 points are waiting. Closing the wall then spends that known balance,
  // which is why this answer comes before the close.
  offerWallAnswers("tnk_query_points_completed", R"({"acc":"ok","currentpoint":30})");
  const int cash = count("MN00002");
  offerWallAnswers("closed_offerwall", "");
  EXPECT_EQ(offerWallCalls().back(), "tnk_purchase_item cash_30 30");
  EXPECT_EQ(count("MN00002"), cash) << "nothing before the wall confirms";
  // The confirmation reports a balance of 0, so the next close finds nothing left to spend.
  offerWallAnswers("tnk_purchase_item_completed", R"({"acc":"ok","currentpoint":0})");
  EXPECT_EQ(count("MN00002"), cash + 30);
  EXPECT_EQ(savedSlot("item")["MN00002"], cash + 30);

  const std::size_t calls = offerWallCalls().size();
  offerWallAnswers("closed_offerwall", "");
  EXPECT_EQ(count("MN00002"), cash + 30) << "a later close pays nothing more";
  // The one new call asks for the balance; a second spend would have made it two.
  EXPECT_EQ(offerWallCalls().size(), calls + 1) << "only the balance query";
}

TEST_F(FreeChargeScreensTest, ARefusedSpendPaysNothing) {
  const auto station = open(std::make_shared<FreeShopPopup>());
  press(*station, 0);
  offerWallAnswers("tnk_query_points_completed", R"({"acc":"ok","currentpoint":30})");
  const int cash = count("MN00002");
  offerWallAnswers("closed_offerwall", "");
  // The balance was known and the spend was sent as before; only the answer differs, so the credit
  // must hang on "ok" and not on the answer arriving.
  offerWallAnswers("tnk_purchase_item_completed", R"({"acc":"error","currentpoint":30})");
  EXPECT_EQ(count("MN00002"), cash);
}

TEST_F(FreeChargeScreensTest, EachBoosterPurchaseKeepsItsOwnCardAndCardsWaitMeanwhile) {
  // Written before the popup opens, and for one product only. The first card has no reported price
  // and keeps its layout text.
  platform::Settings::getInstance().set("store_price_velku.exp.booster2", "₩3,300");
  const auto shop = open(std::make_shared<ExpBoosterShopPopup>());
  EXPECT_EQ(std::dynamic_pointer_cast<UILabel>(shop->findChildByID("price2"))->text(), "₩3,300");
  EXPECT_EQ(std::dynamic_pointer_cast<UILabel>(shop->findChildByID("price1"))->text(), "layout") << "not reported";

  press(*shop, 1);
  press(*shop, 3);
  EXPECT_EQ(store().asked(), std::deque<std::string>{"velku.exp.booster2"}) << "the second card waits";
  // An answer for a product that is not under way is ignored. The press on the fourth card must
  // not have replaced the pending second one.
  store().answerFor("velku.exp.booster4", true);
  EXPECT_EQ(TimeManager::getInstance().getMilestone(MilestoneConst::EXP_BOOSTER_TIME), 0) << "not the product asked for";
  ASSERT_TRUE(store().answerPurchase(true));
  // The second card is worth 432000 s, five days, counted from S because no booster was running.
  EXPECT_EQ(TimeManager::getInstance().getMilestone(MilestoneConst::EXP_BOOSTER_TIME), S + 432000);
  // The purchase also stamps this milestone with the present time, without adding a duration.
  EXPECT_EQ(savedSlot("milestone")["ad_free_time"], S);

  press(*shop, 0);
  ASSERT_TRUE(store().answerPurchase(true));
  // The first card adds two days to the end already reached, S + 604800 in all. Had the purchase
  // kept the earlier card, five days would have been added again.
  EXPECT_EQ(TimeManager::getInstance().getMilestone(MilestoneConst::EXP_BOOSTER_TIME), S + 432000 + 172800);
  EXPECT_FALSE(StorePurchaseManager::getInstance().isUnderWay());
}

TEST_F(FreeChargeScreensTest, AFailedPurchaseAddsNoTime) {
  const auto shop = open(std::make_shared<ExpBoosterShopPopup>());
  press(*shop, 2);
  ASSERT_TRUE(store().answerPurchase(false));
  EXPECT_EQ(TimeManager::getInstance().getMilestone(MilestoneConst::EXP_BOOSTER_TIME), 0);
  EXPECT_EQ(TimeManager::getInstance().getMilestone(MilestoneConst::AD_FREE_TIME), 0);
  // A failure has to end the purchase as well, or the cards would go on waiting.
  EXPECT_FALSE(StorePurchaseManager::getInstance().isUnderWay());
}

}  // namespace
}  // namespace velku::test
