/*
 * Turns the outcome of a batch into quest progress. Each step passes through execute(), which
 * checks the batch's result and the step's own runs(), then count(), which empties the updater
 * registry, lets registerUpdaters() fill it and has the quest manager count. The registry belongs
 * to the QuestDataManager singleton and is shared by the steps, so emptying, filling and counting
 * must stay together in that order. The selector and the parameter record decide which condition
 * types an updater is registered for.
 */
#include "batch/quest/QuestProgressSteps.h"

#include <algorithm>
#include <map>

#include "batch/item/ItemLedgerSteps.h"
#include "data/QuestDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/ItemCode.h"
#include "data/constants/QuestTargetKey.h"
#include "view/gameobj/GameObject.h"

namespace velku {

namespace {

using K = QuestTargetKey;

// The type of a kind's level conditions ("bread", "cookie", "cake", "pie"); "" for other kinds.
std::string levelTypeOf(const std::map<std::string, std::string>& byKind, const BreadPtr& bread) {
  // The bread's recipe group supplies the key, so a bread of type "cake" looked up in BAKE_LEVEL
  // gives K::CAKE_BAKE_LEVEL. A null bread, an unknown group and a type outside the table all end
  // as "", which add() skips.
  const BreadGroupPtr group = bread ? recipeGroupOf(bread->code()) : nullptr;
  const auto found = group ? byKind.find(group->type()) : byKind.end();
  return found == byKind.end() ? "" : found->second;
}

// The keys are the type strings of the recipe groups and must match them exactly; a type that is
// missing here still counts for the general conditions, but for no level condition.
const std::map<std::string, std::string> BAKE_LEVEL{{"bread", K::BREAD_BAKE_LEVEL},
                                                    {"cake", K::CAKE_BAKE_LEVEL},
                                                    {"cookie", K::COOKIE_BAKE_LEVEL},
                                                    {"pie", K::PIE_BAKE_LEVEL}};
const std::map<std::string, std::string> HARVEST_LEVEL{{"bread", K::BREAD_HARVEST_LEVEL},
                                                       {"cake", K::CAKE_HARVEST_LEVEL},
                                                       {"cookie", K::COOKIE_HARVEST_LEVEL},
                                                       {"pie", K::PIE_HARVEST_LEVEL}};
const std::map<std::string, std::string> SELL_LEVEL{{"bread", K::BREAD_SELL_LEVEL},
                                                    {"cake", K::CAKE_SELL_LEVEL},
                                                    {"cookie", K::COOKIE_SELL_LEVEL},
                                                    {"pie", K::PIE_SELL_LEVEL}};

// Null when there is no gain list or it is empty. Later gains are ignored, so the steps built on
// this count one item per batch.
ItemPtr firstGain(const BatchParam& param) {
  const auto* gains = ItemGains::of(param);
  return gains && !gains->empty() ? gains->front() : nullptr;
}

}  // namespace

// A result of false stops the count here; steps that insist on a reported success ask for true in
// runs(). finishBatch() stands outside the condition, because the step has to report its end even
// when it counted nothing.
void QuestProgressTask::execute() {
  const BatchParam& param = *batchParam();
  if (param.get<bool>(BatchParameterType::RESULT) != false && runs(param)) count(param);
  finishBatch();
}

// Without the clearing, updaters registered by an earlier step would still be there and be counted
// again for this action.
void QuestProgressTask::count(const BatchParam& param) {
  QuestDataManager& quests = QuestDataManager::getInstance();
  quests.clearQuestUpdater();
  registerUpdaters(param);
  quests.updateProcessStatus();
}

// One updater object is shared by all the listed types. Empty types are skipped, so callers can
// pass the result of levelTypeOf() without testing it.
void QuestProgressTask::add(const QuestUpdaterPtr& updater, std::initializer_list<std::string> types) {
  for (const std::string& type : types) {
    if (!type.empty()) QuestDataManager::getInstance().addQuestUpdater(type, updater);
  }
}

bool UpdateFriendQuestStatusTask::runs(const BatchParam& param) const {
  return param.get<bool>(BatchParameterType::RESULT) == true;
}

// Any other selector leaves the registry empty, so the count that follows has no updater to work
// with.
void UpdateFriendQuestStatusTask::registerUpdaters(const BatchParam&) {
  if (selector() == K::FRIEND_GIVE_HELP || selector() == K::FRIEND_VISIT || selector() == K::FRIEND_CNT)
    add(std::make_shared<FriendQuestUpdater>(), {selector()});
}

// A harvest needs a sticker among the gains, and any_of stops at the first: with two sticker gains
// the updater is still registered once. The other selector needs nothing from the record.
void UpdateStickerrQuestStatusTask::registerUpdaters(const BatchParam& param) {
  auto updater = std::make_shared<StickerQuestUpdater>();
  if (selector() == K::STICKER_HARVEST) {
    const auto* gains = ItemGains::of(param);
    const bool sticker = gains && std::any_of(gains->begin(), gains->end(),
                                              [](const ItemPtr& gain) { return gain && gain->code() == ItemCode::STICKER; });
    if (sticker) add(updater, {K::STICKER_HARVEST});
  } else if (selector() == K::FRVER_INVOKE) {
    add(updater, {K::FRVER_INVOKE});
  }
}

// Clearing a table also advances the gold conditions through the same updater.
void UpdateShopManageQuestStatusTask::registerUpdaters(const BatchParam&) {
  auto updater = std::make_shared<ShopManagementQuestUpdater>();
  if (selector() == K::TRASH_CLEAR) add(updater, {K::TRASH_CLEAR});
  if (selector() == K::TABLE_CLEAR) add(updater, {K::TABLE_CLEAR, K::GOLD_EARN});
  if (selector() == K::GUEST_WAKE) add(updater, {K::GUEST_WAKE});
}

void UpdateTakeOutQuestStatusTask::registerUpdaters(const BatchParam&) {
  add(std::make_shared<TakeOutQuestUpdater>(), {K::GUEST_TAKEOUT});
}

// A missing satisfaction counts as 0, so the drink is still registered for both types.
void UpdateBeverageQuestStatusTask::registerUpdaters(const BatchParam& param) {
  const int satisfaction = param.getOr<int>(BatchParameterType::DRINK_SATISFACTION, 0);
  add(std::make_shared<BeverageQuestUpdater>(satisfaction), {K::BEVERAGE_BUILD, K::BEVERAGE_EARN_STAR});
}

// The first gain decides the branch: with an item the purchase and placing types are registered,
// without one the updater holds a null item and serves the points type alone.
void UpdateInteriorQuestStatusTask::registerUpdaters(const BatchParam& param) {
  const ItemPtr item = firstGain(param);
  auto updater = std::make_shared<InteriorQuestUpdater>(item);
  if (item)
    add(updater, {K::INTERIOR_PURCHASE_MN00001, K::INTERIOR_PURCHASE, K::INTERIOR_PLACE, K::INTERIOR_PLACE_TYPE});
  else
    add(updater, {K::INTERIOR_POINTS});
}

// group_ can be used unchecked because runs() has already turned a null group away.
void UpdateRecipeLevelStatusTask::registerUpdaters(const BatchParam&) {
  add(std::make_shared<RecipeResearchQuestUpdater>(group_->currentBread()), {K::RECIPE_LEVEL_UP});
}

void UpdatePreExtendedQuestStatusTask::registerUpdaters(const BatchParam&) {
  add(std::make_shared<ExtendedQuestUpdater>(extension_), {K::MAP_EXTENDED});
}

// Asking for the gain here as well means registerUpdaters() does not hand a null item to its
// updater.
bool UpdateExtendedQuestStatusTask::runs(const BatchParam& param) const {
  return firstGain(param) && param.get<bool>(BatchParameterType::RESULT) == true;
}

void UpdateExtendedQuestStatusTask::registerUpdaters(const BatchParam& param) {
  add(std::make_shared<ExtendedQuestUpdater>(firstGain(param)), {K::MAP_EXTENDED});
}

// The two help selectors come before the bread check because they count without a bread. Research
// can register up to three types on one updater: a research paid in gold whose upgrade succeeded
// advances RECIPE_RESEARCH, BAKERY_UPGRADE_GOLD and RECIPE_LEVEL_UP, while one paid otherwise
// leaves out the gold type.
void UpdateRecipeResearchStatusTask::registerUpdaters(const BatchParam& param) {
  const BreadPtr bread = param.get<BreadVO>(BatchParameterType::BREAD);
  auto updater = std::make_shared<RecipeResearchQuestUpdater>(bread);
  if (selector() == K::RECIPE_HELP_FRIEND || selector() == K::RECIPE_REQUST_HELP) return add(updater, {selector()});
  if (!bread) return;
  if (selector() == K::RECIPE_LEVEL_UP) return add(updater, {K::RECIPE_LEVEL_UP});
  if (selector() != K::RECIPE_RESEARCH) return;
  add(updater, {K::RECIPE_RESEARCH});
  const ItemPtr cost = param.get<ItemVO>(BatchParameterType::COST);
  if (cost && cost->code() == ItemCode::GOLD) add(updater, {K::BAKERY_UPGRADE_GOLD});
  if (param.get<bool>(BatchParameterType::UPGRADE_RESULT) == true) add(updater, {K::RECIPE_LEVEL_UP});
}

// Baking a "pie" registers PIE_BAKE_LEVEL next to the three general types; harvesting it registers
// PIE_HARVEST_LEVEL and BAKE_HARVEST.
void UpdateBakeryQuestStatusTask::registerUpdaters(const BatchParam& param) {
  const BreadPtr bread = param.get<BreadVO>(BatchParameterType::BREAD);
  if (!bread) return;
  auto updater = std::make_shared<BakeryQuestUpdater>(bread);
  if (selector() == K::BAKERY_BAKE_BUILD)
    add(updater, {K::BAKERY_BAKE_BUILD, K::BAKERY_BAKE_LEVEL_BUILD, levelTypeOf(BAKE_LEVEL, bread), K::USE_MATERIAL});
  else if (selector() == K::BAKE_HARVEST)
    add(updater, {levelTypeOf(HARVEST_LEVEL, bread), K::BAKE_HARVEST});
}

// The bread comes from the constructor and not from the record, so the caller must pass it before
// the stand lets go of it.
void UpdateStandQuestStatusTask::registerUpdaters(const BatchParam&) {
  if (!bread_) return;
  add(std::make_shared<StandQuestUpdater>(bread_),
      {K::BAKE_SELL, K::BAKERY_SOLD_OUT, K::GOLD_EARN, levelTypeOf(SELL_LEVEL, bread_)});
}

// The order is read when the step runs, so the target must still hold it then. A target that is no
// MaterialOrderHolder, or one without an order, registers nothing.
void UpdateMaterialQuestStatusTask::registerUpdaters(const BatchParam& param) {
  const auto freezer = std::dynamic_pointer_cast<MaterialOrderHolder>(param.get<GameObject>(BatchParameterType::TARGET));
  const auto order = freezer ? freezer->materialOrder() : nullptr;
  if (!order) return;
  auto updater = std::make_shared<MaterialQuestUpdater>(order);
  if (selector() == K::MATERIAL_BUILD) add(updater, {K::MATERIAL_BUILD});
  if (selector() == K::MATERIAL_HARVEST) add(updater, {K::MATERIAL_HARVEST, K::MATERIAL_HARVEST_AMOUNTS});
}

namespace {

BreadGroupPtr upgradedGroup(const BatchParam& param) {
  const BreadPtr bread = param.get<BreadVO>(BatchParameterType::BREAD);
  return bread ? recipeGroupOf(bread->code()) : nullptr;
}

// Checks for a level outside 2 to 5 have no condition type and are passed over in count().
const std::map<int, std::string> AMOUNT_TYPE_BY_LEVEL{{2, K::RECIPE_LEVEL_AMOUNTS_2},
                                                      {3, K::RECIPE_LEVEL_AMOUNTS_3},
                                                      {4, K::RECIPE_LEVEL_AMOUNTS_4},
                                                      {5, K::RECIPE_LEVEL_AMOUNTS_5}};

}  // namespace

// One check that the group satisfies is enough. A "cake" group at level 3 passes a level 2 check
// whose target contains "cake", but not a level 4 check. The type is searched anywhere in the
// target, so one target can name several types.
bool UpdateRecipeQuestStatusTask::runs(const BatchParam& param) const {
  const BreadGroupPtr group = upgradedGroup(param);
  if (!group) return false;
  const auto checks = QuestDataManager::getInstance().checkRecipe();
  return std::any_of(checks.begin(), checks.end(), [&group](const RecipeCheck& check) {
    return check.level <= group->level() && check.target.find(group->type()) != std::string::npos;
  });
}

// Replaces the single count of the base class with a full clear, register and count for each
// check, since every updater carries its own check and two checks of one level share a condition
// type. All checks of levels 2 to 5 are walked, not just the one that satisfied runs().
void UpdateRecipeQuestStatusTask::count(const BatchParam& param) {
  const BreadGroupPtr group = upgradedGroup(param);
  QuestDataManager& quests = QuestDataManager::getInstance();
  for (const RecipeCheck& check : quests.checkRecipe()) {
    const auto type = AMOUNT_TYPE_BY_LEVEL.find(check.level);
    if (type == AMOUNT_TYPE_BY_LEVEL.end()) continue;
    quests.clearQuestUpdater();
    add(std::make_shared<RecipeQuestUpdater>(group, check), {type->second});
    quests.updateProcessStatus();
  }
}

bool UpdateSendBoxQuestStatusTask::runs(const BatchParam& param) const {
  return param.get<bool>(BatchParameterType::RESULT) == true;
}

void UpdateSendBoxQuestStatusTask::registerUpdaters(const BatchParam&) {
  add(std::make_shared<SendBoxQuestUpdater>(), {K::FRIENDBOX_SEND});
}

void UpdateSpecialGuestQuestStatusTask::registerUpdaters(const BatchParam&) {
  add(std::make_shared<SpecialGuestQuestUpdater>(customer_), {K::GUEST_RECALL});
}

}  // namespace velku
