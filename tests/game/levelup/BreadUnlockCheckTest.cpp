/*
 * Runs the recipe announcement task in a batch of its own and compares the codes on the notice
 * with expected lists. SetUp() swaps the shipped recipes for a small table whose codes tell the
 * level, points or ownership under test. Each step then puts level and decoration points into the
 * shared user data, and check() starts the batch, reads the notice and closes it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "batch/levelup/LevelUpBatch.h"
#include "data/constants/BatchParameterType.h"
#include "data/vo/UserVO.h"
#include "game/levelup/LevelUpFixture.h"
#include "view/ui/AbstractDP.h"
#include "view/ui/UIScrollLister.h"
#include "view/ui/levelup/BreadUnlockPopup.h"

namespace velku::test {
namespace {

// Recipes built on the first shipped row: free unless a price is given, without a previous recipe
// unless one is named.
class BreadUnlockCheckTest : public RewardScreenTest {
 protected:
  void SetUp() override {
    RewardScreenTest::SetUp();
    useShippedPopupLayouts({BreadUnlockPopup::LAYOUT});
    useShippedItemLayouts({"purple_lvup_reward_dp.json"});
    nlohmann::json table = shipped("package/BreadData.json");
    // This is a copy, not a reference, because the next statement replaces the array it comes
    // from.
    const nlohmann::json first = table["Bread"][0];
    table["Bread"] = nlohmann::json::array();
    const auto add = [&table, &first](const std::string& code, int blv, int decoPts, int cash = 0, const std::string& next = "") {
      nlohmann::json row = first;
      // Fields not named here keep the values of the shipped row.
      row.update({{"code", code}, {"title", code}, {"blv", blv}, {"decoPts", decoPts}, {"buycash", cash}, {"nextBread", next}});
      table["Bread"].push_back(row);
    };
    add("PARENT", 1, 0, 0, "CHILD");
    add("CHILD", 1, 0);
    add("LV5", 5, 0);
    add("LV6", 6, 0);
    add("DECO50", 1, 50);
    add("DECO120", 1, 120);
    add("DECO140_OWNED", 1, 140, 5);
    add("DECO150_PRICED", 1, 150, 5);
    add("DECO200", 1, 200);
    ItemDataManager::getInstance().loadBreadFromJson(table);
    ItemDataManager::getInstance().findItemByCode("PARENT")->setCnt(0);
    std::dynamic_pointer_cast<BreadGroupVO>(ItemDataManager::getInstance().findItemByCode("PARENT"))->setLevel(3);
    // Same price as DECO150_PRICED, but one is owned, so the pair shows that ownership stands in
    // for being free.
    ItemDataManager::getInstance().findItemByCode("DECO140_OWNED")->setCnt(1);
  }
  // Runs the check at the player's level and returns the recipes of the notice it showed.
  static std::vector<std::string> check(int previousLevel) {
    auto batch = std::make_shared<BatchProcessManager>();
    batch->addBatchProcess(std::make_shared<CheckBreadUnlockTask>(previousLevel));
    batch->startBatch(std::make_shared<BatchParam>());
    std::vector<std::string> codes;
    // Read straight after startBatch(), so the task has to finish within that call. Without a
    // notice the result is an empty list.
    const auto notice = topPopup<BreadUnlockPopup>();
    if (!notice) return codes;
    const auto lister = std::dynamic_pointer_cast<UIScrollLister>(notice->findChildByID("unlockLister"));
    for (int i = 0; i < lister->numItems(); ++i)
      codes.push_back(std::dynamic_pointer_cast<AbstractDP>(lister->getItemAt(i))->valueObject()->code());
    // The notice has to be gone before the next call, or topPopup() would return it again and its
    // recipes would count for a step that announces nothing.
    advance(AbstractPopup::POP_IN_TIME + 0.01);
    notice->back();
    return codes;
  }
  static UserVO& user() { return *UserDataManager::getInstance().user(); }
};

TEST_F(BreadUnlockCheckTest, AnnouncesTheRecipesJustReachedByLevelOrDecorationThatAreOwnedOrFree) {
  struct Step {
    std::string name;
    int level;
    int previousLevel;
    int prevDecoPts;
    int maxDecoPts;
    std::vector<std::string> announced;
  };
  // For 100 -> 150, DECO50 lies below the old points and DECO200 above the new ones.
  // DECO150_PRICED is reached but neither free nor owned, which leaves DECO120 and DECO140_OWNED.
  const std::vector<Step> steps = {
      {"level-up 4 -> 5", 5, 4, 0, 0, {"LV5"}},
      {"leaving decorate mode afterwards", 5, 5, 0, 0, {}},
      {"a jump 4 -> 6 names level 6 only", 6, 4, 0, 0, {"LV6"}},
      {"decoration 100 -> 150", 6, 6, 100, 150, {"DECO120", "DECO140_OWNED"}},
      {"again without a rise", 6, 6, 150, 150, {}},
      {"after a restart the noted points are 0", 6, 5, 0, 150, {"LV6", "DECO50", "DECO120", "DECO140_OWNED"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    setLevel(step.level);
    user().setPrevDecoPts(step.prevDecoPts);
    user().setMaxDecoPts(step.maxDecoPts);
    EXPECT_EQ(check(step.previousLevel), step.announced);
  }
}

TEST_F(BreadUnlockCheckTest, AFailedBatchAnnouncesNothing) {
  setLevel(5);
  auto batch = std::make_shared<BatchProcessManager>();
  batch->addBatchProcess(std::make_shared<CheckBreadUnlockTask>(4));
  auto param = std::make_shared<BatchParam>();
  // The same rise from 4 to 5 announces LV5 in the test above, so the empty layer comes from this
  // result alone.
  param->set(BatchParameterType::RESULT, false);
  batch->startBatch(param);
  EXPECT_EQ(popups()->numChildren(), 0);
}

}  // namespace
}  // namespace velku::test
