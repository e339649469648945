/*
 * Follows a recipe study from the list of ready recipes through the study popup to the batches
 * that pay, draw and raise the level, and covers the letters that raise a recipe without a draw.
 * Experience decides whether a recipe is listed, and a seeded random source decides whether a
 * study succeeds. The recipes, the stock, the random source and the popup layer are shared
 * singletons. Each test therefore sets level, experience and money first, opens the popups next
 * and seeds just before the tap that draws.
 */
#include <algorithm>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "batch/letter/LetterSteps.h"
#include "batch/production/RecipeStudyBatches.h"
#include "data/QuestDataManager.h"
#include "data/TextDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/PackageFiles.h"
#include "data/letter/LetterConst.h"
#include "data/letter/LetterDataManager.h"
#include "data/letter/LetterVO.h"
#include "game/production/MachineScreenFixture.h"
#include "platform/core/Logger.h"
#include "platform/core/RandomSource.h"
#include "platform/display/DisplayEvent.h"
#include "view/ui/UIScrollLister.h"
#include "view/ui/UITabMenu.h"
#include "view/ui/levelup/NewRecipeUnlockPopup.h"
#include "view/ui/popup/GenericDialogs.h"
#include "view/ui/production/BreadUpgradePopup.h"
#include "view/ui/production/RecipeStudySuccessPopup.h"
#include "view/ui/production/UpgradeBreadSelectPopup.h"

namespace velku::test {
namespace {

// The shipped chain: butter bread opens the cookie, which opens the cake; the cake opens nothing.
// Every recipe's grade-2 row asks 12000 gold or 10 cash at 80 % (70 % free).
constexpr const char* BREAD = "QXBREAD0022";
constexpr const char* COOKIE = "QXBREAD0023";
constexpr const char* CAKE = "QXBREAD0024";

// Starts without gold and cash, so a test that pays states the exact sum it has. The helpers set
// recipes directly, open the popups as a player would see them and read back toasts, stars and
// saved levels.
class RecipeStudyTest : public MachineScreenTest {
 protected:
  void SetUp() override {
    MachineScreenTest::SetUp();
    setStock("MN00001", 0);
    setMoney(0, 0);
  }
  static BreadGroupPtr recipe(const std::string& code) {
    return std::dynamic_pointer_cast<BreadGroupVO>(ItemDataManager::getInstance().findItemByCode(code));
  }
  // Writes the count itself, with no difference to work out. The item is used unchecked, so the
  // code has to exist in the catalogue.
  static void setStock(const std::string& code, int count) { ItemDataManager::getInstance().findItemByCode(code)->setCnt(count); }
  static BreadGroupPtr prepare(const std::string& code, int level, int exp) {
    // This is the catalogue's own recipe, so the new level and experience are what the list and
    // the batches see. The returned pointer shows later changes too.
    const BreadGroupPtr group = recipe(code);
    group->setLevel(level);
    group->setExp(exp);
    return group;
  }
  // Seeds the draws so that the next one is below (or not below) that chance.
  static void nextDrawSucceedsAt(int percent, bool succeeds) {
    platform::RandomSource& random = platform::RandomSource::getInstance();
    for (std::uint32_t seed = 1;; ++seed) {
      random.seed(seed);
      // Testing a seed uses up its first draw, so the seed is set again to make that draw the next
      // one. Call this last before the tap, because a draw in between would take the prepared
      // number. The chance has to lie strictly between 0 and 100: at 0 no seed can succeed and at
      // 100 none can fail, and the search would not end.
      if ((random.nextReal() < percent / 100.0) == succeeds) return random.seed(seed);
    }
  }
  static std::vector<std::string> codes(const std::vector<BreadGroupPtr>& recipes) {
    std::vector<std::string> found;
    for (const auto& each : recipes) found.push_back(each->code());
    return found;
  }
  static std::shared_ptr<UpgradeBreadSelectPopup> openList() {
    auto list = std::make_shared<UpgradeBreadSelectPopup>();
    // Adds the list straight to the layer and does not wait; a caller that goes on to tap lets
    // some time run first.
    RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, list);
    return list;
  }
  static std::vector<std::shared_ptr<UpgradeBreadDP>> cards(const UpgradeBreadSelectPopup& list) {
    std::vector<std::shared_ptr<UpgradeBreadDP>> found;
    const auto lister = std::dynamic_pointer_cast<UIScrollLister>(list.findChildByID("inpanelhlister"));
    // The lister is used unchecked, so a wrong id crashes here, while an empty tab simply gives no
    // cards.
    for (int i = 0; i < lister->numItems(); ++i) found.push_back(std::dynamic_pointer_cast<UpgradeBreadDP>(lister->getItemAt(i)));
    return found;
  }
  // Opens the list and the study popup of its first card.
  std::shared_ptr<BreadUpgradePopup> openStudy() {
    const auto list = openList();
    runFor(0.1);
    const auto shown = cards(*list);
    // Null means that no recipe was ready, so callers assert the result before they use it.
    if (shown.empty()) return nullptr;
    tap(*shown.front(), UpgradeBreadDP::UPGRADE_BUTTON);
    runFor(AbstractPopup::POP_IN_TIME + 0.1);
    return list->studyPopup();
  }
  static std::vector<std::string> toasts() {
    std::vector<std::string> texts;
    const auto layer = RootUI::getInstance().layer(UILayerConstants::POPUP_LAYER);
    // The layer is read from bottom to top and other popups are skipped, so back() is the topmost
    // toast even when another popup lies over it.
    for (int i = 0; i < layer->numChildren(); ++i) {
      const auto toast = std::dynamic_pointer_cast<ToastPopup>(layer->getChildAt(i));
      if (toast) texts.push_back(label(*toast, "descTf1"));
    }
    return texts;
  }
  static std::string said(const std::string& key) { return TextDataManager::getInstance().getText(key); }
  // Reads the save slot and not the recipe in memory, which shows that a new level was really
  // stored.
  static nlohmann::json savedLevel(const std::string& code) { return slot("bread")[code]["level"]; }
  static std::string stars(const AbstractUIComp& popup) {
    std::string shown;
    for (int i = 1; i <= 5; ++i) {
      const auto star = popup.findChildByID("star_active" + std::to_string(i));
      // Level 1 reads "*oooo". A star that is missing counts as unlit, and a visible star counts
      // as lit whatever its scale.
      shown += star && star->visible() ? '*' : 'o';
    }
    return shown;
  }
  // Runs one step on its own with the parameters.
  static BatchParamPtr runStep(BatchTaskPtr step, BatchParamPtr param) {
    auto batch = std::make_shared<BatchProcessManager>();
    batch->addBatchProcess(std::move(step));
    // The results are read from the same parameters as soon as this returns, so it suits steps
    // that finish inside startBatch.
    batch->startBatch(param);
    return param;
  }
};

TEST_F(RecipeStudyTest, ARecipeIsListedOnceItsExperienceReachesItsLevelsThreshold) {
  struct Case {
    int level;
    int exp;
    bool listed;
  };
  // Butter bread studies from level 1 at 20, from level 2 at 40; level 5 is the top.
  const Case cases[] = {{1, 19, false}, {1, 20, true}, {2, 39, false}, {2, 45, true}, {5, 500, false}};
  for (const Case& c : cases) {
    prepare(BREAD, c.level, c.exp);
    const auto ready = codes(UpgradeBreadSelectPopup::readyRecipes());
    // Counting, where a search would do for presence, also catches a recipe that is listed twice.
    EXPECT_EQ(std::count(ready.begin(), ready.end(), BREAD), c.listed ? 1 : 0) << c.level << " " << c.exp;
  }
}

TEST_F(RecipeStudyTest, ARecipeWithNoRowAfterItsLevelIsNeverListedAndIsNamedInAWarning) {
  // The shipped table with butter bread cut to its first three grade rows.
  nlohmann::json table = *LoadTableTask::read(LoadTableTask::package(std::string(PackageFiles::BREAD_DATA)));
  nlohmann::json kept = nlohmann::json::array();
  for (const auto& row : table["Bread"])
    if (row["code"] != BREAD || row["grade"].get<int>() <= 3) kept.push_back(row);
  table["Bread"] = kept;
  ItemDataManager::getInstance().loadBreadFromJson(table);
  // Three rows are left, so level 2 still has a next row and level 3 has none.
  ASSERT_EQ(recipe(BREAD)->breads().size(), 3u);
  std::vector<std::string> warnings;
  // The sink writes into a local vector by reference. It has to be taken off before the test
  // returns.
  platform::Logger::setSink([&warnings](platform::LogLevel level, std::string_view, std::string_view message) {
    if (level == platform::LogLevel::Warning) warnings.emplace_back(message);
  });
  const auto listed = [] {
    const auto ready = codes(UpgradeBreadSelectPopup::readyRecipes());
    return std::count(ready.begin(), ready.end(), BREAD);
  };

  const BreadGroupPtr bread = prepare(BREAD, 2, 0);
  // Experience equal to the threshold is already enough.
  bread->setExp(bread->maxExp());
  EXPECT_EQ(listed(), 1) << "level 2 studies toward the third row";
  EXPECT_TRUE(warnings.empty());
  bread->setLevel(3);
  // Five past the threshold rules out missing experience, which leaves the absent fourth row as
  // the reason for not being listed.
  bread->setExp(bread->maxExp() + 5);
  EXPECT_EQ(listed(), 0) << "past level 3's threshold with no fourth row";
  // Taken off before the ASSERT below, which could otherwise leave the test with the sink still in
  // place.
  platform::Logger::setSink(nullptr);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find(BREAD), std::string::npos) << warnings[0];
}

TEST_F(RecipeStudyTest, TheListShowsTheReadyRecipesOfItsTabAndItsHeader) {
  prepare(BREAD, 1, 20);
  prepare(COOKIE, 1, 30);  // not available: butter bread is below level 4
  setStock("MN00001", 777);
  setMoney(3, 4);
  setStock("MN00003", 9);
  const auto list = openList();
  ASSERT_EQ(cards(*list).size(), 1u);
  const auto card = cards(*list).front();
  EXPECT_EQ(card->name(), std::string("DP_") + BREAD);
  EXPECT_EQ(label(*card, "nameTf"), "버터 식빵");
  EXPECT_EQ(stars(*card), "*oooo");
  EXPECT_EQ(label(*list, "counttext1"), "9");
  // Cash and event cash are shown as one sum: 3 and 4 give 7.
  EXPECT_EQ(label(*list, "counttext2"), "7");
  EXPECT_EQ(label(*list, "counttext3"), "777");
  list->changeTab("tab2");
  // Butter bread belongs to tab1, so the same ready recipe must not turn up here.
  EXPECT_TRUE(cards(*list).empty());
  // A tap on the card away from its study button opens nothing.
  list->changeTab("tab1");
  tap(*cards(*list).front(), "nameTf");
  EXPECT_EQ(list->studyPopup(), nullptr);
}

TEST_F(RecipeStudyTest, AnEmptyListSaysSoOnceWhenItOpens) {
  prepare(BREAD, 1, 0);
  const auto list = openList();
  EXPECT_EQ(toasts(), std::vector<std::string>{said(UpgradeBreadSelectPopup::NOTHING_READY_TEXT)});
  // The empty tabs are visited and the first one is opened again, yet the toast belongs to the
  // opening of the list and must not repeat.
  for (const char* tab : {"tab2", "tab3", "tab1"}) list->changeTab(tab);
  EXPECT_EQ(toasts().size(), 1u);
}

TEST_F(RecipeStudyTest, TheStudyPopupShowsACopyOfTheRecipeWithTheNextLevelsPrices) {
  prepare(BREAD, 1, 25);
  const auto study = openStudy();
  ASSERT_TRUE(study);
  // The popup works on its own copy, which has to start with the same level and experience as the
  // catalogue's recipe.
  EXPECT_NE(study->recipe(), recipe(BREAD));
  EXPECT_EQ(study->recipe()->level(), 1);
  EXPECT_EQ(study->recipe()->exp(), 25);
  EXPECT_EQ(label(*study->findChildByID("goldBtn"), "studygoldTf"), "12000");
  EXPECT_EQ(label(*study->findChildByID("cashBtn"), "studycashTf"), "10");
  const auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(study->findChildByID("dpHolder"));
  ASSERT_EQ(holder->numChildren(), 1);
  EXPECT_TRUE(std::dynamic_pointer_cast<NotSelectedBreadDP>(holder->getChildAt(0)));
  // The card in the holder is there to be looked at and must not take taps of its own.
  EXPECT_FALSE(holder->getChildAt(0)->touchable());
  tap(*study, "backbtn");
  EXPECT_EQ(study->parent(), nullptr);
}

TEST_F(RecipeStudyTest, AGoldStudyPaysAndRaisesTheLevelOnASuccessfulDraw) {
  struct Case {
    bool succeeds;
    int level;
    const char* sound;
    const char* toast;
  };
  const Case cases[] = {{true, 2, RecipeStudyDraw::SUCCESS_SOUND, "#UPGRADE_MSG_000009"},
                        {false, 1, RecipeStudyDraw::FAILURE_SOUND, "#UPGRADE_MSG_000010"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.succeeds);
    // Popups of the previous case are cleared, so the toasts and the list read below belong to
    // this one.
    RootUI::getInstance().removeObjectsAtLayer(UILayerConstants::POPUP_LAYER);
    prepare(BREAD, 1, 45);
    setStock("MN00001", 12000);
    const auto study = openStudy();
    ASSERT_TRUE(study);
    // Seeded after the popup is open, so that nothing drawn while opening can use up the prepared
    // number.
    nextDrawSucceedsAt(80, c.succeeds);
    tap(*study, "goldBtn");
    // The price is gone in both cases: a failed draw gives nothing back.
    EXPECT_EQ(stock("MN00001"), 0);
    EXPECT_EQ(recipe(BREAD)->level(), c.level);
    EXPECT_EQ(savedLevel(BREAD), c.succeeds ? nlohmann::json(2) : slot("bread")[BREAD]["level"]);
    EXPECT_TRUE(playing(c.sound));
    EXPECT_EQ(toasts().back(), said(c.toast));
    EXPECT_EQ(study->parent(), nullptr) << "the popup closes with its batch";
    // At level 2 with 45 experience the recipe is ready again; after a failure still at level 1.
    EXPECT_EQ(codes(UpgradeBreadSelectPopup::readyRecipes()), std::vector<std::string>{BREAD});
  }
}

TEST_F(RecipeStudyTest, ACashStudyTakesEventCashFirst) {
  prepare(BREAD, 1, 20);
  // The price of 10 is met by the 6 event cash and 4 of the cash, so both end at 0.
  setMoney(4, 6);
  const auto study = openStudy();
  ASSERT_TRUE(study);
  nextDrawSucceedsAt(80, true);
  tap(*study, "cashBtn");
  EXPECT_EQ(stock("MN00002"), 0);
  EXPECT_EQ(stock("MN00005"), 0);
  EXPECT_EQ(recipe(BREAD)->level(), 2);
}

TEST_F(RecipeStudyTest, TooLittleGoldDrawsNothingAndShowsTheGoldToast) {
  prepare(BREAD, 1, 20);
  // One gold short of the price of 12000.
  setStock("MN00001", 11999);
  const auto study = openStudy();
  ASSERT_TRUE(study);
  platform::RandomSource::getInstance().seed(5);
  // Looks at the first number of seed 5 and then seeds again. If the study draws, the number read
  // after the tap is the second one and the comparison fails.
  const double firstDraw = platform::RandomSource::getInstance().nextReal();
  platform::RandomSource::getInstance().seed(5);
  tap(*study, "goldBtn");
  EXPECT_EQ(stock("MN00001"), 11999);
  EXPECT_EQ(recipe(BREAD)->level(), 1);
  EXPECT_EQ(platform::RandomSource::getInstance().nextReal(), firstDraw) << "no draw was made";
  // The batch went on through its quest steps to the error step.
  EXPECT_EQ(toasts().back(), said("#UI_TEXT_000134"));
  EXPECT_EQ(study->parent(), nullptr);
}

TEST_F(RecipeStudyTest, TwoTapsOnAPayButtonStudyOnce) {
  prepare(BREAD, 1, 60);
  // Enough for two studies at 12000, and 60 experience is past the thresholds of levels 1 and 2.
  // Neither money nor experience can therefore be what stops the second tap.
  setStock("MN00001", 24000);
  const auto study = openStudy();
  ASSERT_TRUE(study);
  nextDrawSucceedsAt(80, true);
  // The study's toast appears while its batch runs: the button is tapped again then.
  const platform::Rectangle button = study->findChildByID("goldBtn")->getBounds(stage.get());
  bool tappedDuring = false;
  RootUI::getInstance().layer(UILayerConstants::POPUP_LAYER)->addEventListener(platform::DisplayEvent::ADDED, [&](platform::Event&) {
    // The first object added triggers the second tap. The flag is set before tapping, so anything
    // that tap might add cannot start another round.
    if (tappedDuring) return;
    tappedDuring = true;
    EXPECT_TRUE(study->runningStudy());
    // Begin and end are both sent inside the listener, so the whole tap happens while
    // runningStudy() is still set.
    stage->touchProcessor().onTouch(2, platform::TouchPhase::BEGAN, button.x + 5, button.y + 5);
    stage->touchProcessor().onTouch(2, platform::TouchPhase::ENDED, button.x + 5, button.y + 5);
  });
  tap(*study, "goldBtn");
  EXPECT_TRUE(tappedDuring);
  // One payment: 24000 less 12000.
  EXPECT_EQ(stock("MN00001"), 12000);
  EXPECT_EQ(recipe(BREAD)->level(), 2);
}

TEST_F(RecipeStudyTest, AStudyOfARecipeThatIsNoLongerReadyIsRefused) {
  prepare(BREAD, 1, 20);
  setStock("MN00001", 12000);
  const auto study = openStudy();
  ASSERT_TRUE(study);
  // Changes the popup's copy and leaves the catalogue's recipe at 20. With 19, one below level 1's
  // threshold, the refusal shows that the pay button checks the copy again before any gold is
  // taken.
  study->recipe()->setExp(19);
  tap(*study, "goldBtn");
  EXPECT_EQ(stock("MN00001"), 12000);
  EXPECT_EQ(toasts().back(), said(BreadUpgradePopup::NOT_READY_TEXT));
  EXPECT_EQ(study->parent(), nullptr);
}

TEST_F(RecipeStudyTest, ReachingLevelFourRevealsTheNextRecipeAboveTheToast) {
  struct Case {
    const char* code;
    const char* next;
  };
  // The cookie follows butter bread, so reaching level 4 announces it. Nothing follows the cake,
  // so the same step must bring the toast alone.
  const Case cases[] = {{BREAD, COOKIE}, {CAKE, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    RootUI::getInstance().removeObjectsAtLayer(UILayerConstants::POPUP_LAYER);
    // The cake is available once the cookie before it has reached level 4.
    prepare(COOKIE, c.next ? 1 : 4, 0);
    prepare(c.code, 3, 80);
    setStock("MN00001", 36000);
    const auto list = openList();
    // The cake is listed under tab3, while the list opens on butter bread's tab.
    list->changeTab(c.next ? "tab1" : "tab3");
    ASSERT_EQ(cards(*list).size(), 1u);
    tap(*cards(*list).front(), UpgradeBreadDP::UPGRADE_BUTTON);
    runFor(AbstractPopup::POP_IN_TIME + 0.1);
    // A draw below 0.6 wins at any row chance of 60 % or more.
    nextDrawSucceedsAt(60, true);
    tap(*list->studyPopup(), "goldBtn");
    EXPECT_EQ(recipe(c.code)->level(), 4);
    // The notice lies above this toast. toasts() skips it, so back() still gives the result of the
    // study.
    EXPECT_EQ(toasts().back(), said("#UPGRADE_MSG_000009"));
    const auto notice = topPopup<NewRecipeUnlockPopup>();
    EXPECT_EQ(notice != nullptr, c.next != nullptr);
    if (c.next) {
      EXPECT_TRUE(recipe(c.next)->isVisible());
    }
  }
}

TEST_F(RecipeStudyTest, TheDrawFollowsTheRowsChanceAndNeverPassesTheTopLevel) {
  struct Case {
    bool free;
    int percent;
    int level;
    bool succeeds;
  };
  const Case cases[] = {{false, 0, 1, false}, {false, 100, 1, true}, {true, 0, 1, false},
                        {true, 100, 1, true}, {false, 100, 5, false}, {true, 100, 5, false}};
  for (const Case& c : cases) {
    const BreadGroupPtr group = prepare(BREAD, c.level, 0);
    // Rows count from zero, so the index equal to the level is the next level's row: level 1 takes
    // index 1, the grade 2 row. Level 5 has no next row and takes the last one, index 4.
    const BreadPtr row = group->breads().at(std::min(c.level, 4));
    // The chances are changed in the shared row, so the old values are kept here and put back
    // after the seeds.
    const int paid = row->goldUpgradeProb();
    const int freeChance = row->snsUpgradeProb();
    row->setGoldUpgradeProb(c.percent);
    row->setSnsUpgradeProb(c.percent);
    // Chances of 0 and 100 must give the same answer whatever number is drawn, so twenty different
    // draws are tried. At level 5 even 100 must fail.
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
      platform::RandomSource::getInstance().seed(seed);
      auto param = std::make_shared<BatchParam>();
      param->set(BatchParameterType::BREAD, row);
      // The paid step finds RESULT as a payment that went through would leave it. The free step
      // gets none and has to set it itself, which the last check of the loop confirms.
      if (!c.free) param->set(BatchParameterType::RESULT, true);
      const BatchTaskPtr step = c.free ? BatchTaskPtr(std::make_shared<BreadUpgradeSNSFeedTask>())
                                       : BatchTaskPtr(std::make_shared<UpgradeBreadWithMoneyTask>());
      runStep(step, param);
      EXPECT_EQ(param->get<bool>(BatchParameterType::UPGRADE_RESULT), c.succeeds)
          << c.free << " " << c.percent << " " << c.level << " seed " << seed;
      EXPECT_EQ(param->get<bool>(BatchParameterType::RESULT), true);
    }
    row->setGoldUpgradeProb(paid);
    row->setSnsUpgradeProb(freeChance);
  }
}

TEST_F(RecipeStudyTest, AFreeStudyAfterAVideoPaysNothing) {
  prepare(BREAD, 1, 20);
  setStock("MN00001", 500);
  auto param = std::make_shared<BatchParam>();
  // The batch is given the row of the level to be reached, here the grade 2 row.
  param->set(BatchParameterType::BREAD, recipe(BREAD)->nextBread());
  param->set(BatchParameterType::FEED_DATA, nlohmann::json::array({"a", "b", "c", ""}));
  // The free study draws against the row's free chance of 70 and not the paid 80.
  nextDrawSucceedsAt(70, true);
  std::make_shared<UpgradeBreadWithFeedBatch>()->startBatch(param);
  EXPECT_EQ(recipe(BREAD)->level(), 2);
  EXPECT_EQ(savedLevel(BREAD), 2);
  // The 500 gold would not cover the price of 12000, and the study succeeds without touching it.
  EXPECT_EQ(stock("MN00001"), 500);
  EXPECT_EQ(toasts().back(), said("#UPGRADE_MSG_000009"));
}

TEST_F(RecipeStudyTest, TheFreeStudyShowsItsNoticeAndChangesNothingWithoutAVideo) {
  prepare(BREAD, 1, 20);
  setStock("MN00001", 12000);
  const auto study = openStudy();
  ASSERT_TRUE(study);
  tap(*study, "friendBtn");
  // The constant is compared as it stands and not through said(), since it holds the shown text
  // and not a key.
  ASSERT_EQ(toasts(), std::vector<std::string>{BreadUpgradePopup::FREE_STUDY_TEXT});
  const auto notice = topPopup<ToastPopup>();
  // The notice pops in like other popups, so it is given that time before it is tapped.
  runFor(AbstractPopup::POP_IN_TIME + 0.1);
  tap(*notice, "descTf1");
  EXPECT_TRUE(toasts().empty());
  EXPECT_EQ(recipe(BREAD)->level(), 1);
  EXPECT_EQ(stock("MN00001"), 12000);
  EXPECT_EQ(study->parent() != nullptr, true) << "the popup waits for a video that never comes";
}

TEST_F(RecipeStudyTest, AStudySuccessLetterRaisesTheRecipeAndSavesIt) {
  struct Case {
    int level;
    const char* starsAtOnce;
    int newLevel;
    bool notice;
  };
  // Level 3 rises to 4 and reveals the cookie, and level 4 rises to 5 without a notice. Level 5
  // stays at 5, yet its letter still brings the success popup with five stars.
  const Case cases[] = {{3, "****o", 4, true}, {4, "*****", 5, false}, {5, "*****", 5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    RootUI::getInstance().removeObjectsAtLayer(UILayerConstants::POPUP_LAYER);
    // Hidden again for each case, because the first one reveals the cookie and would decide the
    // checks of the others.
    recipe(COOKIE)->setIsVisible(false);
    prepare(BREAD, c.level, 0);
    auto letter = std::make_shared<LetterVO>(nlohmann::json{{"mtyp", LetterAttachmentType::UPGRADE_SUCCESS}, {"Cnt", BREAD}});
    auto param = std::make_shared<BatchParam>();
    param->set(BatchParameterType::LETTER, letter);
    std::make_shared<ReceiveLetterAttachmentBatch>()->startBatch(param);
    EXPECT_EQ(recipe(BREAD)->level(), c.newLevel);
    EXPECT_EQ(savedLevel(BREAD), c.newLevel);
    EXPECT_EQ(param->get<BreadVO>(BatchParameterType::BREAD), recipe(BREAD)->currentBread());
    const auto success = topPopup<RecipeStudySuccessPopup>();
    ASSERT_TRUE(success || c.notice);
    // When the notice is on top, topPopup's cast gives null. The success popup was added first to
    // the layer cleared at the start of the case, so it is found at index 0.
    const auto popup = success ? success : std::dynamic_pointer_cast<RecipeStudySuccessPopup>(
                                               RootUI::getInstance().layer(UILayerConstants::POPUP_LAYER)->getChildAt(0));
    ASSERT_TRUE(popup);
    // The new star is already visible and counted here, although its scale stays at 0 until it
    // grows.
    EXPECT_EQ(stars(*popup), c.starsAtOnce);
    EXPECT_EQ(label(*popup, "descTf"), "레시피 연구에 성공");
    EXPECT_EQ(topPopup<NewRecipeUnlockPopup>() != nullptr, c.notice);
    EXPECT_EQ(recipe(COOKIE)->isVisible(), c.notice);
    // The new star grows in after two seconds.
    const auto star = popup->findChildByID("star_active" + std::to_string(c.newLevel));
    runFor(RecipeStudySuccessPopup::STAR_DELAY);
    // At the end of the delay the star has not begun to grow; the extra 0.1 seconds below carry it
    // past the end of its growth.
    EXPECT_NEAR(star->scaleX(), 0, 1e-6);
    runFor(RecipeStudySuccessPopup::STAR_GROW_TIME + 0.1);
    EXPECT_NEAR(star->scaleX(), 1, 1e-6);
  }
}

TEST_F(RecipeStudyTest, ALetterForAnUnknownRecipeRaisesNothing) {
  prepare(BREAD, 2, 0);
  auto letter = std::make_shared<LetterVO>(nlohmann::json{{"mtyp", LetterAttachmentType::UPGRADE_SUCCESS}, {"Cnt", "QXBREAD9999"}});
  auto param = std::make_shared<BatchParam>();
  param->set(BatchParameterType::LETTER, letter);
  std::make_shared<ReceiveLetterAttachmentBatch>()->startBatch(param);
  EXPECT_EQ(recipe(BREAD)->level(), 2);
  // A code that the catalogue does not hold ends the batch without a success popup, and the recipe
  // that was prepared keeps its level.
  EXPECT_EQ(topPopup<RecipeStudySuccessPopup>(), nullptr);
}

TEST_F(RecipeStudyTest, AcceptingAHelpRequestEndsWithAResultAndGainsNothing) {
  LetterDataManager& store = LetterDataManager::getInstance();
  auto request = std::make_shared<LetterVO>(nlohmann::json{{"sn", "help-1"}, {"s_userid", "친구"}, {"message", "도와줘"}});
  store.receiveRequest(request);
  auto param = std::make_shared<BatchParam>();
  param->set(BatchParameterType::LETTER, request);
  BatchParamPtr done;
  std::make_shared<AcceptUpgradeHelpRequestBatch>()->startBatch(param, [&done](BatchParamPtr result) { done = result; });
  // Set by the completion callback, so a pointer here means that the batch ran to its end inside
  // startBatch. Without it the checks below would read through null.
  ASSERT_TRUE(done);
  EXPECT_EQ(done->get<bool>(BatchParameterType::RESULT), true);
  // The key itself must be absent; a gain that is present but empty would fail here.
  EXPECT_FALSE(done->has(BatchParameterType::GAIN));
}

}  // namespace
}  // namespace velku::test
