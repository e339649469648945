/*
 * Builds a small recipe table and checks how ItemDataManager turns flat rows into recipes, chains
 * and unlocks them, and saves, restores and copies them. Rows that share a code become one
 * BreadGroupVO, which holds a row per grade and keeps the level and experience. The fixture loads
 * the table again for each test. The tests work on the manager's own objects, so a level set
 * through recipe() shows up in the manager's lists.
 */
#include <gtest/gtest.h>

#include "data/ItemDataManager.h"
#include "game/data/DataFixtures.h"
#include "support/TestSupport.h"

namespace velku {
namespace {

using nlohmann::json;

// Makes one table row whose values follow from the grade: grade 2 gives "Pexp" 40 and the text
// "12" as "saleprice". Keys in extra replace the generated ones, because update() overwrites.
json row(const std::string& code, int grade, json extra = json::object()) {
  json r = {{"code", code}, {"title", code + "-" + std::to_string(grade)}, {"grade", grade}, {"type", grade == 1 ? "bread" : ""},
            {"Pexp", 20 * grade}, {"saleprice", std::to_string(10 + grade)}};
  r.update(extra);
  return r;
}

class Breads : public test::CleanStateTest {
 protected:
  void SetUp() override {
    CleanStateTest::SetUp();
    test::loadItemTable();
    json rows = json::array();
    // Grade 3 precedes grade 1 here, yet breads()[0] has to be grade 1: a group orders its rows by
    // grade, not by their place in the table.
    rows.push_back(row("QXBREAD0022", 3));
    rows.push_back(row("QXBREAD0022", 1, {{"blv", 1}, {"nextBread", "QXBREAD0023"}}));
    rows.push_back(row("QXBREAD0022", 2, {{"type", ""}}));
    // A second grade-1 row does not clash with the first, since its type sends it to
    // premiumBread().
    rows.push_back(row("QXBREAD0022", 1, {{"type", "premium"}, {"title", "황금 식빵"}}));
    rows.push_back(row("QXBREAD0022", 4));
    rows.push_back(row("QXBREAD0022", 5));
    for (int grade = 1; grade <= 5; ++grade) {
      // The grade-1 row alone carries the type and the link to the next recipe, and that link
      // points to a code without rows.
      rows.push_back(row("QXBREAD0023", grade, grade == 1 ? json{{"type", "cookie"}, {"heartcash", 10}, {"nextBread", "QXBREAD0777"}} : json::object()));
    }
    rows.push_back(row("QXBREAD0030", 1));  // grade 2 to 5 missing
    rows.push_back(row("QXBREAD0030", 3));
    ItemDataManager::getInstance().loadBreadFromJson({{"Bread", rows}, {"UpgradeCashDiscount", 20}});
  }
  BreadGroupPtr recipe(const std::string& code) {
    // Gives null for an unknown code and also for an item that is not a recipe.
    return std::dynamic_pointer_cast<BreadGroupVO>(items().findItemByCode(code));
  }
  ItemDataManager& items() { return ItemDataManager::getInstance(); }
};

TEST_F(Breads, GroupingByCodeAndGrade) {
  ASSERT_EQ(items().breads().size(), 2u);  // the recipe with a gap is refused
  EXPECT_FALSE(items().findItemByCode("QXBREAD0030"));
  BreadGroupPtr butter = items().breads()[0];
  EXPECT_EQ(butter->code(), "QXBREAD0022");
  EXPECT_EQ(butter->type(), "bread");
  EXPECT_EQ(butter->breads()[0]->grade(), 1);
  EXPECT_EQ(butter->breads()[2]->grade(), 3);
  EXPECT_EQ(butter->premiumBread()->name(), "황금 식빵");
  EXPECT_EQ(butter->breads()[0]->breadGroup(), butter);
  EXPECT_EQ(items().breads()[1]->type(), "cookie");
  EXPECT_DOUBLE_EQ(items().breadCashUpgradeDiscountRate(), 0.2);
}

TEST_F(Breads, UnlockCosts) {
  struct Case {
    json firstRow;
    const char* currency;
    int amount;
  };
  // A "buycash" above zero wins over "heartcash", even as the text "5". Zero counts as no price,
  // so two zeros leave no cost object at all.
  const Case cases[] = {{{{"buycash", 30}}, "MN00002", 30},
                        {{{"buycash", 0}, {"heartcash", 10}}, "MN00003", 10},
                        {{{"buycash", "5"}, {"heartcash", 10}}, "MN00002", 5},
                        {{{"buycash", 0}, {"heartcash", 0}}, nullptr, 0}};
  for (const Case& c : cases) {
    BreadGroupPtr recipe = BreadGroupVO::create(json{{"breads", {row("QXBREAD0040", 1, c.firstRow)}}});
    if (!c.currency) {
      EXPECT_FALSE(recipe->unlockCost());
      continue;
    }
    ASSERT_TRUE(recipe->unlockCost());
    EXPECT_EQ(recipe->unlockCost()->code(), c.currency);
    EXPECT_EQ(recipe->unlockCost()->cnt(), c.amount);
  }
}

TEST_F(Breads, RecipeChainAndUnlocking) {
  BreadGroupPtr butter = recipe("QXBREAD0022");
  BreadGroupPtr cookie = recipe("QXBREAD0023");
  EXPECT_EQ(butter->unlockBread(), cookie.get());
  EXPECT_EQ(cookie->prevBread(), butter.get());
  EXPECT_EQ(cookie->unlockBread(), nullptr);  // names a code that is no recipe

  auto unlockedCodes = [&] {
    std::vector<std::string> codes;
    for (const auto& r : items().unlockedBread()) codes.push_back(r->code());
    return codes;
  };
  // The cookie's own level 3 does not unlock it; the recipe before it has to get from level 3 to
  // level 4.
  butter->setLevel(3);
  cookie->setLevel(3);
  EXPECT_EQ(unlockedCodes(), (std::vector<std::string>{"QXBREAD0022"}));
  butter->setLevel(4);
  EXPECT_EQ(unlockedCodes(), (std::vector<std::string>{"QXBREAD0022", "QXBREAD0023"}));
  EXPECT_EQ(items().findBreadsByTypeAndLevel("cookie", 3).size(), 1u);
  // Finds butter alone, because the cookie is still at level 3.
  EXPECT_EQ(items().findBreadsByTypeAndLevel("", 4).size(), 1u);
}

TEST_F(Breads, LevelsAndExperience) {
  BreadGroupPtr butter = recipe("QXBREAD0022");
  butter->setLevel(2);
  butter->setExp(30);
  EXPECT_DOUBLE_EQ(butter->expRatio(), 0.75);  // grade-2 "Pexp" is 40
  EXPECT_EQ(butter->name(), "QXBREAD0022-2");
  EXPECT_EQ(butter->nextBread()->grade(), 3);
  // Level 6 is held at 5, the last grade. No row follows that one, so nextBread() is null and the
  // ratio is 0 instead of a share of the grade-5 "Pexp".
  butter->setLevel(6);
  EXPECT_EQ(butter->level(), 5);
  EXPECT_EQ(butter->saveData()["level"], 5);
  EXPECT_EQ(butter->expRatio(), 0);
  EXPECT_FALSE(butter->nextBread());
}

TEST_F(Breads, SaveAndRestore) {
  BreadGroupPtr butter = recipe("QXBREAD0022");
  // Records are matched by their key, so the second one needs no "code". The third belongs to no
  // recipe and is dropped, which leaves two entries in the save data.
  items().setBreadSaveData({{"QXBREAD0022", {{"code", "QXBREAD0022"}, {"exp", 57}, {"level", 3}, {"isOpen", 1}, {"isVisible", 0}}},
                          {"QXBREAD0023", {{"exp", 5}, {"level", 2}, {"isOpen", 0}, {"isVisible", 1}}},
                          {"QXBREAD0999", {{"exp", 1}}}});
  EXPECT_EQ(butter->exp(), 57);
  EXPECT_EQ(butter->level(), 3);
  EXPECT_TRUE(butter->isOpen());
  EXPECT_TRUE(butter->isVisible());
  EXPECT_FALSE(recipe("QXBREAD0023")->isVisible());  // the saved visibility is not read
  json saved = items().breadSaveData();
  EXPECT_EQ(saved["QXBREAD0022"], (json{{"code", "QXBREAD0022"}, {"exp", 57}, {"level", 3}, {"isOpen", 1}, {"isVisible", 1}}));
  EXPECT_EQ(saved.size(), 2u);

  // Neither a wrong outer shape nor a wrong record resets a recipe: the 57 restored above must
  // survive both calls.
  items().setBreadSaveData("not an object");
  items().setBreadSaveData({{"QXBREAD0022", "broken"}});
  EXPECT_EQ(butter->exp(), 57);
}

TEST_F(Breads, CloneStartsFreshWithTheSameLinks) {
  BreadGroupPtr cookie = recipe("QXBREAD0023");
  cookie->setLevel(4);
  cookie->setExp(90);
  cookie->setIsOpen(true);
  BreadGroupPtr copy = cookie->clone();
  EXPECT_EQ(copy->level(), 1);
  EXPECT_EQ(copy->exp(), 0);
  EXPECT_EQ(copy->cnt(), 0);
  EXPECT_EQ(copy->prevBread(), cookie->prevBread());
  EXPECT_FALSE(copy->isOpen());  // it has a previous recipe
  EXPECT_FALSE(copy->isVisible());
  // The rows are copied along with the group, so that the copy's rows lead back to the copy and
  // not to the original.
  EXPECT_NE(copy->breads()[0], cookie->breads()[0]);
  EXPECT_EQ(copy->breads()[0]->breadGroup(), copy);
  EXPECT_EQ(cookie->level(), 4);
  EXPECT_TRUE(cookie->isOpen());
  // The first recipe of a chain has no predecessor to wait for, so its copy starts open.
  EXPECT_TRUE(recipe("QXBREAD0022")->clone()->isOpen());

  BreadPtr row = cookie->currentBread();
  row->setCnt(5);
  BreadPtr rowCopy = row->clone();
  EXPECT_EQ(rowCopy->cnt(), 0);
  // A row copied by itself stays with the group of its source, unlike the rows of a copied group.
  EXPECT_EQ(rowCopy->breadGroup(), cookie);
}

TEST_F(Breads, ARowOfACopiedRecipeOutlivesTheCopy) {
  // The copied group is a temporary that dies at the end of this statement. A row does not keep
  // its group alive, so the back link must turn null and not dangle, and cloning such a row has to
  // cope with that.
  BreadPtr row = recipe("QXBREAD0023")->clone()->currentBread();
  EXPECT_EQ(row->breadGroup(), nullptr);
  EXPECT_EQ(row->clone()->breadGroup(), nullptr);
}

}  // namespace
}  // namespace velku
