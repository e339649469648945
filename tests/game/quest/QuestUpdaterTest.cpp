/*
 * Checks what each quest updater does to a condition's running value when it is asked about a
 * condition type and target key. The fixture fixes the recipe levels and the hook results that the
 * expected numbers depend on, and its answer helper asks in the two steps an updater needs: first
 * whether the condition matches, then what the new value is. One test runs a table with a fresh
 * updater for each row; the other asks a single updater about several types in turn, to show that
 * no answer colours the next.
 */
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/BakeryMapHooks.h"
#include "data/constants/QuestTargetKey.h"
#include "data/quests/QuestHooks.h"
#include "data/quests/QuestUpdater.h"
#include "data/vo/QuestVO.h"
#include "game/quest/QuestFixture.h"

namespace velku::test {
namespace {

using K = QuestTargetKey;
using nlohmann::json;

// The default start of 2 tells the ways of counting apart. Adding one gives 3, while taking over a
// total gives the total itself: FRIEND_CNT expects 4, the hook's number, where adding it would
// give 6.
QuestCondPtr condition(const std::string& type, const std::string& target, int current = 2, int goal = 1000) {
  auto cond = std::make_shared<QuestCondVO>(
      json{{"Code", "C" + type}, {"TargetSubCode", "XQ1"}, {"Cond_type", std::stoi(type)}, {"Cond_target", target},
           {"Cond_value", goal}});
  cond->setCurrentValue(current);
  return cond;
}

class QuestUpdaterTest : public QuestTest {
 protected:
  // The expected values rest on these levels and hooks. Bread at level 3 makes the level 3 rows
  // match and the level 4 rows fail, and cookie at level 1 stays below the level 2 bound of the
  // recipe amounts until a test raises it. The hook results 4 and 77 appear unchanged in the
  // table.
  void SetUp() override {
    QuestTest::SetUp();
    bread = recipeGroupOf("QXBREAD0022");
    bread->setLevel(3);
    cookie = recipeGroupOf("QXBREAD0023");
    cookie->setLevel(1);
    QuestHooks::getInstance().friendGameCount = [] { return 4; };
    BakeryMapHooks::getInstance().decoPtsSum = [] { return 77; };
  }
  // Works on a clone so that setting the count does not touch the item the data manager holds. The
  // code has to exist there, because the lookup result is dereferenced at once.
  static ItemPtr catalogue(const std::string& code, int count = 1) {
    ItemPtr item = ItemDataManager::getInstance().findItemByCode(code)->clone();
    item->setCnt(count);
    return item;
  }
  // Hands out the data manager's own object, not a clone. The cast gives null when the item is of
  // another type.
  static std::shared_ptr<MaterialOrderVO> material(const std::string& code) {
    return std::dynamic_pointer_cast<MaterialOrderVO>(ItemDataManager::getInstance().findItemByCode(code));
  }
  // The value after one answer, or none when the condition does not match.
  static std::optional<int> answer(IQuestUpdater& updater, const QuestCondPtr& cond) {
    // update has to come first: it decides whether the condition matches and sets how
    // updateAmounts will count. A condition without a key is asked with an empty one. The new
    // value is only returned, not stored in the condition, so a condition can be asked again from
    // the same start.
    if (!updater.update(cond->condType(), cond->targetKey().value_or(""))) return std::nullopt;
    return updater.updateAmounts(cond->currentValue());
  }

  BreadGroupPtr bread, cookie;
};

// Every updater over each type it answers (and some it does not), from a value of 2.
TEST_F(QuestUpdaterTest, AnswerTable) {
  const BreadPtr loaf = bread->currentBread();
  // A sale counts the price of the whole batch, so the sell and gold rows of the stand expect 2 +
  // price * outcome, while its sold-out row adds just 1.
  const int loafSale = loaf->sellPrice() * loaf->outcome();
  const int orderOutcome = material("QXMETL0002")->outcome();
  using Make = std::function<QuestUpdaterPtr()>;
  // These are factories rather than finished updaters, so each row below gets a new one and
  // carries over no mode from an earlier answer.
  const Make friends = [] { return std::make_shared<FriendQuestUpdater>(); };
  const Make sticker = [] { return std::make_shared<StickerQuestUpdater>(); };
  // The gold row expects 12, the starting 2 plus 10, while the three clearing and waking rows add
  // 1 each.
  const Make shop = [] { return std::make_shared<ShopManagementQuestUpdater>(); };
  const Make takeout = [] { return std::make_shared<TakeOutQuestUpdater>(); };
  const Make box = [] { return std::make_shared<SendBoxQuestUpdater>(); };
  const Make drinkOk = [] { return std::make_shared<BeverageQuestUpdater>(3); };
  // With 3 the star row goes from 2 to 5. With 2 it is still answered but adds nothing, so its row
  // expects 2 and not none.
  const Make drinkPoor = [] { return std::make_shared<BeverageQuestUpdater>(2); };
  // Purchases count the pieces and placing counts once: with three pieces the purchase row goes
  // from 2 to 5, the placing rows only to 3. This item's purchase is matched by its code, whereas
  // the deco item below is matched by its kind.
  const Make casher = [] { return std::make_shared<InteriorQuestUpdater>(catalogue("QXDECO0004", 3)); };
  const Make deco = [] { return std::make_shared<InteriorQuestUpdater>(catalogue("QXDECO0251", 2)); };
  // A null item is allowed: interior points are still answered from the hook, and a purchase
  // simply does not match.
  const Make noItem = [] { return std::make_shared<InteriorQuestUpdater>(nullptr); };
  const Make research = [&] { return std::make_shared<RecipeResearchQuestUpdater>(loaf); };
  // Without a loaf only the help type is expected to match; research is not.
  const Make helpOnly = [] { return std::make_shared<RecipeResearchQuestUpdater>(); };
  const Make extension = [] { return std::make_shared<ExtendedQuestUpdater>(catalogue("QXEXTEND0005")); };
  const Make farExtension = [] {
    return std::make_shared<ExtendedQuestUpdater>(std::make_shared<ItemVO>(json{{"code", "QXEXTEND0019"}}));
  };
  const Make bakery = [&] { return std::make_shared<BakeryQuestUpdater>(loaf); };
  const Make stand = [&] { return std::make_shared<StandQuestUpdater>(loaf); };
  // An order for the second material also counts for QXMETL0001, because the list of all materials
  // opens with that code. QXMETL0003 stands inside the list and does not count.
  const Make order = [] { return std::make_shared<MaterialQuestUpdater>(material("QXMETL0002")); };
  // The rows start from 2 and stay at 2: the number of recipes found replaces the value only if it
  // is larger, so one recipe neither lowers it to 1 nor raises it to 3.
  const Make recipes = [&] { return std::make_shared<RecipeQuestUpdater>(bread, RecipeCheck{2, "bread.cake", 3}); };
  const Make guest = [] { return std::make_shared<SpecialGuestQuestUpdater>(std::make_shared<ItemVO>(json{{"code", "QXCHAR0005"}})); };
  // An empty value means that the updater must refuse the condition, which is not the same as
  // answering with an unchanged value.
  struct Row {
    const char* updater;
    Make make;
    std::string type, target;
    std::optional<int> value;
  };
  const std::optional<int> none;
  for (const Row& r : std::vector<Row>{
           {"friend", friends, K::FRIEND_CNT, "", 4},
           {"friend", friends, K::FRIEND_VISIT, "", 3},
           {"friend", friends, K::FRIEND_GIVE_HELP, "", 3},
           {"friend", friends, K::TABLE_CLEAR, "", none},
           {"sticker", sticker, K::STICKER_HARVEST, "", 3},
           {"sticker", sticker, K::FRVER_INVOKE, "", 3},
           {"sticker", sticker, K::GOLD_EARN, "", none},
           {"shop", shop, K::TABLE_CLEAR, "", 3},
           {"shop", shop, K::TRASH_CLEAR, "", 3},
           {"shop", shop, K::GUEST_WAKE, "", 3},
           {"shop", shop, K::GOLD_EARN, "", 12},
           {"takeout", takeout, K::GUEST_TAKEOUT, "", 3},
           {"box", box, K::FRIENDBOX_SEND, "", 3},
           {"box", box, K::FRIEND_VISIT, "", none},
           {"drink", drinkOk, K::BEVERAGE_BUILD, "", 3},
           {"drink", drinkOk, K::BEVERAGE_EARN_STAR, "", 5},
           {"drink", drinkPoor, K::BEVERAGE_EARN_STAR, "", 2},
           {"casher", casher, K::INTERIOR_PURCHASE_MN00001, "", 602},
           {"casher", casher, K::INTERIOR_PURCHASE, "QXDECO0004", 5},
           {"casher", casher, K::INTERIOR_PURCHASE, "casher", none},
           {"casher", casher, K::INTERIOR_PLACE, "QXDECO0004", 3},
           {"casher", casher, K::INTERIOR_PLACE, "casher", 3},
           {"casher", casher, K::INTERIOR_PLACE_TYPE, "casher", 3},
           {"casher", casher, K::INTERIOR_POINTS, "", 77},
           {"deco", deco, K::INTERIOR_PURCHASE, "deco", 4},
           {"deco", deco, K::INTERIOR_PURCHASE, "QXDECO0251", none},
           {"deco", deco, K::INTERIOR_PLACE_TYPE, "QXDECO0251", none},
           {"no item", noItem, K::INTERIOR_POINTS, "", 77},
           {"no item", noItem, K::INTERIOR_PURCHASE, "deco", none},
           {"research", research, K::RECIPE_RESEARCH, "", 3},
           {"research", research, K::RECIPE_HELP_FRIEND, "", 3},
           {"research", research, K::RECIPE_REQUST_HELP, "", 3},
           {"research", research, K::BAKERY_UPGRADE_GOLD, "bread", 3},
           {"research", research, K::BAKERY_UPGRADE_GOLD, "QXBREAD0022", 3},
           {"research", research, K::BAKERY_UPGRADE_GOLD, "QXBREAD0023", none},
           {"research", research, K::RECIPE_LEVEL_UP, "QXBREAD0022", 3},
           {"research", research, K::RECIPE_LEVEL_UP, "QXBREAD0023", none},
           {"help only", helpOnly, K::RECIPE_HELP_FRIEND, "", 3},
           {"help only", helpOnly, K::RECIPE_RESEARCH, "", none},
           {"extension", extension, K::MAP_EXTENDED, "QXEXTEND0004.QXEXTEND0005.QXEXTEND0006", 3},
           {"extension", extension, K::MAP_EXTENDED, "QXEXTEND0001.QXEXTEND0002.QXEXTEND0003", none},
           {"far extension", farExtension, K::MAP_EXTENDED, "", none},
           {"bakery", bakery, K::USE_MATERIAL, "", 2 + loaf->buildCost()},
           {"bakery", bakery, K::BAKERY_BAKE_BUILD, "cake", 3},
           {"bakery", bakery, K::BAKERY_BAKE_BUILD, "QXBREAD0022", 3},
           {"bakery", bakery, K::BAKERY_BAKE_BUILD, "QXBREAD0023", none},
           {"bakery", bakery, K::BAKERY_BAKE_LEVEL_BUILD, "5.4.3", 3},
           {"bakery", bakery, K::BAKERY_BAKE_LEVEL_BUILD, "3", none},
           {"bakery", bakery, K::BAKE_HARVEST, "bread.cookie.cake.pie", 3},
           {"bakery", bakery, K::BAKERY_UPGRADE_GOLD, "pie", 3},
           {"bakery", bakery, K::BREAD_HARVEST_LEVEL, "3", 3},
           {"bakery", bakery, K::BREAD_HARVEST_LEVEL, "4", none},
           {"bakery", bakery, K::CAKE_HARVEST_LEVEL, "2", 3},  // the step registers only the bread's kind
           {"bakery", bakery, K::GUEST_WAKE, "", none},
           {"bakery", bakery, K::BREAD_BAKE_LEVEL, "2", 3},
           {"stand", stand, K::BAKE_SELL, "bread", 2 + loafSale},
           {"stand", stand, K::GOLD_EARN, "", 2 + loafSale},
           {"stand", stand, K::BAKERY_SOLD_OUT, "QXBREAD0022", 3},
           {"stand", stand, K::BREAD_SELL_LEVEL, "3", 3},
           {"stand", stand, K::BREAD_SELL_LEVEL, "4", none},
           {"stand", stand, K::BAKE_SELL, "QXBREAD0023", none},
           {"order", order, K::MATERIAL_BUILD, "QXMETL0002", 3},
           {"order", order, K::MATERIAL_BUILD, "QXMETL0001", 3},
           {"order", order, K::MATERIAL_BUILD, "QXMETL0003", none},
           {"order", order, K::MATERIAL_HARVEST, "QXMETL0002", 3},
           {"order", order, K::MATERIAL_HARVEST_AMOUNTS, "", 2 + orderOutcome},
           {"recipes", recipes, K::RECIPE_LEVEL_AMOUNTS_2, "bread.cake", 2},
           {"recipes", recipes, K::RECIPE_LEVEL_AMOUNTS_2, "cake", 2},
           {"recipes", recipes, K::RECIPE_LEVEL_AMOUNTS_2, "pie", none},
           {"guest", guest, K::GUEST_RECALL, "QXCHAR0005", 3},
           {"guest", guest, K::GUEST_RECALL, "QXCHAR0001", none},
       }) {
    const QuestUpdaterPtr updater = r.make();
    EXPECT_EQ(answer(*updater, condition(r.type, r.target)), r.value) << r.updater << " type " << r.type << " " << r.target;
  }
  // Recipes at level 2 or above, of every kind: only the bread recipe here.
  RecipeQuestUpdater amounts(bread, RecipeCheck{2, "cake", 3});
  // Starting from 0 lets the count itself show. The check names "cake", yet the bread recipe is
  // counted.
  EXPECT_EQ(answer(amounts, condition(K::RECIPE_LEVEL_AMOUNTS_2, "cake", 0)), 1);
  // The updater was built before this change and still reports 2 afterwards, so levels are read
  // when it is asked, not when it is made.
  cookie->setLevel(2);
  EXPECT_EQ(answer(amounts, condition(K::RECIPE_LEVEL_AMOUNTS_2, "cake", 0)), 2);
}

// One updater under three types: a level-up answer (a maximum) asked first leaves the research and
// gold answers adding 1, as in the other order.
TEST_F(QuestUpdaterTest, EachAnswerSetsItsOwnMode) {
  // Both orders have to give the same values. If the maximum leaked into the next answer, the
  // research value would stay at 5, since the level is only 3, instead of going to 6.
  for (const bool levelUpFirst : {true, false}) {
    auto updater = std::make_shared<RecipeResearchQuestUpdater>(bread->currentBread());
    std::vector<QuestCondPtr> conds{condition(K::RECIPE_RESEARCH, "", 5), condition(K::BAKERY_UPGRADE_GOLD, "bread", 5)};
    // This condition starts from 1 so that the maximum can be told from adding: the level gives 3,
    // adding one would give 2. From a start of 2 both would give 3.
    conds.insert(levelUpFirst ? conds.begin() : conds.end(), condition(K::RECIPE_LEVEL_UP, "QXBREAD0022", 1));
    std::vector<int> values;
    // A refused condition becomes -1, which is none of the expected values.
    for (const QuestCondPtr& cond : conds) values.push_back(answer(*updater, cond).value_or(-1));
    // Moves the level-up value from the front to the back, turning 3, 6, 6 into 6, 6, 3, so one
    // expectation serves both orders.
    if (levelUpFirst) std::rotate(values.begin(), values.begin() + 1, values.end());
    EXPECT_EQ(values, (std::vector<int>{6, 6, 3})) << (levelUpFirst ? "level-up first" : "level-up last");
  }
}

}  // namespace
}  // namespace velku::test
