/*
 * Tests the level-up flow from gained experience to the notices, and the parts the notices are
 * built from: reward panels, digits, sparkles and the event numbers. The flow test sends
 * experience through the item step and follows the popups, the save file and the unlocked
 * achievements. The other tests mostly set the level directly, then build a notice or panel and
 * inspect its children. Level, catalogue and loaded pictures are shared state, so they have to be
 * in place before a notice is constructed.
 */
#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "batch/item/ItemLedgerSteps.h"
#include "batch/levelup/LevelUpBatch.h"
#include "data/asset/SWFDomains.h"
#include "data/vo/ItemVO.h"
#include "platform/assets/AssetLibraryFormat.h"
#include "game/levelup/LevelUpFixture.h"
#include "platform/anim/Juggler.h"
#include "platform/core/RandomSource.h"
#include "platform/core/Settings.h"
#include "platform/native/GameServices.h"
#include "platform/native/RecordingGameServices.h"
#include "view/ui/AbstractDP.h"
#include "view/ui/UIScrollLister.h"
#include "view/ui/levelup/BreadUnlockPopup.h"
#include "view/ui/levelup/LevelUpEffect.h"
#include "view/ui/levelup/LevelUpPopup.h"
#include "view/ui/levelup/LevelupEventPopup.h"
#include "view/ui/levelup/LvUpRewardDP.h"
#include "view/ui/levelup/NumberComponent.h"

namespace velku::test {
namespace {

// Adds to the reward screen fixture the layouts of three notices, recipes at known levels and
// readable achievement ids.
class LevelUpTest : public RewardScreenTest {
 protected:
  void SetUp() override {
    RewardScreenTest::SetUp();
    useShippedPopupLayouts({LevelUpPopup::LAYOUT, BreadUnlockPopup::LAYOUT, LevelupEventPopup::LAYOUT});
    useShippedItemLayouts({"blue_lvup_reward_dp.json", "green_lvup_reward_dp.json", "gold_lvup_reward_dp.json",
                           "purple_lvup_reward_dp.json"});
    // Free recipes without a decoration requirement for levels 2, 5 and 6.
    nlohmann::json breads = shipped("package/BreadData.json");
    // Each row starts as a copy of the first shipped one. Clearing "nextBread" keeps the copies
    // from naming that row's follower as their own.
    for (const auto& [code, level] : std::vector<std::pair<std::string, int>>{
             {"QXBREAD0102", 2}, {"QXBREAD0105", 5}, {"QXBREAD0106", 6}}) {
      nlohmann::json row = breads["Bread"][0];
      row.update({{"code", code}, {"title", "빵 " + std::to_string(level)}, {"blv", level}, {"nextBread", ""}});
      breads["Bread"].push_back(row);
    }
    ItemDataManager::getInstance().loadBreadFromJson(breads);
    // Gives each level an id that names it, so reaching level 2 shows up as "LV2" in
    // achievements().
    for (int each = 1; each <= 38; ++each)
      platform::Settings::getInstance().set("achievement_" + std::to_string(each), "LV" + std::to_string(each));
  }

  static const std::vector<std::string>& achievements() {
    // The reference cast throws if another backend is installed. The list grows over a test, so
    // later expectations include earlier unlocks.
    return dynamic_cast<platform::RecordingGameServicesBackend&>(platform::GameServices::getInstance().backend()).unlocked();
  }
  // The codes of the panels in a notice's "unlockLister", in order.
  static std::vector<std::string> panelsOn(const AbstractUIComp& popup) {
    std::vector<std::string> codes;
    const auto lister = std::dynamic_pointer_cast<UIScrollLister>(popup.findChildByID("unlockLister"));
    // A popup without the list gives an empty result, the same as a list without panels.
    for (int i = 0; lister && i < lister->numItems(); ++i) codes.push_back(std::dynamic_pointer_cast<AbstractDP>(lister->getItemAt(i))->valueObject()->code());
    return codes;
  }
  // Loads the library file of the app folder into the domain, as start-up does, and waits for it.
  static void loadPictures(const std::string& domain, const std::string& file) {
    bool loaded = false;
    GameAssetManager::getInstance().loadSwf(domain, "app:/" + file, [&loaded] { loaded = true; }, true);
    // Alternates between running main-thread work and sleeping until the callback has set the
    // flag. It gives up after 500 rounds of 10 ms, about 5 seconds, without reporting it, so a
    // load that did not finish shows up in the caller's expectations.
    for (int wait = 0; wait < 500 && !loaded; ++wait) {
      platform::MainThreadQueue::instance().drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  void loadShippedPictures() {
    for (const auto& [domain, file] : std::vector<std::pair<std::string, std::string>>{
             {SWFDomains::SHOP_ITEM_DP, "package/swf/ShopItemDP.vlib"}, {SWFDomains::MATERIAL_DP, "package/swf/MaterialDP.vlib"}}) {
      // copy_file() creates no folders, so the parent is made first. The relative path is kept
      // because loadPictures() looks for the same path under "app:/".
      std::filesystem::create_directories((app.path() / file).parent_path());
      std::filesystem::copy_file(std::filesystem::path(VELKU_APP_DIR) / file, app.path() / file,
                                 std::filesystem::copy_options::overwrite_existing);
      loadPictures(domain, file);
    }
  }
  // The codes of the panels in a notice's list that show no picture.
  static std::vector<std::string> panelsWithoutPicture(const AbstractUIComp& popup) {
    std::vector<std::string> codes;
    const auto lister = std::dynamic_pointer_cast<UIScrollLister>(popup.findChildByID("unlockLister"));
    for (int i = 0; lister && i < lister->numItems(); ++i) {
      const auto panel = std::dynamic_pointer_cast<AbstractDP>(lister->getItemAt(i));
      const auto holder = panel->findChildByID("holder");
      // A panel without a "holder" counts as one without a picture, so a broken layout is listed
      // as well.
      if (!holder || !holder->getChildByName("picture")) codes.push_back(panel->valueObject()->code());
    }
    return codes;
  }
  // Gains the experience through the item step; whether the batch completed.
  static bool gainExp(int amount) {
    bool completed = false;
    auto batch = std::make_shared<BatchProcessManager>();
    batch->addBatchProcess(std::make_shared<GetItemTask>());
    auto param = std::make_shared<BatchParam>();
    ItemGains::set(*param, {ItemVO::makeAmount("IT00002", amount)});
    // The flag is returned right after startBatch(), so true means that the batch completed within
    // that call.
    batch->startBatch(param, [&completed](BatchParamPtr) { completed = true; });
    return completed;
  }
};

TEST_F(LevelUpTest, TheHandOffQueuesOneNoticeBeforeTheBreadNoticeAndSavesAfterTheBatch) {
  struct Case {
    int from;
    int gain;
    int to;
    std::vector<std::string> breads;  // announced after the level-up notice
    std::vector<std::string> achievementsAfter;
  };
  // The totals decide the level: 0 + 1 stays below the 18 needed for level 2, 0 + 18 just reaches
  // it, and 169 + 551 = 720 reaches level 6. The last case passes level 5 without its recipe or
  // achievement. The order matters, since "LV2" from the second case is still in the list of the
  // third.
  const std::vector<Case> cases = {
      {1, 1, 1, {}, {}},
      {1, 18, 2, {"QXBREAD0102"}, {"LV2"}},
      {4, 720 - 169, 6, {"QXBREAD0106"}, {"LV2", "LV6"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    setLevel(c.from);
    // Taken before the gain, because the saved count is compared with this value plus the gain.
    const int expBefore = count("IT00002");
    EXPECT_TRUE(gainExp(c.gain)) << "the step finishes once the level-up batch has completed";
    EXPECT_EQ(level(), c.to);
    EXPECT_EQ(savedSlot("item")["IT00002"], expBefore + c.gain);
    EXPECT_EQ(achievements(), c.achievementsAfter);
    // Without a rise there is no notice to close, so the remaining checks do not apply.
    if (c.from == c.to) {
      EXPECT_EQ(popups()->numChildren(), 0);
      continue;
    }
    const auto notice = topPopup<LevelUpPopup>();
    ASSERT_TRUE(notice) << "the level-up notice is shown first";
    EXPECT_EQ(popups()->numChildren(), 1) << "the bread notice waits in the queue";
    // The first notice has to finish popping in and be closed before the queue shows the bread
    // notice, which topPopup() then finds.
    advance(AbstractPopup::POP_IN_TIME + 0.01);
    notice->back();
    const auto breads = topPopup<BreadUnlockPopup>();
    ASSERT_TRUE(breads);
    EXPECT_EQ(panelsOn(*breads), c.breads) << "recipes of the final level only";
    // The next case expects a single popup on the layer, so this one must not stay behind.
    breads->back();
  }
}

TEST_F(LevelUpTest, TheNoticeListsTheItemsOfTheFinalLevelWithTheirPanels) {
  struct Case {
    int level;
    std::vector<std::string> panels;
  };
  // Level 2: a gold extension, a material and furniture get panels; the cash extension none.
  for (const Case& c : std::vector<Case>{
           {2, {"QXEXTEND0101", "QXMETL0011", "QXDECO0020", "QXDECO0048", "QXDECO0262"}},
           {3, {"QXEXTEND0103", "QXMETL0002", "QXDECO0040", "QXDECO0042", "QXDECO0090"}},
           {6, {}}}) {
    // The notice is built but not opened. It fills its list on construction from the current
    // level, so setLevel() has to come first.
    setLevel(c.level);
    EXPECT_EQ(panelsOn(LevelUpPopup()), c.panels) << c.level;
  }
}

TEST_F(LevelUpTest, EveryPanelOfTheShippedLevelsShowsAPicture) {
  // The libraries are loaded before the first notice is built, as the panels are inspected right
  // after construction.
  loadShippedPictures();
  for (int reached = 2; reached <= 6; ++reached) {
    setLevel(reached);
    // Comparing lists instead of a count makes a failure print the codes of the panels concerned.
    EXPECT_EQ(panelsWithoutPicture(LevelUpPopup()), std::vector<std::string>{}) << reached;
  }
}

TEST_F(LevelUpTest, APanelWithoutItsOwnPictureShowsTheItemsShopPicture) {
  // The two bitmaps differ in width, so the width on the panel tells which library the picture
  // came from.
  platform::AssetLibraryWriter materials, shop;
  materials.addBitmap("QXMETL0002.png", pngBytes(50, 50));
  shop.addBitmap("QXMETL0011_DP.png", pngBytes(77, 33));
  writeBytes(app.path() / "Materials.vlib", materials.bytes());
  writeBytes(app.path() / "Shop.vlib", shop.bytes());
  loadPictures(SWFDomains::MATERIAL_DP, "Materials.vlib");
  loadPictures(SWFDomains::SHOP_ITEM_DP, "Shop.vlib");
  struct Case {
    const char* code;
    float width;  // of the picture shown, 0 for none
  };
  // QXMETL0002 is in the material library and shows 50. QXMETL0011 is only in the shop library,
  // under its "_DP" name, and shows 77. QXMETL0001 is in neither, so its holder gets no "picture"
  // child and the width counts as 0.
  for (const Case& c : {Case{"QXMETL0002", 50}, Case{"QXMETL0011", 77}, Case{"QXMETL0001", 0}}) {
    const auto panel = makeLevelUpRewardPanel(ItemDataManager::getInstance().findItemByCode(c.code));
    ASSERT_TRUE(panel) << c.code;
    const auto picture = panel->findChildByID("holder")->getChildByName("picture");
    EXPECT_EQ(picture ? picture->width() : 0, c.width) << c.code;
    panel->dispose();
  }
}

TEST_F(LevelUpTest, EachKindOfItemGetsItsPanel) {
  struct Case {
    const char* code;
    const char* panel;  // the layout, or "" for none
  };
  for (const Case& c : std::vector<Case>{{"QXEXTEND0101", "gold_lvup_reward_dp.json"},
                                         {"QXEXTEND0102", ""},
                                         {"QXMETL0011", "green_lvup_reward_dp.json"},
                                         {"QXDECO0020", "blue_lvup_reward_dp.json"},
                                         {"QXCOTM0003", ""},
                                         {"QXBREAD0102", ""}}) {
    const auto panel = makeLevelUpRewardPanel(ItemDataManager::getInstance().findItemByCode(c.code));
    // Turns the panel's class into its layout name, so that one string covers both outcomes: a
    // null panel becomes "", and a class not tested for becomes "other", which matches no case.
    const std::string layout = !panel                                          ? ""
                               : dynamic_cast<YellowLvUpRewardDP*>(panel.get()) ? YellowLvUpRewardDP::LOOK.layout
                               : dynamic_cast<GreenLvUpRewardDP*>(panel.get())  ? GreenLvUpRewardDP::LOOK.layout
                               : dynamic_cast<BlueLvUpRewardDP*>(panel.get())   ? BlueLvUpRewardDP::LOOK.layout
                                                                                : "other";
    EXPECT_EQ(layout, c.panel) << c.code;
  }
  // One item is read with two looks, so the difference in text comes from the look: the blue one
  // puts the 500 in front, the green one gives the bare name.
  const ItemPtr gold = ItemVO::makeAmount("MN00001", 500);
  EXPECT_EQ(LvUpRewardDP::nameText(*gold, BlueLvUpRewardDP::LOOK), "500골드") << "a currency reads its count first";
  EXPECT_EQ(LvUpRewardDP::nameText(*gold, GreenLvUpRewardDP::LOOK), "골드");
}

TEST_F(LevelUpTest, DigitsStandLeftToRightAndZeroShowsNone) {
  // The fixture's atlas has just the digits 4 and 0, which is why 40 is used. The 4 is 30 wide, so
  // the 0 has to start at x 30.
  const auto forty = NumberComponent::create(40);
  ASSERT_EQ(forty->numChildren(), 2);
  EXPECT_EQ(forty->getChildAt(0)->name(), "number4");
  EXPECT_EQ(forty->getChildAt(1)->name(), "number0");
  EXPECT_EQ(forty->getChildAt(1)->x(), 30) << "right after the first digit";
  EXPECT_EQ(NumberComponent::create(0)->numChildren(), 0);
  // A negative number is treated like zero and gets no digits.
  EXPECT_EQ(NumberComponent::create(-3)->numChildren(), 0);
}

TEST_F(LevelUpTest, SparklesDriftToTheScreenWidthFromTheCentreAndLeaveAfterFadingOut) {
  // The two ends of the range, 0 and 1, give the shortest and longest travel, which bound the
  // sparkles checked below.
  EXPECT_DOUBLE_EQ(LevelUpEffect::travelTime(0), 2.5);
  EXPECT_DOUBLE_EQ(LevelUpEffect::travelTime(1), 4.5);
  // A fixed seed gives the sparkles the same random course on each run.
  platform::RandomSource::getInstance().seed(7);
  setLevel(2);
  auto notice = open(std::make_shared<LevelUpPopup>());
  // Holding the sparkles here keeps them alive after they leave the notice, so their parent can
  // still be checked at the end.
  std::vector<std::shared_ptr<LevelUpEffect>> sparkles;
  for (int i = 0; i < notice->numChildren(); ++i)
    if (auto sparkle = std::dynamic_pointer_cast<LevelUpEffect>(notice->getChildAt(i))) sparkles.push_back(sparkle);
  ASSERT_EQ(sparkles.size(), 15u);
  for (const auto& sparkle : sparkles) {
    // The destination is in the notice's own coordinates, so it is converted before being measured
    // from (640, 360), the centre of a 1280 x 720 screen.
    const platform::Point end = notice->localToGlobal(sparkle->destination());
    EXPECT_NEAR(std::hypot(end.x - 640, end.y - 360), 1280, 0.5);
    EXPECT_GE(sparkle->travel(), 2.5);
    EXPECT_LE(sparkle->travel(), 4.5);
  }
  // 51 steps of 0.1 add up to 5.1 seconds, which covers the longest travel of 4.5 and leaves 0.6
  // for the sparkle to go.
  for (int frame = 0; frame < 51; ++frame) advance(0.1);
  for (const auto& sparkle : sparkles) EXPECT_EQ(sparkle->parent(), nullptr);
}

TEST_F(LevelUpTest, TheNoticeStandsByTheBanner) {
  setLevel(2);
  const LevelUpPopup notice;
  EXPECT_FLOAT_EQ(notice.x(), 640);
  // 720 * 0.38 is 273.6, so the notice stands above the middle of the screen. The float comparison
  // allows for rounding.
  EXPECT_FLOAT_EQ(notice.y(), 720 * 0.38f);
}

TEST_F(LevelUpTest, TheEventNoticeAimsAtTheNextMultipleOfFive) {
  // The first number is the target level: 4 leads to 5 and 39 to 40. At 40 there is no further
  // target, so the result is empty and not 45.
  EXPECT_EQ(LevelupEventPopup::numbersAt(4), std::make_pair(5, 5));
  EXPECT_EQ(LevelupEventPopup::numbersAt(39), std::make_pair(40, 30));
  EXPECT_EQ(LevelupEventPopup::numbersAt(40), std::nullopt);
}

}  // namespace
}  // namespace velku::test
