/*
 * Runs the quest progress steps as one-step batches and checks two things: which updater types a
 * step leaves in the quest registry, and how the counting pass then changes conditions, quest
 * state, the save file and the list hook. A sentinel updater placed in the registry beforehand
 * tells a step that did nothing from one that emptied the registry. The registry and the quests
 * live in singletons, so the order of clearing, registering and running matters throughout.
 */
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "batch/item/ItemLedgerSteps.h"
#include "batch/quest/QuestProgressSteps.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/QuestTargetKey.h"
#include "data/quests/QuestHooks.h"
#include "game/quest/QuestFixture.h"
#include "game/quest/ReceivedQuest.h"
#include "view/gameobj/GameObject.h"

namespace velku::test {
namespace {

using K = QuestTargetKey;
using P = BatchParameterType;
using nlohmann::json;
using Types = std::vector<std::string>;

// Has two bases because it goes into the batch as a GameObject pointer, while the order is offered
// through MaterialOrderHolder.
class Freezer : public GameObject, public MaterialOrderHolder {
 public:
  explicit Freezer(std::shared_ptr<MaterialOrderVO> order) : GameObject(IntegerPair(1, 1)), order_(std::move(order)) {}
  std::shared_ptr<MaterialOrderVO> materialOrder() const override { return order_; }

 private:
  std::shared_ptr<MaterialOrderVO> order_;
};

// Matches nothing; while it stays registered, the step under test has not emptied the registry.
class Sentinel : public IQuestUpdater {
 public:
  bool update(int, const std::string&) override { return false; }
  std::int32_t updateAmounts(std::int32_t current) const override { return current; }
};

class QuestProgressStepsTest : public QuestTest {
 protected:
  // The recipe groups are looked up after the base set-up, which is where the bread table gets
  // loaded.
  void SetUp() override {
    QuestTest::SetUp();
    loadShippedQuests();
    bread = recipeGroupOf("QXBREAD0022");
    cookie = recipeGroupOf("QXBREAD0023");
  }
  static QuestDataManager& quests() { return QuestDataManager::getInstance(); }
  // Fills a new parameter object, registers the sentinel, runs the single step and returns the
  // types then registered. The sentinel has to go in before the run: a result still holding "999"
  // means the step left the registry alone.
  static Types typesAfter(BatchTaskPtr step, const std::function<void(BatchParam&)>& fill) {
    auto param = std::make_shared<BatchParam>();
    fill(*param);
    quests().addQuestUpdater("999", std::make_shared<Sentinel>());
    run(param, {std::move(step)});
    return quests().questUpdaterTypes();
  }
  // Stores a gain list with a single entry; rows that need several entries call ItemGains::set
  // themselves.
  static void gain(BatchParam& param, const std::string& code, int count = 1) {
    ItemGains::set(param, {ItemVO::makeAmount(code, count)});
  }
  // A received quest with one condition of that type and target, counted from 0.
  static QuestCondPtr receive(const std::string& type, const std::string& target, int goal = 100) {
    return test::receiveQuestCondition(type, target, goal);
  }

  // Set anew for each test; rows read currentBread() from them to get a loaf or a cookie.
  BreadGroupPtr bread, cookie;
};

using Maker = std::function<BatchTaskPtr()>;

// Wraps a step type and its constructor arguments in a factory. The table runs each row twice and
// needs a new step both times, so a row holds the factory and not a step. The arguments are
// captured by value and outlive the expression that made the row.
template <class Step, class... Args>
Maker make(Args... args) {
  return [=] { return std::make_shared<Step>(args...); };
}

// Takes its list by value, so the row's own order stays as written. Expected types are sorted
// because the registry reports its types in sorted order, whatever order a row names them in.
Types sorted(Types types) {
  std::sort(types.begin(), types.end());
  return types;
}

// Table-driven: a row names a step, a way to fill the parameters and the exact set of types
// expected afterwards. Comparing whole lists catches an extra type as well as a missing one.
TEST_F(QuestProgressStepsTest, EachStepRegistersExactlyItsTypes) {
  const auto none = [](BatchParam&) {};
  const auto loaf = [this](BatchParam& param) { param.set(P::BREAD, bread->currentBread()); };
  const auto cookieLoaf = [this](BatchParam& param) { param.set(P::BREAD, cookie->currentBread()); };
  // The order is a catalogue item cast to its concrete type, so the code used here must belong to
  // a material order.
  const auto freezer = [](BatchParam& param) {
    auto order = std::dynamic_pointer_cast<MaterialOrderVO>(ItemDataManager::getInstance().findItemByCode("QXMETL0002"));
    param.set(P::TARGET, std::static_pointer_cast<GameObject>(std::make_shared<Freezer>(order)));
  };
  // RESULT is the outcome of the action as a whole. It is separate from UPGRADE_RESULT below,
  // which can be false while the batch itself went well.
  const auto succeeded = [](BatchParam& param) { param.set(P::RESULT, true); };
  const auto furniture = [](BatchParam& param) { gain(param, "QXDECO0251"); };
  const auto extension = [](BatchParam& param) {
    gain(param, "QXEXTEND0004");
    param.set(P::RESULT, true);
  };
  // Returns a filler for one upgrade outcome. The inner lambda copies costCode, because the
  // parameter refers to a temporary string that is gone by the time the row runs. With
  // UPGRADE_RESULT false the step still registers the research type, but not the level-up type.
  const auto upgraded = [this](const std::string& costCode, bool success) {
    return [=, this](BatchParam& param) {
      param.set(P::BREAD, bread->currentBread());
      param.set(P::COST, ItemVO::makeAmount(costCode, 10));
      param.set(P::UPGRADE_RESULT, success);
    };
  };
  const ItemPtr extensionItem = ItemVO::makeAmount("QXEXTEND0001", 1);
  const BreadPtr standBread = bread->currentBread();
  const BreadPtr standCookie = cookie->currentBread();
  const auto customer = std::make_shared<ItemVO>(json{{"code", "QXCHAR0005"}});
  struct Row {
    const char* step;
    Maker maker;
    std::function<void(BatchParam&)> fill;
    Types types;
  };
  // Not the same as an empty list. {"999"} means the step backed out before touching the registry,
  // as with "friend, no result"; {} means it emptied the registry and then registered nothing, as
  // with "no sticker".
  const Types untouched{"999"};
  // The rows fall into patterns. Friend, bought-extension and box steps need RESULT to be present,
  // while shop, takeout and beverage steps run without it. A null constructor argument or a
  // missing selector leaves the registry untouched, whereas a selector the step does not handle,
  // such as GOLD_EARN for the shop step, empties it.
  for (const Row& r : std::vector<Row>{
           {"friend visit", make<UpdateFriendQuestStatusTask>(K::FRIEND_VISIT), succeeded, {K::FRIEND_VISIT}},
           {"friend help", make<UpdateFriendQuestStatusTask>(K::FRIEND_GIVE_HELP), succeeded, {K::FRIEND_GIVE_HELP}},
           {"friend count", make<UpdateFriendQuestStatusTask>(K::FRIEND_CNT), succeeded, {K::FRIEND_CNT}},
           {"friend, no result", make<UpdateFriendQuestStatusTask>(K::FRIEND_CNT), none, untouched},
           {"stickers", make<UpdateStickerrQuestStatusTask>(K::STICKER_HARVEST),
            [](BatchParam& param) {
              // The sticker item stands behind another gain and appears twice, yet its type is
              // registered once. The step therefore has to look through the whole list and not
              // just at the first entry.
              ItemGains::set(param, {ItemVO::makeAmount("MN00001", 5), ItemVO::makeAmount("IT00003", 1),
                                     ItemVO::makeAmount("IT00003", 2)});
            },
            {K::STICKER_HARVEST}},
           {"no sticker", make<UpdateStickerrQuestStatusTask>(K::STICKER_HARVEST),
            [](BatchParam& param) { gain(param, "MN00001"); }, {}},
           {"fever", make<UpdateStickerrQuestStatusTask>(K::FRVER_INVOKE), none, {K::FRVER_INVOKE}},
           {"table", make<UpdateShopManageQuestStatusTask>(K::TABLE_CLEAR), none, {K::TABLE_CLEAR, K::GOLD_EARN}},
           {"trash", make<UpdateShopManageQuestStatusTask>(K::TRASH_CLEAR), none, {K::TRASH_CLEAR}},
           {"wake", make<UpdateShopManageQuestStatusTask>(K::GUEST_WAKE), none, {K::GUEST_WAKE}},
           {"shop, other selector", make<UpdateShopManageQuestStatusTask>(K::GOLD_EARN), none, {}},
           {"takeout", make<UpdateTakeOutQuestStatusTask>(), none, {K::GUEST_TAKEOUT}},
           {"drink", make<UpdateBeverageQuestStatusTask>(), none, {K::BEVERAGE_BUILD, K::BEVERAGE_EARN_STAR}},
           {"interior", make<UpdateInteriorQuestStatusTask>(), furniture,
            {K::INTERIOR_PURCHASE_MN00001, K::INTERIOR_PURCHASE, K::INTERIOR_PLACE, K::INTERIOR_PLACE_TYPE}},
           {"interior, no gain", make<UpdateInteriorQuestStatusTask>(), none, {K::INTERIOR_POINTS}},
           {"recipe level", make<UpdateRecipeLevelStatusTask>(bread), none, {K::RECIPE_LEVEL_UP}},
           {"recipe level, none", make<UpdateRecipeLevelStatusTask>(BreadGroupPtr()), none, untouched},
           {"extension held", make<UpdatePreExtendedQuestStatusTask>(extensionItem), none, {K::MAP_EXTENDED}},
           {"extension held, none", make<UpdatePreExtendedQuestStatusTask>(ItemPtr()), none, untouched},
           {"extension bought", make<UpdateExtendedQuestStatusTask>(), extension, {K::MAP_EXTENDED}},
           {"extension bought, no result", make<UpdateExtendedQuestStatusTask>(), furniture, untouched},
           {"extension bought, no gain", make<UpdateExtendedQuestStatusTask>(), succeeded, untouched},
           {"gold upgrade", make<UpdateRecipeResearchStatusTask>(K::RECIPE_RESEARCH), upgraded("MN00001", true),
            {K::RECIPE_RESEARCH, K::BAKERY_UPGRADE_GOLD, K::RECIPE_LEVEL_UP}},
           {"failed cash upgrade", make<UpdateRecipeResearchStatusTask>(K::RECIPE_RESEARCH),
            upgraded("MN00002", false), {K::RECIPE_RESEARCH}},
           {"research, no bread", make<UpdateRecipeResearchStatusTask>(K::RECIPE_RESEARCH), none, {}},
           {"help on research", make<UpdateRecipeResearchStatusTask>(K::RECIPE_HELP_FRIEND), none,
            {K::RECIPE_HELP_FRIEND}},
           {"help asked", make<UpdateRecipeResearchStatusTask>(K::RECIPE_REQUST_HELP), loaf, {K::RECIPE_REQUST_HELP}},
           {"level-up selector", make<UpdateRecipeResearchStatusTask>(K::RECIPE_LEVEL_UP), loaf, {K::RECIPE_LEVEL_UP}},
           {"bake", make<UpdateBakeryQuestStatusTask>(K::BAKERY_BAKE_BUILD), loaf,
            {K::BAKERY_BAKE_BUILD, K::BAKERY_BAKE_LEVEL_BUILD, K::BREAD_BAKE_LEVEL, K::USE_MATERIAL}},
           {"bake a cookie", make<UpdateBakeryQuestStatusTask>(K::BAKERY_BAKE_BUILD), cookieLoaf,
            {K::BAKERY_BAKE_BUILD, K::BAKERY_BAKE_LEVEL_BUILD, K::COOKIE_BAKE_LEVEL, K::USE_MATERIAL}},
           {"oven harvest", make<UpdateBakeryQuestStatusTask>(K::BAKE_HARVEST), loaf,
            {K::BREAD_HARVEST_LEVEL, K::BAKE_HARVEST}},
           {"bakery, no selector", make<UpdateBakeryQuestStatusTask>(), loaf, untouched},
           {"bakery, other selector", make<UpdateBakeryQuestStatusTask>(K::BAKE_SELL), loaf, {}},
           {"stand", make<UpdateStandQuestStatusTask>(standBread), none,
            {K::BAKE_SELL, K::BAKERY_SOLD_OUT, K::GOLD_EARN, K::BREAD_SELL_LEVEL}},
           {"cookie stand", make<UpdateStandQuestStatusTask>(standCookie), none,
            {K::BAKE_SELL, K::BAKERY_SOLD_OUT, K::GOLD_EARN, K::COOKIE_SELL_LEVEL}},
           {"order", make<UpdateMaterialQuestStatusTask>(K::MATERIAL_BUILD), freezer, {K::MATERIAL_BUILD}},
           {"material harvest", make<UpdateMaterialQuestStatusTask>(K::MATERIAL_HARVEST), freezer,
            {K::MATERIAL_HARVEST, K::MATERIAL_HARVEST_AMOUNTS}},
           {"material, other selector", make<UpdateMaterialQuestStatusTask>(K::TRASH_CLEAR), freezer, {}},
           {"material, no freezer", make<UpdateMaterialQuestStatusTask>(K::MATERIAL_BUILD), none, {}},
           {"box sent", make<UpdateSendBoxQuestStatusTask>(), succeeded, {K::FRIENDBOX_SEND}},
           {"box not sent", make<UpdateSendBoxQuestStatusTask>(), none, untouched},
           {"regular customer", make<UpdateSpecialGuestQuestStatusTask>(customer), none, {K::GUEST_RECALL}},
       }) {
    EXPECT_EQ(typesAfter(r.maker(), r.fill), sorted(r.types)) << r.step;

    // After a failed step nothing is emptied, registered or counted.
    quests().clearQuestUpdater();
    // RESULT is set after the row's own filler, so false replaces a true the filler may have
    // stored. Rows that expected {} above expect the sentinel here, since a failed step must stop
    // before it empties the registry. The row ends with "999" alone registered, and the next row
    // registers under that same key, so nothing carries over.
    EXPECT_EQ(typesAfter(r.maker(), [&r](BatchParam& param) {
                r.fill(param);
                param.set(P::RESULT, false);
              }),
              untouched)
        << r.step << " after a failure";
  }
}

// A failed action counts nothing; an absent result counts as success.
TEST_F(QuestProgressStepsTest, FailedActionsDoNotAdvanceQuests) {
  // The condition counts gold although the step below is about tables: TABLE_CLEAR registers
  // GOLD_EARN along with its own type.
  const QuestCondPtr gold = receive(K::GOLD_EARN, "");
  // Keeps three cases apart: a false result, a true one, and no RESULT entry at all.
  auto table = [](std::optional<bool> result) {
    auto param = std::make_shared<BatchParam>();
    if (result) param->set(P::RESULT, *result);
    run(param, {std::make_shared<UpdateShopManageQuestStatusTask>(K::TABLE_CLEAR)});
  };
  // The failed run comes first, while the value is still 0 and the save slot still absent, so any
  // effect of it would show.
  table(false);
  EXPECT_EQ(gold->currentValue(), 0);
  EXPECT_TRUE(savedSlot("quest").is_null());
  table(std::nullopt);
  table(true);
  // The run without a result and the successful one make up the 20 together; the failed run added
  // nothing.
  EXPECT_EQ(gold->currentValue(), 20);
  EXPECT_EQ(savedSlot("quest")["data"][0]["conds"][0]["cv"], 20) << "the counting pass saves";
}

// Follows one condition with goal 2 from an unrelated step through completion and one step beyond
// it.
TEST_F(QuestProgressStepsTest, CountingSavesOnlyOnAChangeAndCompletesTheQuest) {
  int rebuilt = 0;
  QuestHooks::getInstance().updateQuestList = [&rebuilt] { ++rebuilt; };
  const QuestCondPtr trash = receive(K::TRASH_CLEAR, "", 2);
  // A GUEST_WAKE step registers its own type alone, so the trash condition does not move. The
  // counting pass must then neither write the file, rebuild the list nor raise the changed mark.
  run(std::make_shared<BatchParam>(), {std::make_shared<UpdateShopManageQuestStatusTask>(K::GUEST_WAKE)});
  EXPECT_TRUE(savedSlot("quest").is_null());
  EXPECT_EQ(rebuilt, 0);
  EXPECT_FALSE(quests().hasChanged());

  // One run more than the goal: the value goes 1, 2 and stays at 2. The first two runs change
  // something and rebuild the list, which gives the count of 2 checked below.
  for (int i = 0; i < 3; ++i)
    run(std::make_shared<BatchParam>(), {std::make_shared<UpdateShopManageQuestStatusTask>(K::TRASH_CLEAR)});
  EXPECT_EQ(trash->currentValue(), 2);
  EXPECT_EQ(quests().findQuestByCode("MQ1_1")->state(), QuestState::COMPLETE);
  // A complete quest is saved as code and state without its conditions, so an exact comparison
  // also proves that "conds" is gone.
  EXPECT_EQ(savedSlot("quest")["data"][0], (json{{"code", "MQ1_1"}, {"state", "4"}}));
  EXPECT_EQ(rebuilt, 2) << "the third trash finds the quest complete";
  EXPECT_TRUE(quests().hasChanged());
}

// Puts the quest into two states other than received and checks that a matching step leaves its
// condition alone.
TEST_F(QuestProgressStepsTest, OnlyReceivedQuestsCount) {
  const QuestCondPtr trash = receive(K::TRASH_CLEAR, "");
  for (const char* state : {"3", "4"}) {
    quests().setOngoingQuestData({{"data", {{{"code", "MQ1_1"}, {"state", state}}}}});
    // Restoring state "4" fills the values up to their goals, so the value is put back to 0 after
    // the restore. Without this the check could not tell a restored value from a counted one.
    trash->setCurrentValue(0);
    run(std::make_shared<BatchParam>(), {std::make_shared<UpdateShopManageQuestStatusTask>(K::TRASH_CLEAR)});
    EXPECT_EQ(trash->currentValue(), 0) << state;
  }
}

// After a cookie upgrade to level 3, a level-2 entry naming cookies is reached and every recipe
// of level 2 or more counts; a level-4 entry alone is not reached.
TEST_F(QuestProgressStepsTest, RecipeAmountsAfterAnUpgrade) {
  // The goal of 5 lies above the expected count of 2, so the cap on condition values cannot hide a
  // wrong count.
  const QuestCondPtr amounts = receive(K::RECIPE_LEVEL_AMOUNTS_2, "bread.cookie", 5);
  bread->setLevel(2);
  cookie->setLevel(3);
  // Hands over the cookie's current bread and no RESULT, which this step takes as success. The
  // level is read at run time, so setLevel has to come before the call.
  auto upgrade = [this] {
    auto param = std::make_shared<BatchParam>();
    param->set(P::BREAD, cookie->currentBread());
    run(param, {std::make_shared<UpdateRecipeQuestStatusTask>()});
  };
  upgrade();
  // The bread at level 2 and the cookie at level 3 both meet the minimum of 2, which makes 2
  // although the upgraded recipe is just one of them.
  EXPECT_EQ(amounts->currentValue(), 2);

  const QuestCondPtr high = receive(K::RECIPE_LEVEL_AMOUNTS_4, "bread.cookie", 5);
  // The first upgrade went through the registry, so it is emptied and given the sentinel again.
  // Otherwise leftovers from that run could be mistaken for the outcome of the next one.
  quests().clearQuestUpdater();
  quests().addQuestUpdater("999", std::make_shared<Sentinel>());
  upgrade();
  // The cookie is at level 3, below the 4 this entry asks for, so no recipes are counted.
  EXPECT_EQ(high->currentValue(), 0);
  EXPECT_EQ(quests().questUpdaterTypes(), Types{"999"}) << "not reached: the registry stays";
}

}  // namespace
}  // namespace velku::test
