/*
 * Drives the HUD through game states, taps and refresh steps, and checks what its parts show and
 * which batches, screens or pages they ask for. Entering a state builds the parts for it. Gaining
 * an item changes the data alone, and a part shows it after an update step or a direct call to its
 * update method. Batches are recorded in `started` and not run, so a test calls a batch's
 * onComplete itself to release whatever the HUD holds for that time.
 */
#include <gtest/gtest.h>

#include "ad/ADMobManager.h"
#include "ad/AdmobContext.h"
#include "batch/BatchProcessManager.h"
#include "batch/ui/UpdateHudUITasks.h"
#include "data/BakeryMapHooks.h"
#include "data/asset/SWFDomains.h"
#include "data/asset/TextureDataManager.h"
#include "data/asset/TextureValueObject.h"
#include "data/constants/GameConstants.h"
#include "data/vo/CostumeVO.h"
#include "data/vo/ItemVO.h"
#include "platform/display/Image.h"
#include "game/hud/HudFixture.h"
#include "platform/core/Settings.h"
#include "platform/native/AdBanner.h"
#include "platform/native/SystemBrowser.h"
#include "view/ui/UIGauge.h"
#include "view/ui/hud/DecoRightBottomUI.h"
#include "view/ui/hud/MainLeftTopUI.h"
#include "view/ui/hud/MainRightBottomUI.h"
#include "view/ui/hud/MainRightTopUI.h"
#include "view/ui/hud/MainSideUI.h"

namespace velku {
namespace {

using test::HudTest;

// Runs one step in a batch of its own. The check follows right after the start, without moving the
// clock, so a step that waits for a later frame fails here.
void runStep(const BatchTaskPtr& step) {
  auto batch = std::make_shared<BatchProcessManager>();
  batch->addBatchProcess(step);
  bool completed = false;
  batch->startBatch(std::make_shared<BatchParam>(), [&completed](BatchParamPtr) { completed = true; });
  EXPECT_TRUE(completed) << "a refresh step finishes in its own call";
}

TEST_F(HudTest, EnteringInGameAddsThePartsInOrderWithTheLeftTopBarOnTop) {
  enter(GameStateConstants::IN_GAME_STATE);
  const auto base = ui().layer(UILayerConstants::BASE_UI_LAYER);
  // The children are fetched by index below, so the number has to be right first.
  ASSERT_EQ(base->numChildren(), 6);
  EXPECT_NE(std::dynamic_pointer_cast<MainRightTopUI>(base->getChildAt(0)), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<MainRightUI>(base->getChildAt(1)), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<MainLeftBottomUI>(base->getChildAt(2)), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<MainRightBottomUI>(base->getChildAt(3)), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<QuestLister>(base->getChildAt(4)), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<MainLeftTopUI>(base->getChildAt(5)), nullptr);
  EXPECT_EQ(ui().findObjectAtLayer(UILayerConstants::BASE_UI_LAYER, MainRightBottomUI::NAME), ui().rightBottomUI());

  const auto& rightTop = *ui().rightTopUI();
  EXPECT_EQ(labelText(rightTop, "counttext4"), "없음");
  // The bar keeps a margin of 3 % of its own width to the right edge: at a width of 400 it would
  // end 12 short of 1280. The corner below touches the right and bottom edges without a margin.
  EXPECT_NEAR(rightTop.x() + rightTop.width() * 1.03, GameConstants::SCREEN_WIDTH, 0.5);
  // Held by shared pointer, so that the part can still be asked whether it was disposed after the
  // state change has replaced it.
  const auto corner = ui().rightBottomUI();
  EXPECT_NEAR(corner->x() + corner->width(), GameConstants::SCREEN_WIDTH, 0.5);
  EXPECT_NEAR(corner->y() + corner->height(), GameConstants::SCREEN_HEIGHT, 0.5);

  enter(GameStateConstants::DECORATE_STATE);
  ASSERT_EQ(base->numChildren(), 3) << "decoration has its own corner; the top bars stay";
  EXPECT_NE(std::dynamic_pointer_cast<DecoRightBottomUI>(ui().rightBottomUI()), nullptr);
  EXPECT_TRUE(corner->isDisposed()) << "a part taken off disposes itself";
}

TEST_F(HudTest, RefreshStepsRedrawTheirPartAndDoNothingWithoutAHud) {
  // No state has been entered yet, so there are no bars. The steps must still finish, or a batch
  // containing them would hang.
  runStep(std::make_shared<UpdateRightTopUITask>());
  runStep(std::make_shared<UpdateExpUITask>());

  enter(GameStateConstants::IN_GAME_STATE);
  gain("MN00001", 1234);
  gain("MN00002", 7);
  gain("MN00005", 3);
  gain("MN00003", 25);
  const auto& rightTop = *ui().rightTopUI();
  EXPECT_EQ(labelText(rightTop, "counttext2"), "0") << "values stay as drawn until a refresh is asked for";
  runStep(std::make_shared<UpdateRightTopUITask>());
  EXPECT_EQ(labelText(rightTop, "counttext1"), "25");
  EXPECT_EQ(labelText(rightTop, "counttext2"), "1234");
  // The third counter adds two items: 7 of MN00002 and 3 of MN00005.
  EXPECT_EQ(labelText(rightTop, "counttext3"), "10") << "cash plus event cash";
}

// The bar shows the profile picture of the costume worn, and a refresh after a change of costume
// redraws it.
TEST_F(HudTest, TheProfilePictureFollowsTheCostumeWorn) {
  enter(GameStateConstants::IN_GAME_STATE);
  const auto bar = ui().leftTopUI();
  // Compares texture objects, not pixels: the bar shows a costume if one of its direct children
  // draws the very texture of that costume's record. A record without a texture matches nothing;
  // without that condition, an image that has none either would count as a match.
  const auto showsPictureOf = [&bar](const std::string& costume) {
    const auto record = TextureDataManager::getInstance().findTextureByFilename(
        SWFDomains::USER_INTERFACE, "velku_profile_" + costume + ".png");
    for (int i = 0; i < bar->numChildren(); ++i) {
      const auto image = std::dynamic_pointer_cast<platform::Image>(bar->getChildAt(i));
      if (image && record->texture() && image->texture() == record->texture()) return true;
    }
    return false;
  };
  EXPECT_TRUE(showsPictureOf("QXCOTM0000"));
  auto& items = ItemDataManager::getInstance();
  // Changes only which costume is worn; the step after it redraws the bar. The old picture has to
  // be gone afterwards, not merely covered by the new one.
  items.setWearingCloth(std::dynamic_pointer_cast<CostumeVO>(items.findItemByCode("QXCOTM0005")));
  runStep(std::make_shared<UpdateLeftTopUITask>());
  EXPECT_TRUE(showsPictureOf("QXCOTM0005"));
  EXPECT_FALSE(showsPictureOf("QXCOTM0000"));
}

TEST_F(HudTest, TheMaterialGaugeFillsAsFarAsTheCapacityAllows) {
  // The gauge stops at 1 while the caption keeps the real amount, as in 300/200. With a capacity
  // of 0 there is nothing to divide by, so any stock reads as full and none as empty.
  const struct {
    int material, capacity;
    double ratio;
    const char* caption;
  } cases[] = {{50, 200, 0.25, "50/200"}, {300, 200, 1, "300/200"}, {7, 0, 1, "7/0"}, {0, 0, 0, "0/0"}};
  enter(GameStateConstants::IN_GAME_STATE);
  auto bar = std::dynamic_pointer_cast<MainLeftTopUI>(ui().leftTopUI());
  for (const auto& c : cases) {
    HudHooks::getInstance().materialCapacity = [&c] { return c.capacity; };
    // gain() adds to the stock, so it is emptied first; otherwise the second case would show 350
    // and not 300.
    ItemDataManager::getInstance().loseItem("IT00001", UserDataManager::getInstance().user()->material());
    gain("IT00001", c.material);
    bar->updateMaterial();
    EXPECT_DOUBLE_EQ(bar->control<UIGauge>("main_doughgauge")->ratio(), c.ratio) << c.caption;
    EXPECT_EQ(labelText(*bar, "count1Tf"), c.caption);
  }
}

TEST_F(HudTest, DecorationGradeFollowsThePointsAgainstTheCap) {
  using Grade = MainLeftTopUI::Grade;
  // The grades change at 30 % and 70 % of the cap, rounded down. The cap of 45 shows the rounding:
  // 13.5 becomes 13 and 31.5 becomes 31, so 12 is BAD, 13 is NORMAL and 31 is already GOOD.
  const struct {
    int points, cap;
    Grade grade;
  } cases[] = {{0, 10, Grade::BAD},     {2, 10, Grade::BAD},      {3, 10, Grade::NORMAL}, {6, 10, Grade::NORMAL},
               {7, 10, Grade::GOOD},    {29, 100, Grade::BAD},    {30, 100, Grade::NORMAL}, {69, 100, Grade::NORMAL},
               {70, 100, Grade::GOOD},  {12, 45, Grade::BAD},     {13, 45, Grade::NORMAL}, {31, 45, Grade::GOOD}};
  for (const auto& each : cases)
    EXPECT_EQ(MainLeftTopUI::gradeOf(each.points, each.cap), each.grade) << each.points << " of " << each.cap;

  // Set before the state is entered, because the bar reads the sum while it is being built and no
  // refresh follows.
  BakeryMapHooks::getInstance().decoPtsSum = [] { return 500; };
  enter(GameStateConstants::IN_GAME_STATE);
  const auto bar = std::dynamic_pointer_cast<MainLeftTopUI>(ui().leftTopUI());
  EXPECT_EQ(labelText(*bar, "count2Tf"), "10/10") << "points above the cap show as the cap";
  // There is one gauge for each grade, and just the one that applies is visible. 500 points
  // against a cap of 10 are full and therefore GOOD.
  EXPECT_FALSE(bar->control("main_editgaugebad")->visible());
  EXPECT_FALSE(bar->control("main_editgaugenormal")->visible());
  EXPECT_TRUE(bar->control("main_editgaugegood")->visible());
  EXPECT_DOUBLE_EQ(bar->control<UIGauge>("main_editgaugegood")->ratio(), 1.0);
}

TEST_F(HudTest, ExperienceGaugeSlidesInSevenTenthsOfASecondAndTheTopLevelReadsMax) {
  enter(GameStateConstants::IN_GAME_STATE);
  const auto bar = std::dynamic_pointer_cast<MainLeftTopUI>(ui().leftTopUI());
  const auto gauge = bar->control<UIGauge>("main_xpgauge");
  const auto box = bar->control("main_userpopup");
  ASSERT_TRUE(gauge && box);

  // Level 1 needs 18 points, so 9 fill the gauge to 0.5.
  gain("IT00002", 9);  // half of level 1
  bar->updateExp();
  // updateExp() only starts the slide; the gauge moves as the clock advances. It moves evenly, so
  // after half the time it stands at half of 0.5, which is 0.25.
  EXPECT_DOUBLE_EQ(gauge->ratio(), 0.0);
  advance(MainLeftTopUI::EXP_TWEEN_TIME / 2);
  EXPECT_NEAR(gauge->ratio(), 0.25, 1e-6);
  // The extra hundredth of a second carries the clock past the end of the slide in spite of
  // rounding, so that the final value can be compared exactly.
  advance(MainLeftTopUI::EXP_TWEEN_TIME / 2 + 0.01);
  EXPECT_DOUBLE_EQ(gauge->ratio(), 0.5);
  EXPECT_EQ(labelText(*box, "expTf"), "9/18");
  EXPECT_EQ(labelText(*bar, "LvTf"), "Lv. 1");

  // Far more than the levels require, to show that the level stops at MAX_LEVEL. The texts change
  // at once, without waiting for the slide.
  gain("IT00002", 10'000'000);
  bar->updateExp();
  EXPECT_EQ(labelText(*bar, "LvTf"), "Lv. " + std::to_string(GameConstants::MAX_LEVEL));
  EXPECT_EQ(labelText(*box, "expTf"), "MAX");
}

TEST_F(HudTest, FifteenStickersShowThePaperWhoseTapStartsTheFever) {
  enter(GameStateConstants::IN_GAME_STATE);
  const auto corner = std::dynamic_pointer_cast<MainRightBottomUI>(ui().rightBottomUI());
  EXPECT_EQ(corner->paper(), nullptr) << "no stickers, nothing to show";

  // Below the 15 stickers needed, the corner shows a bubble that cannot be tapped and that
  // disappears by itself.
  gain(MainRightBottomUI::STICKER, 5);
  runStep(std::make_shared<UpdateRightBottomUITask>());
  ASSERT_NE(corner->paper(), nullptr);
  EXPECT_FALSE(corner->paperIsTappable()) << "below 15 a bubble shows the count";
  EXPECT_EQ(labelText(*corner->paper(), "paperCntTf"), "5/15");
  advance(MainRightBottomUI::BUBBLE_TIME + 0.01);
  EXPECT_EQ(corner->paper(), nullptr) << "the bubble goes after 5 s";

  // Adds to the 5 already there, giving 30. The caption is not cut off at 15.
  gain(MainRightBottomUI::STICKER, 25);
  corner->update();
  ASSERT_TRUE(corner->paper() && corner->paperIsTappable());
  EXPECT_EQ(labelText(*corner->paper(), "paperCntTf"), "30/15");

  tapOn(*corner->paper());
  EXPECT_EQ(corner->paper(), nullptr) << "a tapped paper is gone";
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].name, "StartFeverBatch");
  const auto& fever = *started[0].param;
  EXPECT_TRUE(fever.has("target"));
  // The cost travels with the batch as an item record holding a code and a count. The tap itself
  // spends nothing.
  const auto cost = fever.get<ItemVO>("cost");
  ASSERT_NE(cost, nullptr);
  EXPECT_EQ(cost->code(), MainRightBottomUI::STICKER);
  EXPECT_EQ(cost->cnt(), GameConstants::FEVER_COST);
  EXPECT_EQ(fever.get<std::string>("desc"), std::optional<std::string>("FEVER"));

  // The recorded batch has not taken the stickers, so an update brings the paper back. Tapping it
  // does nothing until the first batch reports completion, after which the same steps start a
  // second one.
  corner->update();
  tapOn(*corner->paper());
  EXPECT_EQ(started.size(), 1u) << "the corner's batch slot is taken until the fever batch completes";
  started[0].onComplete();
  corner->update();
  tapOn(*corner->paper());
  EXPECT_EQ(started.size(), 2u);
}

TEST_F(HudTest, TheMenuButtonFlipsTheDockAndTheBanner) {
  // The banner's unit has to be configured before the banner is asked for.
  platform::Settings::getInstance().set(AdmobContext::BOTTOM_BANNER_UNIT_SETTING, "unit-bottom");
  ADMobManager::getInstance().showAdBottomCenter();
  const auto& banner = *platform::AdBannerService::getInstance().recorder();
  enter(GameStateConstants::IN_GAME_STATE);
  const auto corner = std::dynamic_pointer_cast<MainRightBottomUI>(ui().rightBottomUI());
  const auto dock = corner->control("dock");
  EXPECT_FALSE(dock->visible());
  // One button drives both: opening the dock hides the banner, closing it shows the banner again.
  tapOn(*corner->control("managementBtn"));
  EXPECT_TRUE(dock->visible());
  EXPECT_FALSE(banner.visible());
  advance(0.3);
  tapOn(*corner->control("managementBtn"));
  EXPECT_FALSE(dock->visible());
  EXPECT_TRUE(banner.visible());
  // The banner is hidden and shown again, not created a second time.
  EXPECT_EQ(banner.creations(), 1);
}

// The room holds the popup slot from the first tap until it hides: a second tap while it opens
// starts no second room.
TEST_F(HudTest, TheCharacterRoomButtonStartsOneRoomUntilItHides) {
  enter(GameStateConstants::IN_GAME_STATE);
  const auto corner = std::dynamic_pointer_cast<MainRightBottomUI>(ui().rightBottomUI());
  // The room's button sits inside the dock, which starts closed and has to be opened first.
  tapOn(*corner->control("managementBtn"));
  advance(0.3);
  const auto room = corner->control("dock")->findChildByID("characterroombtn");
  ASSERT_NE(room, nullptr);
  tapOn(*room);
  advance(0.3);
  // Time alone does not free the slot: 0.3 seconds later the tap is still ignored.
  tapOn(*room);
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].name, "ShowCharPopupBatch");
  // Calling the callback plays the part of the room being hidden.
  started[0].onComplete();
  advance(0.3);
  tapOn(*room);
  EXPECT_EQ(started.size(), 2u);
}

// The movie and companion buttons open their configured pages, and nothing while unset.
TEST_F(HudTest, TheMovieAndCompanionButtonsOpenOnlyConfiguredPages) {
  struct Case {
    const char* button;
    const char* setting;
    const char* value;
    std::vector<std::string> opened;
  };
  std::vector<std::string> opened;
  // Records the addresses in place of a browser and reports each as opened.
  platform::SystemBrowser::getInstance().setOpener([&opened](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  enter(GameStateConstants::IN_GAME_STATE);
  // The second part added on entering the game state, in the order the first test fixes.
  const auto side = std::dynamic_pointer_cast<MainRightUI>(ui().layer(UILayerConstants::BASE_UI_LAYER)->getChildAt(1));
  // The movie setting is a complete address and is opened as it stands. The companion setting is
  // only an app id, which the button turns into a store address.
  for (const Case& c : {Case{"movieBtn", MainRightUI::MOVIE_LINK_KEY, "", {}},
                        Case{"saveBtn", MainRightUI::COMPANION_ID_KEY, "", {}},
                        Case{"movieBtn", MainRightUI::MOVIE_LINK_KEY, "https://velku.test/movie", {"https://velku.test/movie"}},
                        Case{"saveBtn", MainRightUI::COMPANION_ID_KEY, "kr.velku.friend", {"market://details?id=kr.velku.friend"}}}) {
    opened.clear();
    // Set after the HUD has been built, so the button has to read the setting when it is tapped.
    platform::Settings::getInstance().set(c.setting, c.value);
    tapOn(*side->control(c.button));
    EXPECT_EQ(opened, c.opened) << c.button << " with \"" << c.value << "\"";
  }
}

TEST_F(HudTest, TheHeartFeedHoldsTheCashBoxUntilItCompletes) {
  std::vector<std::string> screens;
  // Records the screen's name and leaves its completion callback uncalled.
  HudHooks::getInstance().openScreen = [&screens](const std::string& screen, const HudHooks::Done&) {
    screens.push_back(screen);
  };
  enter(GameStateConstants::IN_GAME_STATE);
  const auto bar = std::dynamic_pointer_cast<MainRightTopUI>(ui().rightTopUI());
  tapOn(*bar->control("main_heartbox"));
  ASSERT_EQ(started.size(), 1u) << "without a stored milestone the cool-down has passed";
  EXPECT_EQ(started[0].name, "InviteFriendFeedBatch");
  const auto feed = started[0].param->get<nlohmann::json>("feedData");
  ASSERT_TRUE(feed.has_value());
  EXPECT_EQ(feed->size(), 4u);

  advance(0.3);
  // The cash box is tapped first and must open nothing; the gold box, tapped next, is not held by
  // the feed.
  tapOn(*bar->control("main_cashgoldbox2"));
  advance(0.3);
  tapOn(*bar->control("main_cashgoldbox1"));
  EXPECT_EQ(screens, std::vector<std::string>{"FreeShopPopup"}) << "only the gold box opens while the feed runs";
  started[0].onComplete();
  advance(0.3);
  // With the feed complete, the cash box adds the second screen, even though the first one never
  // reported that it was closed.
  tapOn(*bar->control("main_cashgoldbox2"));
  EXPECT_EQ(screens.size(), 2u);
}

TEST_F(HudTest, VisitingAFriendShowsTheDropDownForGoodAndOffersNoPoints) {
  UserVO friendRecord;
  friendRecord.setNickname("이웃집");
  // The hook hands out the address of a local record, which therefore has to outlive the visit.
  // Both hooks are set before the state is entered, since the bar reads them while it is being
  // built.
  BakeryMapHooks::getInstance().owner = [&friendRecord] { return &friendRecord; };
  BakeryMapHooks::getInstance().decoPtsSum = [] { return 8; };
  enter(GameStateConstants::VISIT_FRIEND);
  const auto bar = std::dynamic_pointer_cast<MainLeftTopUI>(ui().leftTopUI());
  const auto box = bar->control("main_userpopup");
  EXPECT_TRUE(box->visible());
  // The box hangs directly below the user box, its top edge at that box's height.
  EXPECT_FLOAT_EQ(box->y(), bar->control("main_userbox")->height());
  EXPECT_EQ(labelText(*box, "nameTf"), "이웃집");
  // The bakery on show has 8 points, but they belong to the friend, so the player's own record
  // stays at 0.
  EXPECT_EQ(UserDataManager::getInstance().user()->maxDecoPts(), 0);

  // With the player as owner, the same 8 points do reach the record, and the drop-down starts
  // closed.
  BakeryMapHooks::getInstance().owner = [] { return UserDataManager::getInstance().user().get(); };
  enter(GameStateConstants::IN_GAME_STATE);
  EXPECT_FALSE(ui().leftTopUI()->findChildByID("main_userpopup")->visible());
  EXPECT_EQ(UserDataManager::getInstance().user()->maxDecoPts(), 8) << "the own bakery offers its points";
}

}  // namespace
}  // namespace velku
